/*
 * Turns the curves of the offer into tweens. `Run` drives a progress from 0 to 1, and each
 * motion's callback samples its curves there and writes the result to the crate or the button. The
 * three crate motions all write the crate's scale, so they are meant to follow one another rather
 * than overlap.
 */
#include "ui/motion/ui_buy_offer_animation.h"

#include "engine/tween/tweens.h"

namespace Quarn::UI {

using namespace Engine;

Tween UIBuyOfferAnimation::GetCrateJumpSequence() {
    return Run(CrateJump.Duration, [this](float t) {
        ScaleCrate(CrateJump, t);
        _crateImage->Box().SetAnchoredPosition({0, CrateJumpHeight * CrateJumpHeightCurve.Evaluate(t)});
        _crateImage->SetAlpha(CrateJumpAlphaCurve.Evaluate(t));
    });
}

Tween UIBuyOfferAnimation::GetCrateFallImpactSequence() {
    return Run(CrateFallImpact.Duration, [this](float t) { ScaleCrate(CrateFallImpact, t); });
}

Tween UIBuyOfferAnimation::GetCrateIdle() {
    // The particles start when the idle motion begins to play, not when its tween is made.
    return Run(CrateIdle.Duration, [this](float t) { ScaleCrate(CrateIdle, t); }).PrependCallback([this] {
        _crateIdleParticleSystem->Play();
    });
}

Tween UIBuyOfferAnimation::GetButtonSequence() {
    return Run(ButtonDuration, [this](float t) { _buttonTransform->SetLocalScale(ButtonScaleCurve.Evaluate(t)); });
}

Curve UIBuyOfferAnimation::Through(float start, float middle) {
    // Ending at 1 lets a motion that starts at 1 follow without a jump in scale.
    return Curve::Smooth({{0, start}, {0.5f, middle}, {1, 1}});
}

Tween UIBuyOfferAnimation::Run(float duration, std::function<void(float)> apply) {
    return Tween::Sequence(*this).Append(Tweens::Value(*this, 0.0f, 1.0f, duration, std::move(apply)));
}

void UIBuyOfferAnimation::ScaleCrate(const Squash& squash, float progress) {
    _crateImage->Owner().SetLocalScale(
        Vec2(squash.ScaleXCurve.Evaluate(progress), squash.ScaleYCurve.Evaluate(progress)));
}

}  // namespace Quarn::UI
