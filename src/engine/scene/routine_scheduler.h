#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/routine.h"

namespace Engine {

/// A started routine with all that it has nested.
struct RunningRoutine {
    Routine outermost;
    std::coroutine_handle<> innermost;
    Wait wait;
    std::int64_t waitingSinceFrame = 0;
    bool executing = false;
    bool ended = false;
};

/// Owns the started routines and resumes them in the order they were started. The game uses `Component::StartRoutine`.
class RoutineScheduler {
public:
    /// `remember` gets the handle before the routine runs, because its first step may already have it stopped.
    RoutineHandle Start(Routine routine, const std::function<void(const RoutineHandle&)>& remember);
    void Resume(Wait::Moment moment);
    /// Notes what the executing routine waits for.
    void Suspend(std::coroutine_handle<> innermost, Wait wait);
    static void End(RunningRoutine& routine);

private:
    void Execute(RunningRoutine& routine);

    std::vector<std::shared_ptr<RunningRoutine>> _routines;
    RunningRoutine* _executing = nullptr;
};

}  // namespace Engine
