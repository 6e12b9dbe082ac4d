#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/routine.h"

namespace CoreToolkit::Command {

/// One step that is started once and later reports its own completion. There is no failure channel.
class ICommand {
public:
    using CompleteHandler = std::function<void(ICommand&)>;

    virtual ~ICommand() = default;

    [[nodiscard]] virtual bool Complete() const = 0;
    /// Whether it was terminated.
    [[nodiscard]] virtual bool Terminate() const = 0;
    virtual void AddCompleteHandler(CompleteHandler handler) = 0;
    virtual void Execute() = 0;
    /// Silences the completion. A body that already runs goes on.
    virtual void TerminateCommand() = 0;
};

/// The base of every command. Make commands with `std::make_shared`: from `Execute` to its completion a command keeps
/// itself alive, so its own callbacks and routines may use `this`, and nobody else needs to hold it.
class BaseCommand : public ICommand, public std::enable_shared_from_this<BaseCommand> {
public:
    [[nodiscard]] bool Complete() const override { return _complete; }
    [[nodiscard]] bool Terminate() const override { return _terminate; }
    void AddCompleteHandler(CompleteHandler handler) override { _completeHandlers.push_back(std::move(handler)); }
    void Execute() override;
    void TerminateCommand() override { TerminateInternal(); }

protected:
    /// The body. It calls `NotifyComplete` exactly once, inside this call or later.
    virtual void ExecInternal() {}
    /// Calls the handlers at once. It may be the command's last moment, so call it last.
    virtual void NotifyComplete();
    virtual void TerminateInternal();

    /// Runs a routine on a host that survives scene changes, so a command can unload the scene that started it.
    Engine::RoutineHandle StartRoutine(Engine::Routine routine);
    void ClearComplete() { _complete = false; }
    /// For a command that has stopped its body and will never complete.
    void StopKeepingAlive();

private:
    bool _complete = false;
    bool _terminate = false;
    std::vector<CompleteHandler> _completeHandlers;
};

}  // namespace CoreToolkit::Command
