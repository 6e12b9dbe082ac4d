/*
 * Turns delays and periods into callbacks on `Phase::Timers`, which compare a clock with a due
 * time in each frame.
 */
#include "engine/reactive/timers.h"

#include <algorithm>
#include <limits>

#include "engine/base/log.h"
#include "engine/runtime.h"
#include "engine/scene/time.h"

namespace Engine::Timers {
namespace {

constexpr double kNever = std::numeric_limits<double>::infinity();

Subscription Schedule(double delay, double period, std::function<void()> callback, Clock clock) {
    const auto now = clock == Clock::Scaled ? Time::Now : Time::Real;
    auto tick = [=, callback = std::move(callback), due = now() + delay]() mutable {
        if (now() < due) return;
        // Due at 10.0 with a period of 0.5, a call at 10.1 sets 10.5. A late one at 12.0 sets
        // 12.0, so missed periods shrink to one call in the next frame. `kNever` makes it
        // infinite.
        due = std::max(due + period, now());
        callback();
    };
    return Runtime::Current().On(Phase::Timers, std::move(tick));
}

}  // namespace

Subscription After(float seconds, std::function<void()> callback, Clock clock) {
    return Schedule(seconds, kNever, std::move(callback), clock);
}

Subscription Every(float seconds, std::function<void()> callback, Clock clock) {
    return Schedule(seconds, seconds, std::move(callback), clock);
}

Subscription EveryFrame(std::function<void()> callback) {
    return Runtime::Current().On(Phase::Timers, std::move(callback));
}

}  // namespace Engine::Timers
