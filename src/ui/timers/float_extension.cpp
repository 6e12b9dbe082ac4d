/*
 * Splits a number of seconds into hours, minutes and seconds, and lets a pattern choose which of
 * them to show.
 */
#include "ui/timers/float_extension.h"

#include "core/texts/translate.h"
#include "engine/base/math.h"

namespace Quarn::FloatExtension {
namespace {

std::string FormatClock(std::string_view pattern, float sec) {
    // Rounding comes before the split, so 59.5 becomes 0, 1, 0 and never 60 seconds. Hours do not
    // wrap at a day.
    const int total = Engine::CeilToInt(sec);
    return Engine::Format(pattern, total / 3600, total % 3600 / 60, total % 60);
}

}  // namespace

std::string FormatToHMS(float sec) {
    return FormatClock("{0:00}:{1:00}:{2:00}", sec);
}

std::string FormatToHMSChinese(float sec) {
    return FormatClock(Translate("{0}时 {1}分 {2}秒"), sec);
}

std::string FormatToHMChinese(float sec) {
    return FormatClock(Translate("{0}时 {1}分"), sec);
}

}  // namespace Quarn::FloatExtension
