/*
 * Reads the time and mends starts that lie in the future.
 */
#include "economy/period_clock.h"

#include <cmath>

#include "core/time/ntp.h"

namespace Quarn::PeriodClock {

double NowTimeStamp() {
    return NTP::Instance().NowTimeStamp();
}

std::int64_t WholeSecondsNow() {
    return static_cast<std::int64_t>(std::trunc(NowTimeStamp()));
}

bool PullStartBackToNow(std::int64_t& start) {
    const double now = NowTimeStamp();
    // At 100.7 a start of 100 stays, while 101 becomes 100, which a second call leaves alone.
    if (static_cast<double>(start) <= now) return false;
    start = static_cast<std::int64_t>(std::trunc(now));
    return true;
}

}  // namespace Quarn::PeriodClock
