/*
 * Turns moments into UTC text and back, and into counts of seconds or milliseconds. Writing and
 * reading share one pattern, so ParseDateTime takes back what FormatDateTime writes, down to whole
 * seconds.
 */
#include "core/time/date_time.h"

#include <ctime>

#include "engine/scene/time.h"

using namespace std::chrono;

namespace Quarn {
namespace {

constexpr const char* kTextForm = "%Y-%m-%d %H:%M:%S";

}  // namespace

std::string FormatDateTime(DateTime time) {
    const std::time_t unixTime = system_clock::to_time_t(time);
    std::tm fields{};
    gmtime_r(&unixTime, &fields);
    char text[32];
    return {text, std::strftime(text, sizeof text, kTextForm, &fields)};
}

std::optional<DateTime> ParseDateTime(std::string_view text) {
    const std::string terminated(text);
    std::tm fields{};
    const char* end = strptime(terminated.c_str(), kTextForm, &fields);
    // A null end means that the pattern did not match, and a character left over that something
    // follows the date.
    if (!end || *end) return std::nullopt;
    const seconds unixTime(timegm(&fields));
    // DateTime counts in far finer ticks than seconds, so a year such as 9999 would overflow in
    // the conversion below.
    if (abs(unixTime) >= floor<seconds>(TimeSpan::max())) return std::nullopt;
    return DateTime(unixTime);
}

}  // namespace Quarn

double DateTimeExtension::TotalSeconds(Quarn::DateTime dateTime) {
    const auto sinceLocalEpoch = dateTime.time_since_epoch() + Engine::Time::ZoneOffsetAt(Quarn::DateTime());
    return static_cast<double>(duration_cast<seconds>(sinceLocalEpoch).count());
}

std::int64_t CoreToolkit::CoreToolkitTime::CurrentTimestamp() {
    return duration_cast<milliseconds>(Engine::Time::UtcNow().time_since_epoch()).count();
}
