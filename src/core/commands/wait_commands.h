#pragma once

#include "core/commands/command.h"

namespace CoreToolkit::Command {

/// Completes after a wait in scaled seconds. Terminating it stops the wait.
class DelayCommand : public BaseCommand {
public:
    explicit DelayCommand(float delayTime) : _delayTime(delayTime) {}

protected:
    void ExecInternal() override { _delayCoroutine = StartRoutine(Delay()); }
    void TerminateInternal() override;

private:
    Engine::Routine Delay();

    float _delayTime;
    Engine::RoutineHandle _delayCoroutine;
};

/// Completes when the current frame has been drawn.
class WaitNextFrameCommand : public BaseCommand {
protected:
    void ExecInternal() override { StartRoutine(Delay()); }

private:
    Engine::Routine Delay();
};

}  // namespace CoreToolkit::Command
