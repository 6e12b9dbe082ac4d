#pragma once

#include <functional>

#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "engine/tween/tween.h"

namespace Quarn::UI::TweenSequenceHelper {

/// A show that a routine waits for, and that a tap may finish early.
struct PlayingSequence {
    /// Lasts while the sequence plays.
    Engine::Wait wait;
    /// Completes the sequence now, callbacks included, and answers whether it was still playing.
    std::function<bool()> interrupt;
};

/// Starts the sequence at once.
PlayingSequence PlayAndWait(Engine::Tween sequence);
/// Lasts while the object is active in the scene.
Engine::Wait WaitWhileActive(const Engine::Object& object);

}  // namespace Quarn::UI::TweenSequenceHelper
