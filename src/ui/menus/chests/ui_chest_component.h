#pragma once

#include <utility>
#include <vector>

#include "engine/base/curve.h"
#include "engine/draw/particle_system.h"
#include "engine/scene/ref.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"

namespace Quarn::UI {

class ScaleBumpAnimationUI;

/// One crate of the chest show: its body, lid, glows and particles, and the timed steps of its show. Each step is a
/// sequence for the caller to append; the opening is the six of them in the order declared here, and each item that
/// comes out of the crate takes one pop and one glow.
///
/// Every step drives one value t from 0 to 1 over its duration and writes the look of that moment from the curves at t,
/// so a designer shapes the whole show with curves and a few heights. Durations are seconds; heights are units of the
/// crate's parent.
class UIChestComponent : public Engine::Component {
public:
    /// Body and lid back on the crate's base, at their own size.
    void ResetChest();

    /// Drops the crate from where it stands onto `finishPosition` (in the world). Opened first from the race results,
    /// it also grows from the smaller start scale.
    Engine::Tween GetJumpSequence(Engine::Vec3 finishPosition, bool openFirstFromRaceStats);
    /// The squash of the landing, with a puff of dust.
    Engine::Tween GetImpactSequence();
    /// The lid's seams flash.
    Engine::Tween GetLidLightBlink();
    /// The crate swells and the lid lifts a little, shedding sparks.
    Engine::Tween GetPrewarm();
    /// The lid bursts with light at the end of the step.
    Engine::Tween GetLidFlash();
    /// The lid flies off past the top of the screen, and the body starts to glow from inside.
    Engine::Tween GetLidFinalJump();

    /// The body's squash as an item leaves it.
    Engine::Tween GetItemPop(float duration);
    /// The body's glows as an item flies out.
    Engine::Tween GetItemJumpGlow(float duration);

    /// The lid-flash group's own time, kept within the lid flash so that its part of the step has a length.
    float LidFlashGroupDuration() const;

    const Engine::Ref<Engine::UiRect>& CardPosition() const { return _cardPosition; }

    // The layout fills these. Durations keep their defaults unless it says otherwise.

    /// Where an item card leaves the crate.
    Engine::Ref<Engine::UiRect> _cardPosition;

    float _jumpDuration = 0.65f;
    Engine::Vec3 _jumpStartScaleFromRaceStat{0.65f, 0.65f, 0.65f};
    float _jumpHeight = 0;
    Engine::Ref<Engine::CanvasGroup> _chestShadow;
    Engine::Vec3 targetScale{1, 1, 1};
    Engine::Curve _jumpCurvePosition;
    Engine::Curve _jumpCurveJumpX;
    Engine::Curve _jumpCurveJumpY;
    Engine::Curve _jumpScaleCurveX;
    Engine::Curve _jumpScaleCurveY;
    Engine::Curve _jumpShadowAlphaCurve;

    float _impactDuration = 0.2f;
    Engine::Ref<Engine::ParticleSystem> _chestImpactParticles;
    Engine::Curve _impactScaleCurveX;
    Engine::Curve _impactScaleCurveY;

    float _blinkDuration = 0.33f;
    std::vector<Engine::Ref<Engine::Image>> _lidBlinks;
    Engine::Curve _lidBlinkCurve;

    float _prewarmDuration = 0.33f;
    Engine::Ref<Engine::UiRect> _bodyTransform;
    Engine::Ref<Engine::UiRect> _lidTransform;
    Engine::Ref<Engine::ParticleSystem> _lidParticles;
    Engine::Curve _bodyScaleCurve;
    Engine::Curve _lidScaleCurve;
    Engine::Curve _lidJumpCurve;
    float _lidJumpHeight = 0;
    /// In units of t.
    float _lidParticlesEmitTime = 0;

    float _lidFlashDuration = 0.33f;
    Engine::Ref<Engine::CanvasGroup> _lidFlashGroup;
    Engine::Curve _lidScaleCurveLidFlash;
    Engine::Curve _bodyScaleXCurveLidFlash;
    Engine::Curve _bodyScaleYCurveLidFlash;
    /// The flash group's own animation, which plays over the last part of the lid flash and backwards in the final
    /// jump. Above 0 and shorter than the lid flash.
    float _lidFlashGroupDuration = 0.2f;
    Engine::Curve _lidFlashGroupAlphaCurve;
    float _lidFlashGroupInitZRotation = 0;
    Engine::Curve _lidFlashGroupRotateCurve;
    Engine::Curve _lidFlashGroupScaleCurve;

    float _lidJumpDuration = 0.17f;
    Engine::Ref<Engine::CanvasGroup> _lidTrailGroup;
    Engine::Ref<Engine::ParticleSystem> _bodyTrailParticleSystem;
    Engine::Ref<ScaleBumpAnimationUI> _bodyInternalGlowAnimation;
    Engine::Curve _lidFinalJumpCurve;
    Engine::Curve _bodyFinalJumpScaleX;
    Engine::Curve _bodyFinalJumpScaleY;
    /// The trail's least and greatest height.
    std::pair<float, float> _lidTrailSize{0, 0};
    Engine::Curve _lidTrailSizeCurve;

    Engine::Curve _bodyItemPopScaleX;
    Engine::Curve _bodyItemPopScaleY;

    Engine::Ref<Engine::CanvasGroup> _bodyItemJumpGlowGroup;
    Engine::Ref<Engine::CanvasGroup> _bodyItemJumpInternalGlowGroup;
    Engine::Curve _bodyItemJumpGlowAlphaCurve;
    Engine::Curve _bodyItemJumpGlowScaleCurve;
    Engine::Curve _bodyItemJumpInternalGlowAlphaCurve;
    Engine::Curve _bodyItemJumpInternalScaleCurve;

private:
    /// One step: t runs from 0 to 1 over `duration` with the animation system's own ease.
    Engine::Tween Step(float duration, std::function<void(float)> update) const;
    /// The flash group at point u of its own animation; `sense` turns it one way or the other.
    void SetFlashGroup(float u, float sense) const;
};

}  // namespace Quarn::UI
