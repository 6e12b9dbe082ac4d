/*
 * Runs each wait as a coroutine that reports completion when it resumes.
 */
#include "core/commands/wait_commands.h"

namespace CoreToolkit::Command {

using namespace Engine;

void DelayCommand::TerminateInternal() {
    // Holds a reference until the end, because StopKeepingAlive may drop the last other one.
    const auto self = shared_from_this();
    _delayCoroutine.Stop();
    StopKeepingAlive();
    BaseCommand::TerminateInternal();
}

Routine DelayCommand::Delay() {
    co_await Seconds(_delayTime);
    NotifyComplete();
}

Routine WaitNextFrameCommand::Delay() {
    co_await EndOfFrame();
    NotifyComplete();
}

}  // namespace CoreToolkit::Command
