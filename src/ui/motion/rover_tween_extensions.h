#pragma once

#include <utility>

#include "engine/tween/tween.h"

namespace Quarn::UI::RoverTweenExtensions {

/// Appends `t` so that it overlaps the end of `s` by its own length divided by the coefficient: a cascade.
inline Engine::Tween ShiftAppend(const Engine::Tween& s, const Engine::Tween& t, float durationTimeDivideCoeff) {
    return s.Insert(s.Duration() == 0 ? 0 : s.Duration() - t.Duration() / durationTimeDivideCoeff, t);
}

/// Empties the handle first, so that a callback of the tween may put a new one there.
inline void KillAndNull(Engine::Tween& tween, bool isComplete = false) {
    std::exchange(tween, {}).Kill(isComplete);
}

}  // namespace Quarn::UI::RoverTweenExtensions
