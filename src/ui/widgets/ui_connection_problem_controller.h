#pragma once

#include <stdexcept>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace Quarn::UI {

/// Reports a lost connection. It has nothing to show, so the caller gets an error.
class UIConnectionProblemController : public Engine::Component {
public:
    [[noreturn]] void ConnectionProblem() { throw std::runtime_error("连接失败！Connection Problem"); }
    void StopTimer() { std::exchange(_sequence, {}).Kill(); }

private:
    Engine::Tween _sequence;
};

}  // namespace Quarn::UI
