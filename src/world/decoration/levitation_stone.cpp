/*
 * Gives floating stones two independent motions: an endless yo-yo tween of their height, built
 * paused on creation and then played and paused as the component is enabled and disabled, and an
 * animator clip started at a random phase.
 */
#include "world/decoration/levitation_stone.h"

#include "engine/base/random.h"
#include "engine/draw/animator.h"
#include "engine/tween/tweens.h"

using namespace Engine;

namespace {

constexpr float kLeastRise = 0.8f;
constexpr float kMostRise = 1.2f;

}  // namespace

void LevitationStoneTweenController::OnCreate() {
    // A distance of 1 gives a rise between 0.8 and 1.2 above the height at creation.
    const float rise = _distance * CosmeticRandom().Range(kLeastRise, kMostRise);
    const Curve curve = _curve;
    _levitationSequence =
        Tween::Sequence(*this)
            .Append(Tweens::MoveY(Owner(), Owner().Position().y + rise, _duration).SetEase(Easing(curve)))
            .SetLoops(Tween::kEndless, LoopType::Yoyo)
            .Keep()
            .Pause();
}

namespace Quarn::Animation {

void LevitationStoneController::OnEnable() {
    _animator->Play(kAnimationClipName, CosmeticRandom().Range(0.0f, 1.0f));
}

}  // namespace Quarn::Animation
