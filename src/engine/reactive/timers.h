#pragma once

#include <functional>

#include "engine/reactive/subscription.h"

/// Callbacks by the clock that need no object. Each goes on for as long as its token is kept, and runs after the
/// frame's updates, never inside the call that made it.
namespace Engine::Timers {

enum class Clock { Scaled, Real };

Subscription After(float seconds, std::function<void()> callback, Clock clock = Clock::Scaled);
/// The first call comes after one period, and there is at most one in a frame.
Subscription Every(float seconds, std::function<void()> callback, Clock clock = Clock::Scaled);
Subscription EveryFrame(std::function<void()> callback);

}  // namespace Engine::Timers
