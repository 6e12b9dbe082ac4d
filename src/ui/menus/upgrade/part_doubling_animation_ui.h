#pragma once

#include "engine/draw/sprite.h"
#include "engine/tween/ease.h"
#include "ui/motion/element_animations.h"

namespace Engine {
class Image;
class ParticleSystem;
class UiRect;
}  // namespace Engine

namespace Quarn::UI {

/// The part's icon in the doubling window: it grows out of nothing with a flash of lightning, a light sweeps up over
/// it, and then it floats up and down for as long as the window stays.
class PartDoublingAnimationUI final : public BaseWindowElementAnimationUI {
public:
    /// The icon and its lightning, centred in `box`.
    static PartDoublingAnimationUI& Create(Engine::UiRect& box);

    /// Shows the sprite, and sizes the icon and the lightning's reach to it.
    void SetIcon(const Engine::Sprite& sprite);
    Engine::Tween GetAnimationSequence() override;
    void SetInitialValues() override;
    /// Without end, back and forth.
    Engine::Tween GetIdleAnimationSequence();

    Engine::Ref<Engine::Image> _partImage;
    Engine::Ref<Engine::Image> _partMaskShine;
    Engine::Ref<Engine::ParticleSystem> _lightningParticles;
    float _partScaleTime = 0.25f;
    Engine::Easing _partScaleEase = Engine::Ease::OutBack;
    float _partFadeTime = 0.2f;
    float _idleAnimCycleTime = 2;
    float _idleAnimDeltaY = 25;
    float _iconSizeMultiplier = 1.25f;

private:
    void OnCreate() override;
};

}  // namespace Quarn::UI
