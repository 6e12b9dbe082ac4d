/*
 * Builds the fades of a counter bubble, with two separate alphas: the group's for the whole bubble
 * and the text's for the number alone. The number is written inside callbacks, so it changes when
 * a sequence plays, not when it is built.
 */
#include "ui/menus/chests/chest_counter_component.h"

#include <string>

#include "engine/tween/tweens.h"

namespace Quarn::UI {

using namespace Engine;

void ChestCounterComponent::SetGroupAlpha(float alpha) const {
    if (_counterCanvasGroup) _counterCanvasGroup->SetAlpha(alpha);
}

void ChestCounterComponent::SetTextAlpha(float alpha) const {
    if (_counterText) _counterText->SetAlpha(alpha);
}

Tween ChestCounterComponent::GetInitialSequence(int counter) {
    // Done while building, so the bubble is already hidden if the sequence has to wait its turn.
    SetGroupAlpha(0);
    return Tween::Sequence(*this)
        .AppendCallback([this, counter] {
            if (_counterText) _counterText->SetText(std::to_string(counter));
            // An earlier change may have left the number faded out.
            SetTextAlpha(1);
        })
        .Append(Tweens::Value(*this, 0.0f, 1.0f, _initDuration,
                              [this](float t) { SetGroupAlpha(_initAlphaCurve.Evaluate(t)); }));
}

Tween ChestCounterComponent::GetOutSequence() {
    // Reads the entrance curve backwards, from 1 to 0.
    return Tween::Sequence(*this).Append(Tweens::Value(
        *this, 0.0f, 1.0f, _initDuration, [this](float t) { SetGroupAlpha(_initAlphaCurve.Evaluate(1 - t)); }));
}

Tween ChestCounterComponent::GetCounterChangeSequence(int counter) {
    const float half = _changeCounterDuration / 2;
    const auto fade = [this](float t) { SetTextAlpha(_counterAlphaCurve.Evaluate(t)); };
    // With the default 0.2 seconds, the first 0.1 covers the curve up to 0.5, where the text is
    // swapped, and the second 0.1 covers the rest.
    const Tween sequence = Tween::Sequence(*this).Append(Tweens::Value(*this, 0.0f, 0.5f, half, fade));
    if (counter <= 0) return sequence;
    return sequence
        .AppendCallback([this, counter] {
            if (_counterText) _counterText->SetText(std::to_string(counter));
        })
        .Append(Tweens::Value(*this, 0.5f, 1.0f, half, fade));
}

}  // namespace Quarn::UI
