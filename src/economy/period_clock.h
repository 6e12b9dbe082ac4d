#pragma once

#include <cstdint>

// The one clock by which the economy's periods (agendas, daily sales, advert offers) are drawn and compared.
namespace Quarn::PeriodClock {

/// Seconds since the epoch, by the time server once it has answered.
double NowTimeStamp();
/// Now, in the whole seconds that the saves hold.
std::int64_t WholeSecondsNow();
/// A period drawn while the clock was ahead, or saved before it went back, would last longer by as much as the clock
/// was off: years for a device that once booted in the future. Such a start becomes now, so that the period keeps its
/// state and runs one whole period from here. Returns whether the start moved, and so must be saved again.
bool PullStartBackToNow(std::int64_t& start);

}  // namespace Quarn::PeriodClock
