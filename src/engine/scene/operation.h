#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/reactive/event.h"

namespace Engine {

/// Refers to work that ends on a later frame, such as a load. The work goes on whether or not this is kept.
class Operation {
public:
    /// Runs `work` when the next frame hands over its deliveries. An exception from it is logged, and fails the
    /// operation.
    static Operation NextFrame(std::function<void()> work);

    bool IsDone() const { return _state->done; }
    bool Succeeded() const { return _state->done && _state->succeeded; }
    /// In 0..1.
    float Progress() const { return _state->done ? 1.0f : 0.0f; }
    /// Calls back when the work is over, or at once if it already is.
    Subscription OnDone(std::function<void()> callback) const;

private:
    struct State {
        bool done = false;
        bool succeeded = false;
        Event<> finished;
    };

    std::shared_ptr<State> _state = std::make_shared<State>();
};

}  // namespace Engine
