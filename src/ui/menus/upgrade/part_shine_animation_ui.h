#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace Engine {
class Image;
class ParticleSystem;
class UiRect;
}  // namespace Engine

namespace Quarn::UI {

/// The part's picture in the upgrade window: it floats and its shines breathe while the window is open, and it
/// blinks with a burst of light when the part goes up a level. The idle sequences are built once and kept; the
/// window's switching off pauses them, and switching on plays them from the start.
class PartShineAnimationUI final : public Engine::Component {
public:
    /// The picture with its shines, filling `box`.
    static PartShineAnimationUI& Create(Engine::UiRect& box);

    /// The upgrade's blink, about 0.9 s long, for the window to join into its own show.
    Engine::Tween GetUpgradeBlinkAnimation();
    /// The big light that swells out of the part and fades.
    Engine::Tween GetUpgradeShineAnimation();
    void StartUpgradeParticles();
    Engine::Tween GetIdlePartSequence();
    Engine::Tween GetIdleShineSequence();

    Engine::Ref<Engine::Image> _partImage;
    Engine::Ref<Engine::Image> _partFadeShineMask;
    Engine::Ref<Engine::Image> _partScaleShineMask;
    float _partIdleMovementCycleTime = 1.5f;
    float _partIdleImageMovementY = 5;
    float _partScaleTimeForward = 0.25f;
    float _partScaleTimeBackward = 0.45f;
    Engine::Ease _partScaleForwardEase = Engine::Ease::Linear;
    Engine::Ease _partScaleBackwardEase = Engine::Ease::OutBack;
    Engine::Ref<Engine::UiRect> _backgroundShinesContainer;
    Engine::Ref<Engine::Image> _mainBackgroundShine;
    Engine::Ref<Engine::UiRect> _horizontalBackgroundShineContainer;
    float _shineIdleCycleTime = 2;
    Engine::Vec2 _mainBackgroundShineMaxScale{1.15f, 1.15f};
    Engine::Vec2 _horizontalBackgroundShineMaxScale{1.15f, 1.05f};
    float _idleShinesUpgradeMaxScale = 1.2f;
    float _idleShinesScaleTime = 0.3f;
    Engine::Ref<Engine::Image> _upgradeShine;
    float _upgradeShineEnableDelay = 0.05f;
    float _upgradeShineEnableTime = 0.2f;
    float _upgradeShineMaxScale = 7.5f;
    float _upgradeShineScaleTime = 0.6f;
    float _maskShineEnableDelay = 0.5f;
    float _maskShineScaleTime = 0.3f;
    float _maskShineFadeToZeroTime = 0.4f;
    Engine::Ease _maskShineFadeEase = Engine::Ease::Linear;
    Engine::Ref<Engine::ParticleSystem> _flareParticles;
    Engine::Ref<Engine::ParticleSystem> _starParticles;

    bool IsIdlePlaying() const { return _idlePartSequence.IsPlaying() && _idleShineSequence.IsPlaying(); }

private:
    void OnEnable() override;
    void OnDisable() override;

    float _partStartY = 0;
    bool _startYKnown = false;
    Engine::Tween _idlePartSequence;
    Engine::Tween _idleShineSequence;
};

}  // namespace Quarn::UI
