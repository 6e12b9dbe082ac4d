/*
 * Reads a date by matching strptime patterns and turns it into a UTC moment. ParseHttpDate picks
 * the patterns from what the text contains; Parse does the matching, the range check and the shift
 * out of the written zone.
 */
#include "core/time/http_date.h"

#include <clocale>
#include <ctime>

#include "engine/base/strings.h"
#include "engine/scene/time.h"

namespace Quarn {
namespace {

enum class Zone { InText, Local };

struct Form {
    const char* pattern;
    Zone zone;
};

constexpr Form kWithOffset{"%a, %d %b %Y %H:%M:%S %z", Zone::InText};
constexpr Form kWithGmt{"%a, %d %b %Y %H:%M:%S GMT", Zone::InText};
constexpr Form kGeneralForms[] = {
    kWithOffset,
    {"%Y-%m-%dT%H:%M:%S%z", Zone::InText},
    {"%a, %d %b %Y %H:%M:%S", Zone::Local},
    {"%a %b %d %H:%M:%S %Y", Zone::Local},
    {"%Y-%m-%dT%H:%M:%S", Zone::Local},
    {"%Y-%m-%d %H:%M:%S", Zone::Local},
    {"%Y/%m/%d %H:%M:%S", Zone::Local},
    {"%m/%d/%Y %H:%M:%S", Zone::Local},
};

/// A `DateTime` counts nanoseconds, and so holds no more than these.
constexpr int kFirstYear = 1700;
constexpr int kLastYear = 2250;

std::optional<DateTime> Parse(const std::string& text, const Form& form) {
    using namespace std::chrono;
    // The fixed C locale keeps English day and month names readable whatever the device's
    // language.
    static const locale_t english = newlocale(LC_ALL_MASK, "C", nullptr);
    std::tm fields{};
    const char* rest = strptime_l(text.c_str(), form.pattern, &fields, english);
    if (!rest || *rest != '\0') return std::nullopt;

    // strptime takes day 31 in any month, so ok() is what turns down 31 February.
    const year_month_day date = year(fields.tm_year + 1900) / (fields.tm_mon + 1) / fields.tm_mday;
    if (!date.ok() || date.year() < year(kFirstYear) || date.year() > year(kLastYear)) return std::nullopt;
    const DateTime written = sys_days(date) + hours(fields.tm_hour) + minutes(fields.tm_min) + seconds(fields.tm_sec);
    // 12:00:00 +0800 has an offset of 28800 seconds and becomes 04:00 UTC. Under the GMT pattern
    // the offset stays at its initial 0.
    return written - (form.zone == Zone::Local ? Engine::Time::ZoneOffsetAt(written) : seconds(fields.tm_gmtoff));
}

}  // namespace

std::optional<DateTime> ParseHttpDate(std::string_view text) {
    const std::string trimmed(Engine::Trim(text));
    // In "12:00:00 GMT+0800" the GMT has to go, as the pattern expects the offset in its place.
    if (Engine::Contains(trimmed, "+0")) return Parse(Engine::ReplaceAll(trimmed, "GMT", ""), kWithOffset);
    if (const std::string upper = Engine::ToUpper(trimmed); Engine::Contains(upper, "GMT")) {
        // Upper case lets the literal GMT match; strptime ignores case in the names.
        return Parse(upper, kWithGmt);
    }
    for (const Form& form : kGeneralForms) {
        if (const auto time = Parse(trimmed, form)) return time;
    }
    return std::nullopt;
}

}  // namespace Quarn
