/*
 * Builds the steps of a crate's show as tweens for the caller to string together. Step feeds t
 * from 0 to 1 into a lambda, which writes scales, positions and alphas as absolute values read
 * from curves. Steps that start from a live position take it on their first update, not when
 * built, because the caller builds the whole opening in advance. The lid flash runs the flash
 * group forwards through SetFlashGroup, and the final jump runs it backwards. ResetChest returns
 * body, lid and lights to the closed state.
 */
#include "ui/menus/chests/ui_chest_component.h"

#include <algorithm>
#include <memory>

#include "engine/scene/time.h"
#include "engine/tween/tweens.h"
#include "ui/motion/bump_animations.h"
#include "world/audio/orvik_audio.h"

namespace Quarn::UI {

using namespace Engine;

namespace {

/// The share of the lid flash that its group may take at least and at most, so that neither of the group's two
/// divisions meets a zero.
constexpr float kFlashGroupShareMin = 0.01f;
constexpr float kFlashGroupShareMax = 0.99f;

void SetAlpha(const Ref<CanvasGroup>& group, float alpha) {
    if (group) group->SetAlpha(alpha);
}

void SetUniformScale(const Ref<UiRect>& rect, float scale) {
    if (rect) rect->Owner().SetLocalScale(scale);
}

void SetUniformScale(const Ref<CanvasGroup>& group, float scale) {
    if (group) group->Owner().SetLocalScale(scale);
}

}  // namespace

Tween UIChestComponent::Step(float duration, std::function<void(float)> update) const {
    // No ease of its own: the curves shape the motion.
    return Tween::Sequence(*this).Append(Tweens::Value(*this, 0.0f, 1.0f, duration, std::move(update)));
}

float UIChestComponent::LidFlashGroupDuration() const {
    // With a lid flash of 0.33 s the result stays between 0.0033 s and 0.3267 s, so a setting of
    // 0.5 s counts as 0.3267 s. The lid flash must last longer than 0, as both bounds are shares
    // of it.
    return std::clamp(_lidFlashGroupDuration, _lidFlashDuration * kFlashGroupShareMin,
                      _lidFlashDuration * kFlashGroupShareMax);
}

void UIChestComponent::ResetChest() {
    // Anchored position 0 is home for both parts because the layout puts them on the base with no
    // offset and leaves the rest to their pivots. An offset given there would be lost at the first
    // reset.
    for (const Ref<UiRect>& part : {_bodyTransform, _lidTransform}) {
        if (!part) continue;
        part->SetAnchoredPosition({0, 0});
        part->Owner().SetLocalScale(Vec3(1));
    }
    // A closed crate gives off no light.
    if (_bodyInternalGlowAnimation) _bodyInternalGlowAnimation->Kill();
    // The final jump leaves the trail at alpha 1, and an item's glow may leave the inner light
    // lit, so they have to be put out here. The shadow is not in the list: the next drop rewrites
    // its alpha from t = 0.
    for (const Ref<CanvasGroup>& light :
         {_lidFlashGroup, _lidTrailGroup, _bodyItemJumpGlowGroup, _bodyItemJumpInternalGlowGroup})
        SetAlpha(light, 0);
    for (const Ref<Image>& blink : _lidBlinks) {
        if (blink) blink->SetAlpha(0);
    }
}

Tween UIChestComponent::GetJumpSequence(Vec3 finishPosition, bool openFirstFromRaceStats) {
    struct Start {
        bool taken = false;
        Vec3 scale;
        Vec3 position;
    };
    // Shared, since std::function may copy the lambda and each copy must see the same start and
    // the same flag. The start is taken once: measured anew on each update, dP would shrink as the
    // crate moves and the curve would no longer describe the path.
    auto start = std::make_shared<Start>();
    const Vec3 startScale = openFirstFromRaceStats ? _jumpStartScaleFromRaceStat : Vec3(1);
    const auto takeStart = [this, start, startScale] {
        if (start->taken) return;
        start->taken = true;
        start->scale = startScale;
        start->position = Owner().Position();
        Audio::PlayInterfaceSound(Audio::AudioClipsEnum::ChestDrop);
    };
    return Step(_jumpDuration, [this, start, takeStart, finishPosition](float t) {
        takeStart();
        // From a start scale of 0.65 to a target of 1, dS is 0.35, and a curve value of 0.5 gives
        // 0.65 + 0.35 * 0.5 = 0.825. The z scale keeps its start value until the impact step
        // writes it.
        const Vec3 dS = targetScale - start->scale;
        const Vec3 dP = finishPosition - start->position;
        // The hop is drawn in the parent's units, so that it keeps its height on every screen.
        const Object* parent = Owner().Parent();
        const Vec3 hop = Vec3(_jumpCurveJumpX.Evaluate(t), _jumpCurveJumpY.Evaluate(t), 0) * _jumpHeight;
        Owner().SetPosition(start->position + dP * _jumpCurvePosition.Evaluate(t) +
                            (parent ? parent->TransformDirection(hop) : hop));
        Owner().SetLocalScale(Vec3(start->scale.x + dS.x * _jumpScaleCurveX.Evaluate(t),
                                   start->scale.y + dS.y * _jumpScaleCurveY.Evaluate(t), start->scale.z));
        SetAlpha(_chestShadow, _jumpShadowAlphaCurve.Evaluate(t));
    });
}

Tween UIChestComponent::GetImpactSequence() {
    Ref<ParticleSystem> dust = _chestImpactParticles;
    return Tween::Sequence(*this)
        .AppendCallback([dust] {
            if (dust) dust->Play();
        })
        .Append(Step(_impactDuration, [this](float t) {
            Owner().SetLocalScale(Vec3(_impactScaleCurveX.Evaluate(t), _impactScaleCurveY.Evaluate(t), targetScale.z));
        }));
}

Tween UIChestComponent::GetLidLightBlink() {
    // The empty callback gives the first Join something to attach to, so that all blinks start
    // together, and leaves an entry in the sequence when no blink is set.
    const Tween sequence = Tween::Sequence(*this).AppendCallback([] {});
    for (const Ref<Image>& blink : _lidBlinks) {
        if (!blink) continue;
        sequence.Join(Tweens::Value(*this, 0.0f, 1.0f, _blinkDuration, [this, blink](float t) {
            if (blink) blink->SetAlpha(_lidBlinkCurve.Evaluate(t));
        }));
    }
    return sequence;
}

Tween UIChestComponent::GetPrewarm() {
    auto lidStart = std::make_shared<std::optional<Vec3>>();
    return Step(_prewarmDuration, [this, lidStart](float t) {
        // Noted once, and each lift is added to this value; added to the current position instead,
        // the lifts would pile up from update to update.
        if (!*lidStart && _lidTransform) *lidStart = _lidTransform->Owner().LocalPosition();
        // The sparks start one frame early rather than one late, as t may pass the moment between two frames.
        const float lookAhead = _prewarmDuration > 0 ? Time::Delta() / _prewarmDuration : 1;
        // At 60 frames a second over 0.33 s, lookAhead is about 0.05. With an emit time of 0.6, an
        // update at t = 0.56 reaches 0.61 and starts the sparks; an update already at 0.6 or later
        // starts none.
        if (_lidParticles && t < _lidParticlesEmitTime && t + lookAhead > _lidParticlesEmitTime) _lidParticles->Play();
        SetUniformScale(_bodyTransform, _bodyScaleCurve.Evaluate(t));
        SetUniformScale(_lidTransform, _lidScaleCurve.Evaluate(t));
        if (_lidTransform)
            _lidTransform->Owner().SetLocalPosition(**lidStart +
                                                    Vec3(0, _lidJumpHeight * _lidJumpCurve.Evaluate(t), 0));
    });
}

void UIChestComponent::SetFlashGroup(float u, float sense) const {
    if (!_lidFlashGroup) return;
    Object& group = _lidFlashGroup->Owner();
    _lidFlashGroup->SetAlpha(_lidFlashGroupAlphaCurve.Evaluate(u));
    // Once the rotate curve reaches 1 the turn is 0 whatever the sense. The lid flash ends at u =
    // 1 and the final jump begins there, so the change of sense does not show.
    group.SetLocalEulerAngles(
        {0, 0, sense * _lidFlashGroupInitZRotation * (1 - _lidFlashGroupRotateCurve.Evaluate(u))});
    group.SetLocalScale(_lidFlashGroupScaleCurve.Evaluate(u));
}

Tween UIChestComponent::GetLidFlash() {
    const float whole = _lidFlashDuration;
    // The clamped time keeps the divisor below above 0. With 0.33 s and 0.18 s it is 0.15, and u
    // runs from -1.2 at t = 0 through 0 at about t = 0.55 to 1 at t = 1.
    const float group = LidFlashGroupDuration();
    return Tween::Sequence(*this)
        .AppendCallback([] { Audio::PlayInterfaceSound(Audio::AudioClipsEnum::ChestOpen); })
        .Append(Step(whole, [this, whole, group](float t) {
            SetUniformScale(_lidTransform, _lidScaleCurveLidFlash.Evaluate(t));
            if (_bodyTransform)
                _bodyTransform->Owner().SetLocalScale(
                    Vec3(_bodyScaleXCurveLidFlash.Evaluate(t), _bodyScaleYCurveLidFlash.Evaluate(t), 1));
            // The group's own animation runs over the last part of the step; before it, u is below 0.
            SetFlashGroup((whole * t - group) / (whole - group), 1);
        }));
}

Tween UIChestComponent::GetLidFinalJump() {
    // These resets act while the step is being built, before the show plays, and end what an
    // earlier show left on. The step's first update switches trail, sparks and glow on again.
    SetAlpha(_lidTrailGroup, 0);
    if (_bodyTrailParticleSystem) _bodyTrailParticleSystem->Stop();
    if (_bodyInternalGlowAnimation) _bodyInternalGlowAnimation->Kill();
    const Canvas* canvas = Owner().GetInParents<Canvas>();
    Ref<const Object> canvasObject = canvas ? Ref<const Object>(canvas->Owner()) : Ref<const Object>();

    struct Start {
        bool taken = false;
        bool glowing = false;
        Vec3 lid;
        Vec3 jump;
    };
    auto start = std::make_shared<Start>();
    const float duration = _lidJumpDuration;
    // Going backwards, u falls from 1 by duration / group in all: with 0.17 s and 0.18 s it ends
    // at about 0.06.
    const float group = LidFlashGroupDuration();
    return Step(duration, [this, start, canvasObject, duration, group](float t) {
        if (!start->taken) {
            start->taken = true;
            // The prewarm has left the lid raised, so the flight must go on from where the lid is
            // now, not from its place on the base.
            start->lid = _lidTransform ? _lidTransform->Owner().Position() : Owner().Position();
            SetAlpha(_lidTrailGroup, 1);
            if (_bodyTrailParticleSystem) _bodyTrailParticleSystem->Play();
            // A whole screen above the canvas's middle is past its top edge, whatever the lid's height.
            const UiRect* screen = canvasObject ? canvasObject->Get<UiRect>() : nullptr;
            const Vec3 top =
                screen ? canvasObject->TransformPoint(Vec3(0, screen->Height(), 0)) : start->lid + Vec3(0, 2000, 0);
            start->jump = top - start->lid;
        }
        // The animation is endless, so it is started a single time and outlives this step.
        // ResetChest kills it, and so does building the next final jump.
        if (!start->glowing && _bodyInternalGlowAnimation) {
            start->glowing = true;
            _bodyInternalGlowAnimation->DoSizeAnimation(Ease::InOutCubic, Ease::OutBack, Tween::kEndless);
        }
        if (_bodyTransform)
            _bodyTransform->Owner().SetLocalScale(
                Vec3(_bodyFinalJumpScaleX.Evaluate(t), _bodyFinalJumpScaleY.Evaluate(t), 1));
        if (_lidTransform)
            _lidTransform->Owner().SetPosition(start->lid + start->jump * _lidFinalJumpCurve.Evaluate(t));
        if (_lidTrailGroup) {
            if (auto* trail = _lidTrailGroup->Owner().Get<UiRect>()) {
                const auto [least, most] = _lidTrailSize;
                trail->SetHeight(least + (most - least) * std::clamp(_lidTrailSizeCurve.Evaluate(t), 0.0f, 1.0f));
            }
        }
        // The flash plays backwards from its end, turning the other way.
        SetFlashGroup(1 - duration * t / group, -1);
    });
}

Tween UIChestComponent::GetItemPop(float duration) {
    return Tween::Sequence(*this)
        .AppendCallback([] { Audio::PlayInterfaceSound(Audio::AudioClipsEnum::ChestCardFly); })
        .Append(Step(duration, [this](float t) {
            if (_bodyTransform)
                _bodyTransform->Owner().SetLocalScale(
                    Vec3(_bodyItemPopScaleX.Evaluate(t), _bodyItemPopScaleY.Evaluate(t), 1));
        }));
}

Tween UIChestComponent::GetItemJumpGlow(float duration) {
    // The caller joins this to the card's flight and passes the same duration, so that the lights
    // and the card finish together.
    return Step(duration, [this](float t) {
        SetAlpha(_bodyItemJumpGlowGroup, _bodyItemJumpGlowAlphaCurve.Evaluate(t));
        SetAlpha(_bodyItemJumpInternalGlowGroup, _bodyItemJumpInternalGlowAlphaCurve.Evaluate(t));
        SetUniformScale(_bodyItemJumpGlowGroup, _bodyItemJumpGlowScaleCurve.Evaluate(t));
        SetUniformScale(_bodyItemJumpInternalGlowGroup, _bodyItemJumpInternalScaleCurve.Evaluate(t));
    });
}

}  // namespace Quarn::UI
