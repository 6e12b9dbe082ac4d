/*
 * Turns the coin into a sweet by choosing a random sprite at each reset and replacing the idle
 * jump with one that also tilts the model. An empty list of variants leaves the sprite as it was.
 */
#include "world/loot/halloween_candy_loot_obst.h"

#include "engine/base/random.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/tween/tweens.h"

using namespace Engine;

namespace {

constexpr float kRestAngle = 60;
/// At the end of each rise and each fall.
constexpr float kSwayAngles[] = {52.5f, 45, 37.5f, 30, 37.5f, 45, 52.5f, kRestAngle};

}  // namespace

void HalloweenCandyLootObst::SetDefaultState() {
    if (!_visualVariants.empty()) {
        _mainSpriteRenderer->SetSprite(_visualVariants[CosmeticRandom().Index(_visualVariants.size())]);
    }
    VisualModel->SetLocalAngle(kRestAngle);
    CoinLootObst::SetDefaultState();
}

Tween HalloweenCandyLootObst::GetIdleAnimation() {
    const Tween sequence = Tween::Sequence(*this);
    bool rising = true;
    // Eight steps of one second make four jumps. The even count ends the loop with the model down
    // and back at the rest angle, so it repeats without a jerk.
    for (const float angle : kSwayAngles) {
        sequence
            .Append(Tweens::MoveY(*VisualModel, DefaultModelPosition.y + (rising ? IdleJumpHigh : 0), IdleJumpTime / 2))
            .Join(Tweens::Rotate(*VisualModel, {0, 0, angle}, IdleJumpTime / 2));
        rising = !rising;
    }
    return sequence.SetLoops(Tween::kEndless);
}
