/*
 * Runs started routines step by step, each until its next wait. Start executes the first step at
 * once; Resume then checks the waits for one moment and executes those that are over. While a step
 * runs, Suspend records the new wait through _executing. Ending a routine destroys its frame, but
 * only once none of its code is on the stack.
 */
#include "engine/scene/routine_scheduler.h"

#include "engine/base/log.h"
#include "engine/scene/time.h"

namespace Engine {

RoutineHandle RoutineScheduler::Start(Routine routine, const std::function<void(const RoutineHandle&)>& remember) {
    if (!routine._frame) return {};
    const auto running = _routines.emplace_back(std::make_shared<RunningRoutine>());
    // Taken before the move below, which empties routine._frame.
    running->innermost = routine._frame;
    running->outermost = std::move(routine);
    const RoutineHandle handle(running);
    remember(handle);
    Execute(*running);
    return handle;
}

void RoutineScheduler::Resume(Wait::Moment moment) {
    // Routines started from here on wait for the next such moment.
    const std::size_t count = _routines.size();
    // Indexed because a resumed routine may start others and reallocate the vector.
    for (std::size_t i = 0; i < count; ++i) {
        RunningRoutine& routine = *_routines[i];
        if (routine.ended || routine.wait.moment != moment) continue;
        // A wait begun in frame 7 is first checked in frame 8, even if this frame's updates are
        // still to come.
        if (moment == Wait::Moment::Update && routine.waitingSinceFrame == Time::FrameCount()) continue;

        bool failed = true;
        bool isOver = false;
        // Keeps End from destroying the condition while it is being called; the End below
        // completes a stop made meanwhile.
        routine.executing = true;
        Log::Guard([&] {
            isOver = !routine.wait.isOver || routine.wait.isOver();
            failed = false;
        });
        routine.executing = false;
        if (failed || routine.ended) {
            End(routine);
        } else if (isOver) {
            Execute(routine);
        }
    }
    std::erase_if(_routines, [](const auto& routine) { return routine->ended; });
}

void RoutineScheduler::Suspend(std::coroutine_handle<> innermost, Wait wait) {
    _executing->innermost = innermost;
    _executing->wait = std::move(wait);
    _executing->waitingSinceFrame = Time::FrameCount();
}

void RoutineScheduler::End(RunningRoutine& routine) {
    routine.ended = true;
    if (routine.executing) return;
    routine.wait = {};
    // Emptying outermost first means that a destructor in the frame which stops the routine again
    // finds nothing left to destroy.
    const Routine dying = std::move(routine.outermost);
}

void RoutineScheduler::Execute(RunningRoutine& routine) {
    // A step may start another routine, which executes nested inside it, so the outer one is
    // restored afterwards.
    RunningRoutine* outer = std::exchange(_executing, &routine);
    routine.executing = true;
    routine.innermost.resume();
    routine.executing = false;
    _executing = outer;

    const bool returned = routine.outermost._frame.done();
    // Rethrows what the coroutine stored on failure, so that the guard can log it.
    if (returned) Log::Guard([&] { routine.outermost.await_resume(); });
    if (returned || routine.ended) End(routine);
}

}  // namespace Engine
