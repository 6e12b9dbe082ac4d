/*
 * Queues work for the next delivery phase and records its outcome in a state shared with the
 * returned Operation.
 */
#include "engine/scene/operation.h"

#include "engine/base/log.h"
#include "engine/runtime.h"

namespace Engine {
namespace {

struct PendingWork {
    std::vector<std::function<void()>> jobs;
    Subscription delivery = Runtime::Current().On(Phase::Deliveries, [this] {
        // The list is emptied before it runs, so a job queued by another job waits for the next
        // delivery.
        for (const auto& job : std::exchange(jobs, {})) Log::Guard(job);
    });
};

}  // namespace

Operation Operation::NextFrame(std::function<void()> work) {
    Operation operation;
    PerRun<PendingWork>().jobs.emplace_back([state = operation._state, work = std::move(work)] {
        Log::Guard([&] {
            work();
            state->succeeded = true;
        });
        // Outside the guard, so failed work also counts as done, and set before raising, so
        // callbacks see the final state.
        state->done = true;
        state->finished.Raise();
    });
    return operation;
}

Subscription Operation::OnDone(std::function<void()> callback) const {
    if (!IsDone()) return _state->finished.Subscribe(std::move(callback));
    callback();
    return {};
}

}  // namespace Engine
