/*
 * Runs several commands as one, in turn or all together. `Start` hooks a handler to a step and
 * executes it; the step's completion returns through `OnCommandComplete`, which tells the step
 * handlers, then has the queue run its next step or the parallel group drop the finished one.
 */
#include "core/commands/command_groups.h"

#include <algorithm>

namespace CoreToolkit::Command {

void CommandGroup::Add(std::shared_ptr<ICommand> command) {
    _commands.push_back(std::move(command));
    ClearComplete();
}

void CommandGroup::NotifyComplete() {
    // The base call drops the run's hold on the group; this one keeps `_stepHandlers` valid until
    // it is cleared.
    const auto self = shared_from_this();
    BaseCommand::NotifyComplete();
    _stepHandlers.clear();
}

void CommandGroup::Start(ICommand& command) {
    // Held weakly, so that a step which outlives its group does not call into it.
    command.AddCompleteHandler([this, group = weak_from_this()](ICommand& finished) {
        if (const auto alive = group.lock()) OnCommandComplete(finished);
    });
    command.Execute();
}

void CommandGroup::OnCommandComplete(ICommand& command) {
    for (const StepHandler& handler : std::vector(_stepHandlers)) handler(*this, command);
}

void QueueCommand::OnCommandComplete(ICommand& command) {
    CommandGroup::OnCommandComplete(command);
    Run();
}

void QueueCommand::Run() {
    if (Complete()) return;
    if (Terminate()) {
        for (const auto& command : _commands) command->TerminateCommand();
    }
    if (Terminate() || _commands.empty()) {
        NotifyComplete();
        return;
    }
    // Off the list before it starts: a step that completes at once re-enters `Run`, which would
    // otherwise start it again.
    const auto next = std::move(_commands.front());
    _commands.pop_front();
    Start(*next);
}

void ParallelCommand::ExecInternal() {
    // A copy, because a command that completes at once leaves the list.
    for (const auto& command : std::deque(_commands)) Start(*command);
}

void ParallelCommand::OnCommandComplete(ICommand& command) {
    CommandGroup::OnCommandComplete(command);
    std::erase_if(_commands, [&](const auto& running) { return running.get() == &command; });
    if (_commands.empty()) NotifyComplete();
}

}  // namespace CoreToolkit::Command
