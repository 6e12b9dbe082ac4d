/*
 * Builds the waits that routines can await and the handles that observe or stop them. A wait is a
 * moment plus an optional condition; awaiting it hands both to the run's RoutineScheduler, which
 * later resumes the coroutine.
 */
#include "engine/scene/routine.h"

#include "engine/runtime.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/time.h"

namespace Engine {
namespace {

// A float's rounding must not cost a wait one more frame.
constexpr double kTolerance = 1e-6;

Wait ForClock(double (*now)(), float seconds) {
    // The due time is fixed when the wait is made, not when it is awaited. Seconds(0.5f) made at
    // 2.0 is due at 2.499999.
    return {Wait::Moment::Update, [now, due = now() + seconds - kTolerance] { return now() >= due; }};
}

}  // namespace

void Wait::await_suspend(std::coroutine_handle<> waiting) {
    PerRun<RoutineScheduler>().Suspend(waiting, *this);
}

RoutineHandle::RoutineHandle(const RoutineHandle& other) {
    if (!IsCloning()) _routine = other._routine;
}

bool RoutineHandle::IsRunning() const {
    // The lock fails once the scheduler has dropped the routine, which also counts as not running.
    const auto routine = _routine.lock();
    return routine && !routine->ended;
}

void RoutineHandle::Stop() const {
    if (const auto routine = _routine.lock()) RoutineScheduler::End(*routine);
}

Wait RoutineHandle::Finished() const {
    return Until([handle = *this] { return !handle.IsRunning(); });
}

Wait NextFrame() {
    return {};
}
Wait EndOfFrame() {
    return {Wait::Moment::EndOfFrame};
}
Wait FixedStep() {
    return {Wait::Moment::FixedStep};
}
Wait Seconds(float seconds) {
    return ForClock(Time::Now, seconds);
}
Wait RealSeconds(float seconds) {
    return ForClock(Time::Real, seconds);
}
Wait Until(std::function<bool()> condition) {
    // The final true lets a condition that already holds continue without suspending.
    return {Wait::Moment::Update, std::move(condition), true};
}

}  // namespace Engine
