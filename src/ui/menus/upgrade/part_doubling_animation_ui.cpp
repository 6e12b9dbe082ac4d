/*
 * Builds the part's icon with a lightning burst and a glow over it, and supplies the tweens that
 * move them. Create makes the objects and returns the component; SetIcon sizes them to a sprite,
 * and SetInitialValues puts them into the hidden state from which GetAnimationSequence brings them
 * in. GetIdleAnimationSequence then moves the same image box from where it rests.
 */
#include "ui/menus/upgrade/part_doubling_animation_ui.h"

#include "engine/draw/particle_system.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_particles.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_tweens.h"
#include "ui/kit/kit.h"

namespace Quarn::UI {

using namespace Engine;
using namespace Kit;

PartDoublingAnimationUI& PartDoublingAnimationUI::Create(UiRect& box) {
    UiRect& icon = AddBox(box, "Icon", At::Centre(box.Size().x, box.Size().y));
    auto& component = icon.Owner().Add<PartDoublingAnimationUI>();
    UiRect& lightning = AddBox(icon, "Lightning", At::Fill());
    const ParticleSettings settings{.sprites = {Sprite::Find("fx/lightning_1"), Sprite::Find("fx/lightning_2")},
                                    .burst = 9,
                                    .duration = 0.6f,
                                    .lifetime = {0.25f, 0.45f},
                                    .speed = 0,
                                    .size = {70, 130},
                                    .angle = {0, 360},
                                    .color = kTeal,
                                    .otherColor = kWhite,
                                    .alphaOverLife = Curve::Smooth({{0, 1}, {0.7f, 1}, {1, 0}})};
    component._lightningParticles = lightning.Owner().Add<UiParticles>(settings).System();
    component._partImage = AddIcon(icon, "Part", At::Fill());
    component._partMaskShine = AddImage(icon, "MaskShine", At::Fill(-20), "glow", kWhite);
    // With the pivot on the bottom edge, the later growth in height runs from the bottom up
    // instead of from the middle.
    component._partMaskShine->Box().SetPivot({0.5f, 0});
    return component;
}

void PartDoublingAnimationUI::OnCreate() {
    _lightningParticles->Owner().SetActive(false);
}

void PartDoublingAnimationUI::SetIcon(const Sprite& sprite) {
    _partImage->SetSprite(sprite);
    // An empty sprite is still set on the image, but the sizes stay as they were.
    if (!sprite) return;
    // Bounds times pixels per unit is the sprite's size in pixels: one of 200 by 160 gives an icon
    // of 250 by 200 at the factor 1.25, and a lightning box of 125 by 100.
    const Vec2 size = sprite.Bounds().Size() * sprite.PixelsPerUnit() * _iconSizeMultiplier;
    Owner().Get<UiRect>()->SetSizeDelta(size);
    _lightningParticles->settings.shape.box = size / 2.0f;
}

void PartDoublingAnimationUI::SetInitialValues() {
    _partImage->Owner().SetLocalScale(Vec3(0));
    _partImage->SetColor(kWhite.WithAlpha(0));
    _partMaskShine->Owner().SetLocalScale({1, 0, 0});
    _partMaskShine->SetColor(kWhite);
    BaseWindowElementAnimationUI::SetInitialValues();
}

Tween PartDoublingAnimationUI::GetAnimationSequence() {
    Object& part = _partImage->Owner();
    Image& mask = *_partMaskShine;
    // The light waits for the part to reach full size: 0.25 s of scaling, then 0.3 s in which the
    // light grows and fades at once.
    return BeginSequence()
        .Append(Tweens::Scale(part, 1, _partScaleTime).SetEase(_partScaleEase))
        .Join(Tweens::Recolor(*_partImage, kWhite, _partFadeTime))
        .AppendCallback([lightning = _lightningParticles] {
            if (!lightning) return;
            lightning->Owner().SetActive(true);
            lightning->Clear();
            lightning->Play();
        })
        .Append(Tweens::ScaleY(mask.Owner(), 1, 0.3f).SetEase(Ease::InQuad))
        .Join(Tweens::Fade(mask, 0, 0.3f).SetEase(Ease::InQuad));
}

Tween PartDoublingAnimationUI::GetIdleAnimationSequence() {
    UiRect& part = _partImage->Box();
    // Half a swing first, 12.5 units in 1 s, then swings of 25 in 2 s each: the part floats evenly
    // about its rest height, between -12.5 and +12.5.
    return Tween::Sequence(*this)
        .Append(Tweens::AnchoredMoveY(part, -_idleAnimDeltaY / 2, _idleAnimCycleTime / 2).SetRelative())
        .Append(Tweens::AnchoredMoveY(part, _idleAnimDeltaY, _idleAnimCycleTime)
                    .SetRelative()
                    .SetEase(Ease::InOutSine)
                    .SetLoops(-1, LoopType::Yoyo));
}

}  // namespace Quarn::UI
