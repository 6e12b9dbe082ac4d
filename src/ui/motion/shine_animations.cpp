/*
 * Makes three moving lights that differ in who drives them. The running shine only hands out one
 * crossing, and its caller plays it. The button shine starts its own endless loop on enabling,
 * once layout has settled, and kills it on disabling. The border builds one loop in `OnStart`,
 * which is then paused and restarted as the component is disabled and enabled.
 */
#include "ui/motion/shine_animations.h"

#include "engine/base/random.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/masks.h"
#include "engine/ui/ui_tweens.h"

namespace Quarn::UI {

using namespace Engine;

namespace {

UiRect& AddLight(Object& parent, std::string name, std::string_view sprite, Color color) {
    auto& image = parent.AddChild(std::move(name)).Add<Image>(sprite, color);
    image.SetHitTarget(false);
    return image.Box();
}

}  // namespace

void RunningShineAnimationUI::SetDefaultState() {
    // Puts the shine on the area's left edge, counted from the middle: -200 for a width of 400.
    // Its height in the area stays as it was.
    _uiContainerShine->SetAnchoredPosition(
        {-_uiContainerRunningArea->Width() / 2, _uiContainerShine->AnchoredPosition().y});
    _uiContainerShine->SetWidth(RunningShineMinWidth);
}

Tween RunningShineAnimationUI::GetRunningShineAnimation() {
    SetDefaultState();
    UiRect& shine = *_uiContainerShine;
    // The width tweens share the crossing in halves: with the default values, from 25 to 100 by
    // 0.75 and back to 25 by 1.5.
    const float half = RunningShineCycleTime / 2;
    const auto widen = [&](float width) {
        return Tweens::Property(shine, &UiRect::Width, &UiRect::SetWidth, width, half).SetEase(Ease::Linear);
    };
    // One minimum width beyond the right edge, so 225 for an area of 400. It is measured once, so
    // a new area width needs a new tween.
    const float end = _uiContainerRunningArea->Width() / 2 + RunningShineMinWidth;
    return Tween::Sequence(*this)
        .Append(Tweens::AnchoredMoveX(shine, end, RunningShineCycleTime).SetEase(Ease::Linear))
        .Insert(0, widen(RunningShineMaxWidth))
        .Insert(half, widen(RunningShineMinWidth));
}

ButtonHorizontalShineFXUI& ButtonHorizontalShineFXUI::Create(UiRect& face) {
    constexpr float kShineWidth = 110;
    constexpr float kOutline = 7;
    // May be null: a face without an image gives the area a default sprite.
    const Image* picture = face.Owner().Get<Image>();
    // Inset by the outline's width, so the shine does not run over the button's rim.
    Object& area = UiRect::Create("ShineArea", &face.Owner()).Stretch(Insets::All(kOutline)).Owner();
    area.SetSiblingIndex(0);
    area.Add<Image>(picture ? picture->GetSprite() : Sprite()).SetHitTarget(false);
    area.Add<Mask>(false);

    UiRect& shine = AddLight(area, "Shine", "ui/kit/shine", Color::White().WithAlpha(0.55f));
    shine.SetAnchors(Anchor::kBottomLeft, Anchor::kTopLeft);
    // The pivot on the right makes position zero put the shine's right edge on the area's left
    // edge. Moving by both widths then carries it fully across: with an area of 300, its left edge
    // ends at 300.
    shine.SetPivot(Anchor::kRight);
    shine.SetOffsets({-kShineWidth, 0}, {});
    return area.Add<ButtonHorizontalShineFXUI>(RectOf(area), shine);
}

Routine ButtonHorizontalShineFXUI::StartAfterLayout() {
    constexpr float kSweepTime = 1, kRestTime = 1;
    // The sweep's length comes from the button's width, which is not dependable before layout has
    // run.
    co_await EndOfFrame();
    // A sweep killed by `OnDisable` may have left the shine halfway across.
    _shineRect->SetAnchoredPosition({});
    _sequence = Tween::Sequence(*this)
                    .Append(Tweens::AnchoredMoveX(*_shineRect, _buttonRect->Width() + _shineRect->Width(), kSweepTime))
                    .AppendInterval(kRestTime)
                    .SetLoops(Tween::kEndless);
}

void ButtonHorizontalShineFXUI::OnDisable() {
    // The routine may still be waiting for the end of the frame; left running, it would start a
    // sequence on a disabled component.
    _starting.Stop();
    _sequence.Kill();
}

FourLineBorderAnimation& FourLineBorderAnimation::Create(UiRect& frame, Color color) {
    constexpr float kThickness = 18, kUnstretchedLength = 12;
    const auto streak = [&](const char* name, Vec2 side) -> UiRect& {
        UiRect& rect = AddLight(frame.Owner(), name, "ui/kit/glow", color);
        // An x of one half marks the top and bottom sides, whose streaks lie flat. The short
        // length is multiplied by the scale: 12 * 15 = 180 on those sides and 12 * 10 = 120 on the
        // uprights.
        rect.Place(Anchor::kCentre, {},
                   side.x == 0.5f ? Vec2(kUnstretchedLength, kThickness) : Vec2(kThickness, kUnstretchedLength));
        rect.SetAnchors(side, side);
        rect.Owner().SetLocalScale(0.0f);
        return rect;
    };
    return frame.Owner().Add<FourLineBorderAnimation>(
        streak("UpperLine", Anchor::kTop), streak("RightLine", Anchor::kRight), streak("LowerLine", Anchor::kBottom),
        streak("LeftLine", Anchor::kLeft));
}

Tween FourLineBorderAnimation::AxeAnimation(UiRect& target, Axis axe, float from, float to, float time, float scaleTo,
                                            float scaleToTime) {
    const auto along = [axe](float value, float across) {
        return axe == kHorizontal ? Vec2(value, across) : Vec2(across, value);
    };
    return Tween::Sequence(*this)
        .Append(Tweens::AnchoredMove(target, along(to, 0), time).From(along(from, 0)))
        .Join(Tweens::Scale(target.Owner(), along(scaleTo, 1), scaleToTime).From(along(0, 1)))
        .Insert(scaleToTime, Tweens::Scale(target.Owner(), along(0, 1), time - scaleToTime));
}

void FourLineBorderAnimation::OnStart() {
    constexpr float kUprightsStart = 1.7f, kRestTime = 0.5f;
    const Vec2 half = Box().Size() / 2.0f;
    // The sign of `end` sets the direction: a positive half width runs left to right, a negative
    // one right to left.
    const auto level = [this](UiRect& line, float end) {
        return AxeAnimation(line, kHorizontal, -end, end, 1.5f, 15, 0.375f);
    };
    const auto upright = [this](UiRect& line, float end) {
        return AxeAnimation(line, kVertical, -end, end, 2, 10, 0.5f);
    };
    // The level streaks run from 0 to 1.5, the uprights from 1.7 to 3.7, and the rest ends the
    // round at 4.2.
    _tween = Tween::Sequence(*this)
                 .Insert(0, level(*_upperLine, half.x))
                 .Insert(0, level(*_downerLine, -half.x))
                 .Insert(kUprightsStart, upright(*_rightLine, -half.y))
                 .Insert(kUprightsStart, upright(*_leftLine, half.y))
                 .AppendInterval(kRestTime);
    // So that the frames of one screen do not run in step.
    const float head = CosmeticRandom().Range(0.0f, _tween.Duration());
    _tween.SetLoops(Tween::kEndless).Seek(head);
}

}  // namespace Quarn::UI
