/*
 * Moves a number from one value to another, a step per manager update. Each step works from the
 * start time, not from the previous value, so frame lengths add up no error.
 */
#include "core/time/lerp.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/time.h"

namespace CoreToolkit {

std::shared_ptr<CoreToolkitLerp> CoreToolkitLerp::Start(float from, float to, float time) {
    auto lerp = std::make_shared<CoreToolkitLerp>();
    lerp->From = from;
    lerp->To = to;
    lerp->Time = time;
    lerp->_startTime = Engine::Time::Now();
    CoreToolkitLerpManager::Instance()->AddLerpTask(lerp);
    return lerp;
}

void CoreToolkitLerp::Stop() {
    // If a listener of OnLerpUpdate stops the lerp on its last step, Step still raises OnLerpEnd,
    // which then reaches nobody.
    OnLerpEnd.Clear();
    if (const auto manager = CoreToolkitLerpManager::Find()) manager->RemoveLerpTask(*this);
}

void CoreToolkitLerp::Step() {
    // Clamping makes the last progress exactly 1, which the equality tests rely on.
    _progress = Time > 0 ? Engine::Clamp01(static_cast<float>(Engine::Time::Now() - _startTime) / Time) : 1;
    _value = Engine::LerpUnclamped(From, To, _progress);
    OnLerpUpdate.Raise(*this);
    if (_progress == 1) OnLerpEnd.Raise(*this);
}

void CoreToolkitLerpManager::RemoveLerpTask(const CoreToolkitLerp& lerp) {
    const auto found = std::ranges::find_if(_tasksList, [&](const auto& task) { return task.get() == &lerp; });
    if (found != _tasksList.end()) found->reset();
}

void CoreToolkitLerpManager::OnUpdate() {
    // The walk goes by index because a listener may start a lerp and so grow the list.
    for (std::size_t i = 0; i < _tasksList.size(); ++i) {
        // The copy keeps the lerp alive if its own listener stops it and empties the slot.
        const auto lerp = _tasksList[i];
        if (!lerp) continue;
        Engine::Log::Guard([&] { lerp->Step(); });
        if (lerp->Progress() == 1) _tasksList[i].reset();
    }
    std::erase(_tasksList, nullptr);
}

}  // namespace CoreToolkit
