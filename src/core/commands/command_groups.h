#pragma once

#include <concepts>
#include <deque>

#include "core/commands/command.h"

namespace CoreToolkit::Command {

/// A command made of other commands.
class CommandGroup : public BaseCommand {
public:
    using StepHandler = std::function<void(ICommand& group, ICommand& finished)>;

    /// A group that has completed can be refilled and run again.
    void Add(std::shared_ptr<ICommand> command);
    /// Makes the command too: `queue->Add<DelayCommand>(0.5f)`.
    template <std::derived_from<ICommand> T, class... Arguments>
    T& Add(Arguments&&... arguments) {
        const auto command = std::make_shared<T>(std::forward<Arguments>(arguments)...);
        Add(command);
        return *command;
    }
    /// Hears each step complete, until the group does.
    void AddCommandCompleteHandler(StepHandler handler) { _stepHandlers.push_back(std::move(handler)); }

protected:
    void NotifyComplete() override;
    /// Executes a step, which then reports to `OnCommandComplete`.
    void Start(ICommand& command);
    virtual void OnCommandComplete(ICommand& command);

    std::deque<std::shared_ptr<ICommand>> _commands;

private:
    std::vector<StepHandler> _stepHandlers;
};

/// Runs its commands one after another. When it is terminated, the running step goes on and no other starts.
class QueueCommand : public CommandGroup {
protected:
    void ExecInternal() override { Run(); }
    void OnCommandComplete(ICommand& command) override;
    virtual void Run();
};

/// Starts all its commands at once, and completes after the last. An empty one never completes.
class ParallelCommand : public CommandGroup {
protected:
    void ExecInternal() override;
    void OnCommandComplete(ICommand& command) override;
};

}  // namespace CoreToolkit::Command
