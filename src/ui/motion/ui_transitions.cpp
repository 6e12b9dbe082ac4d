/*
 * Samples a curve anew on each update while playing, starting from the zero that Play sets.
 */
#include "ui/motion/ui_transitions.h"

#include "engine/scene/time.h"

namespace Quarn::UI {

using namespace Engine;

void UIScaleTransition::Play() {
    Self->Owner().SetLocalScale(Curve.Evaluate(0));
    _playingTime = 0;
    _isPlaying = true;
}

void UIScaleTransition::OnUpdate() {
    if (!_isPlaying) return;
    _playingTime += Time::Delta();
    _isPlaying = _playingTime < Duration;
    // From Duration on the curve is read at exactly 1, so a zero Duration never divides.
    Self->Owner().SetLocalScale(Curve.Evaluate(_isPlaying ? _playingTime / Duration : 1));
}

}  // namespace Quarn::UI
