#include "core/commands/command.h"

#include <set>

#include "core/singletons/mb_singleton.h"

namespace CoreToolkit::Command {

using namespace Engine;

/// The host of the commands' routines.
class CoreToolkitCommandMB : public MBSingletonDD<CoreToolkitCommandMB> {};

namespace {

// The run holds them, not each command itself, so that one that never completes still ends with the run.
struct RunningCommands {
    std::set<std::shared_ptr<BaseCommand>> all;
};

Routine WhileHolding([[maybe_unused]] std::shared_ptr<BaseCommand> command, Routine routine) {
    co_await routine;
}

}  // namespace

void BaseCommand::Execute() {
    const auto self = shared_from_this();
    PerRun<RunningCommands>().all.insert(self);
    ExecInternal();
}

void BaseCommand::NotifyComplete() {
    const auto self = shared_from_this();
    const auto handlers = _completeHandlers;
    StopKeepingAlive();
    _complete = true;
    for (const CompleteHandler& handler : handlers) handler(*this);
}

void BaseCommand::TerminateInternal() {
    _terminate = true;
    _completeHandlers.clear();
}

RoutineHandle BaseCommand::StartRoutine(Routine routine) {
    return CoreToolkitCommandMB::Instance()->StartRoutine(WhileHolding(shared_from_this(), std::move(routine)));
}

void BaseCommand::StopKeepingAlive() {
    PerRun<RunningCommands>().all.erase(shared_from_this());
}

}  // namespace CoreToolkit::Command
