/*
 * Builds the part's picture with its shines and drives two kinds of motion: long-running idle
 * sequences and a one-off blink for an upgrade. The idle getters create their sequence when none
 * is alive and otherwise return the one they hold; OnEnable restarts both, OnDisable pauses them.
 * The blink is a new sequence at each call, stops the idle shine while it runs, and takes in the
 * big upgrade light, which in turn sets off the particles.
 */
#include "ui/menus/upgrade/part_shine_animation_ui.h"

#include "engine/draw/particle_system.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_particles.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_tweens.h"
#include "ui/fx/ui_rays_shader_component.h"
#include "ui/kit/kit.h"

namespace Quarn::UI {

using namespace Engine;
using namespace Kit;

namespace {

/// "Without end" for a sequence that the window pauses and restarts.
constexpr int kIdleLoops = 99998;

// Adds a one-shot burst that fills `box` and throws `count` sprites at once; StartUpgradeParticles
// clears and replays it for an upgrade.
ParticleSystem& AddBurst(UiRect& box, std::string name, const std::string& sprite, Color color, int count, Between size,
                         Between speed) {
    UiRect& place = AddBox(box, std::move(name), At::Fill());
    const ParticleSettings settings{.sprites = {Sprite::Find(sprite)},
                                    .burst = count,
                                    .duration = 0.1f,
                                    .lifetime = {0.5f, 0.9f},
                                    .speed = speed,
                                    .size = size,
                                    .spin = {-180, 180},
                                    .color = color,
                                    .alphaOverLife = Curve::Smooth({{0, 1}, {0.6f, 1}, {1, 0}})};
    return place.Owner().Add<UiParticles>(settings).System();
}

}  // namespace

PartShineAnimationUI& PartShineAnimationUI::Create(UiRect& box) {
    // The sizes below derive from the box's size at this moment, so the box must have its final
    // size already; a later change does not reach the centred children.
    const Vec2 size = box.Size();
    UiRect& shines = AddBox(box, "Shines", At::Fill());
    auto& component = box.Owner().Add<PartShineAnimationUI>();
    component._backgroundShinesContainer = shines;
    UiRect& main = AddBox(shines, "MainShine", At::Centre(size.x * 1.1f, size.x * 1.1f));
    UIRaysShaderComponent::CreateSunburst(main, kWhite.WithAlpha(0.35f));
    component._mainBackgroundShine = AddImage(main, "Glow", At::Fill(size.x * 0.12f), "glow", kWhite.WithAlpha(0.5f));
    UiRect& horizontal = AddBox(shines, "HorizontalShine", At::Centre(size.x * 1.2f, size.y * 0.28f));
    component._horizontalBackgroundShineContainer = horizontal;
    AddImage(horizontal, "Glow", At::Fill(), "glow", kWhite.WithAlpha(0.3f));

    // The shorter side rules, so the square picture fits either way: a box of 500 by 400 gives
    // 288.
    const float side = std::min(size.x, size.y) * 0.72f;
    // Starts at 0.3 of the picture's side and, at the scale of 7.5, swells to 2.25 of it: from
    // about 86 to 648 in the same example.
    component._upgradeShine = AddImage(box, "UpgradeShine", At::Centre(side * 0.3f, side * 0.3f), "glow", kWhite);
    component._partImage = AddIcon(box, "Part", At::Centre(side, side));
    component._partFadeShineMask = AddImage(box, "FadeShine", At::Centre(side, side), "glow", kWhite.WithAlpha(0));
    component._partScaleShineMask =
        AddImage(box, "ScaleShine", At::Centre(side * 1.1f, side * 1.1f), "glow", kWhite.WithAlpha(0));
    component._flareParticles =
        AddBurst(box, "Flares", "fx/flash", kBrass.WithAlpha(0.9f), 10, {side * 0.2f, side * 0.4f}, {60, 160});
    component._starParticles =
        AddBurst(box, "Stars", "fx/star", kBrass, 16, {side * 0.06f, side * 0.12f}, {side * 0.8f, side * 1.6f});
    return component;
}

void PartShineAnimationUI::OnEnable() {
    GetIdlePartSequence().Restart();
    GetIdleShineSequence().Restart();
}

void PartShineAnimationUI::OnDisable() {
    // Pausing keeps the sequences for the next enabling, which starts them over.
    _idlePartSequence.Pause();
    _idleShineSequence.Pause();
}

Tween PartShineAnimationUI::GetIdlePartSequence() {
    if (_idlePartSequence.IsAlive()) return _idlePartSequence;
    UiRect& part = _partImage->Box();
    // The rest height is read once: a sequence built anew while the part is off its rest would
    // otherwise take that height as its start, and the part would drift.
    if (!_startYKnown) {
        _partStartY = part.AnchoredPosition().y;
        _startYKnown = true;
    }
    // The target is a fixed height, 5 from rest, reached in 1.5 s and left again in 1.5 s by the
    // yoyo.
    _idlePartSequence =
        Tween::Sequence(*this)
            .Append(Tweens::AnchoredMoveY(part, _partStartY + _partIdleImageMovementY, _partIdleMovementCycleTime))
            .SetLoops(kIdleLoops, LoopType::Yoyo)
            .Keep();
    return _idlePartSequence;
}

Tween PartShineAnimationUI::GetIdleShineSequence() {
    if (_idleShineSequence.IsAlive()) return _idleShineSequence;
    const Vec3 mainScale(_mainBackgroundShineMaxScale, 0);
    const Vec3 horizontalScale(_horizontalBackgroundShineMaxScale, 0);
    _idleShineSequence =
        Tween::Sequence(*this)
            .Append(Tweens::Scale(_mainBackgroundShine->Owner(), mainScale, _shineIdleCycleTime))
            .Join(Tweens::Scale(_horizontalBackgroundShineContainer->Owner(), horizontalScale, _shineIdleCycleTime))
            .SetLoops(kIdleLoops, LoopType::Yoyo)
            .Keep();
    return _idleShineSequence;
}

Tween PartShineAnimationUI::GetUpgradeShineAnimation() {
    Image& shine = *_upgradeShine;
    // The fade-out takes what the fade-in leaves of the scaling, 0.6 - 0.2 = 0.4 s, so fading and
    // swelling end together.
    const float fadeTime = _upgradeShineScaleTime - _upgradeShineEnableTime;
    return Tween::Sequence(*this)
        .Append(Tweens::Fade(shine, 1, _upgradeShineEnableTime).SetEase(Ease::Linear))
        .Join(Tweens::Scale(shine.Owner(), _upgradeShineMaxScale, _upgradeShineScaleTime))
        .Join(Tweens::Fade(shine, 0, fadeTime).SetDelay(_upgradeShineEnableTime).OnStart([this] {
            StartUpgradeParticles();
        }));
}

Tween PartShineAnimationUI::GetUpgradeBlinkAnimation() {
    Object& part = _partImage->Owner();
    Object& background = _backgroundShinesContainer->Owner();
    Image& fadeMask = *_partFadeShineMask;
    Image& scaleMask = *_partScaleShineMask;
    // The picture grows for 0.25 s and settles back over 0.45 s, so it is at rest after 0.7 s; the
    // scale mask's sweep runs from 0.5 to 0.8 s.
    return Tween::Sequence(*this)
        .AppendCallback([this] {
            // The breathing shines lie inside the container that the blink scales; left running,
            // the two scales would multiply.
            GetIdleShineSequence().Pause();
            _upgradeShine->Owner().SetLocalScale(Vec3(1));
            _upgradeShine->SetColor(_upgradeShine->GetColor().WithAlpha(0));
            // Full alpha does not show yet, because the height is zero until the sweep begins.
            _partScaleShineMask->Owner().SetLocalScale({1, 0, 0});
            _partScaleShineMask->SetColor(_partScaleShineMask->GetColor().WithAlpha(1));
            _partFadeShineMask->SetColor(kWhite.WithAlpha(0));
        })
        .Join(Tweens::Scale(part, 1.2f, _partScaleTimeForward).SetEase(_partScaleForwardEase))
        .Join(Tweens::Scale(background, _idleShinesUpgradeMaxScale, _idleShinesScaleTime).SetLoops(2, LoopType::Yoyo))
        .Join(Tweens::Fade(*_partImage, 0.85f, _partScaleTimeForward))
        .Join(Tweens::Fade(fadeMask, 0.85f, _partScaleTimeForward))
        .Insert(_upgradeShineEnableDelay, GetUpgradeShineAnimation())
        .Insert(_partScaleTimeForward, Tweens::Scale(part, 1, _partScaleTimeBackward).SetEase(_partScaleBackwardEase))
        .Insert(_partScaleTimeForward, Tweens::Fade(*_partImage, 1, _partScaleTimeBackward))
        .Insert(_partScaleTimeForward, Tweens::Fade(fadeMask, 0, _maskShineFadeToZeroTime))
        .Insert(_maskShineEnableDelay,
                Tweens::ScaleY(scaleMask.Owner(), 1, _maskShineScaleTime).SetEase(_maskShineFadeEase))
        .Insert(_maskShineEnableDelay, Tweens::Fade(scaleMask, 0, _maskShineScaleTime).SetEase(_maskShineFadeEase))
        .AppendCallback([this] { GetIdleShineSequence().Play(); });
}

void PartShineAnimationUI::StartUpgradeParticles() {
    for (ParticleSystem* particles : {_flareParticles.Get(), _starParticles.Get()}) {
        if (!particles) continue;
        // Leftovers of an earlier burst go first, so that two quick upgrades do not mix.
        particles->Clear();
        particles->Play();
    }
}

}  // namespace Quarn::UI
