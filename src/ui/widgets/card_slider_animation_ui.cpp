/*
 * Shows progress toward a maximum as a bar with a count, and switches it between a plain, a full
 * and a top level look. SetValue sets the look at once through SetIsFullState; SetAnimatedValue
 * picks a sequence, Fill, Decrease or a plain count, whose callbacks change the look on the way.
 * The two idle tweens are shared by all of these paths: EnableOnSliderFullEffects starts them, and
 * StopAllIdleAnimations completes them, also when the component is disabled.
 */
#include "ui/widgets/card_slider_animation_ui.h"

#include <utility>

#include "core/texts/text_presets.h"
#include "engine/tween/tweens.h"
#include "engine/ui/masks.h"
#include "engine/ui/ui_tweens.h"
#include "ui/kit/elements.h"
#include "ui/kit/gauges.h"
#include "ui/motion/shine_animations.h"
#include "ui/motion/text_field_animation_ui.h"
#include "ui/motion/upgrade_arrow_animation_ui.h"
#include "ui/widgets/sprite_helper_ui.h"

namespace Quarn::UI {

using namespace Engine;
using namespace Kit;
using Presets::TextPresets::GetLocalization;

namespace {

constexpr Color kDefaultColor = Color::Hex(0x35cfc2);
constexpr Color kFullColor = Color::Hex(0x7bdc48);
constexpr Color kShineColor = Color::Hex(0xc9fff6);
constexpr Color kMaxColor = Color::Hex(0xffbf45);

/// As good as endless, but unlike an endless loop it can be completed, which puts the arrow back at rest.
constexpr int kIdleLoops = 99999;
constexpr float kFullBumpScale = 1.05f;
constexpr float kFullBumpTime = 0.05f;
constexpr Vec2 kDecreaseScale{1.1f, 1.2f};
constexpr float kDecreaseTime = 0.3f;
constexpr float kDecreaseFlashTime = 0.25f;

}  // namespace

CardSliderAnimationUI& CardSliderAnimationUI::Create(UiRect& box, Header header, bool isShop) {
    const float height = box.Height();
    Bar& bar = AddBar(box, "Bar", At::Fill(), Hue::Steel);
    auto& slider =
        box.Owner().Add<CardSliderAnimationUI>(bar, bar.Label().Owner().Add<TextFieldAnimationUI>(bar.Label()));
    slider._isShop = isShop;
    slider._showDefaultHeader = header == Header::Always;
    slider._canvasGroup = box.Owner().GetOrAdd<Engine::CanvasGroup>();
    slider._uiImageSliderFill = bar.FillImage();
    slider._uiImageCard = AddIcon(box, "Card", At::Left(height * 1.6f, height * 1.6f, -height * 0.95f), "card_common");
    // Without a header the reference stays null, which ShowHeader and GetTextAnimation check for.
    if (header != Header::None) {
        slider._uiTextUpgradeAvailable =
            AddText(box, "Header", At::AlongTop(height, -height * 1.15f, height * 0.6f), kLabel.Sized(height * 0.68f));
    }

    // All that only a full bar shows lies under one object, between the fill and the count.
    UiRect& effects = AddBox(*bar.FillImage().Owner().Parent(), "FullEffects", At::Fill());
    Image& area = AddImage(effects, "ShineArea", At::Fill(), "bar_fill_white");
    area.Owner().Add<Mask>(false);
    Image& shine = AddImage(area, "Shine", At::Size(0, height), "shine", kWhite.WithAlpha(0.7f));
    slider._runningShineAnimation = effects.Owner().Add<RunningShineAnimationUI>(shine.Box(), area.Box());
    Image& arrow = AddIcon(effects, "Arrow", At::Right(height * 1.4f, height * 1.4f, height * 0.55f, 2), "upgrade");
    slider._upgradeArrowAnimation = arrow.Owner().Add<UpgradeArrowAnimationUI>(arrow.Box());
    // The arrow's tween still runs in the shop; only its picture is off.
    arrow.Owner().SetActive(!isShop);

    // Comes last because it touches the fill, the card, the effects and the header, and reads
    // _isShop and _showDefaultHeader.
    slider.SetIsFullState(false, false);
    return slider;
}

CardSliderAnimationUI::CardSliderAnimationUI(Slider& slider, TextFieldAnimationUI& text)
    : AnimatedSliderWithText(slider, text, InGameText::PROGRESS_FORMAT) {}

std::string CardSliderAnimationUI::FormattedProgressText() const {
    return GetLocalization(InGameText::PROGRESS_FORMAT);
}

std::string CardSliderAnimationUI::FormattedFullProgressText() const {
    return GetLocalization(InGameText::MAX);
}

void CardSliderAnimationUI::SetValue(int currentValue, int maxValue) {
    AnimatedSliderWithText::SetValue(currentValue, maxValue);
    // The top level is -1, so it can never count as full, and neither can a maximum of 0. Of the
    // two, only -1 gets the top level colour.
    SetIsFullState(maxValue > 0 && currentValue >= maxValue, maxValue == kAtTopLevel);
}

void CardSliderAnimationUI::SetValue(int currentValue, int maxValue, RarityType rarity) {
    SetValue(currentValue, maxValue);
    _uiImageCard->SetSprite(SpriteHelperUI::GetSpriteSliderCardRarity(rarity));
}

Tween CardSliderAnimationUI::SetAnimatedValue(int currentValue, int addingValue, int maxValue) {
    // A part at its top level has no next level to fill toward: it keeps the look that `SetValue` gives it, rather
    // than offering an upgrade that does not exist.
    const bool hasNextLevel = maxValue > 0;
    // Judged by the value before the change. A bar at 10 of 10 that gains 3 is full already, so it
    // takes the plain count with the full look and no bump.
    const bool isFull = hasNextLevel && currentValue >= maxValue;
    if (hasNextLevel && !isFull) {
        // Reaching the maximum exactly counts as filling: 4 of 10 with a gain of 6 goes to Fill,
        // with a gain of 5 to the plain count.
        if (addingValue >= maxValue - currentValue) return Fill(currentValue, addingValue, maxValue);
        if (addingValue < 0) return Decrease(currentValue, addingValue, maxValue);
    }
    // The look changes in a callback, when the sequence plays and not when it is built, so it can
    // wait its turn inside a longer sequence.
    return Tween::Sequence(*this)
        .AppendCallback([this, isFull, maxValue] {
            isFull ? EnableOnSliderFullEffects() : SetIsFullState(false, maxValue == kAtTopLevel);
        })
        .Append(Count(currentValue, addingValue, maxValue));
}

// The base class takes its duration from AnimationTime, so the field is scaled just for the call
// that builds the tween and then put back. Otherwise the shares of successive counts would
// multiply.
Tween CardSliderAnimationUI::Count(int from, int adding, int maxValue, float share) {
    const float usualTime = std::exchange(AnimationTime, AnimationTime * share);
    const Tween count = AnimatedSliderWithText::SetAnimatedValue(from, adding, maxValue);
    AnimationTime = usualTime;
    return count;
}

// Splits the gain at the maximum and shares the time by amount, so both parts count at one pace.
// From 8 of 10 with a gain of 5, toFull is 2 and share 0.4: 8 to 10 takes 0.4 of the time, then
// the bump, then 10 to 13 takes 0.6. The caller ensures that the gain is at least toFull and that
// toFull is above 0, so the division is sound.
Tween CardSliderAnimationUI::Fill(int currentValue, int addingValue, int maxValue) {
    const int toFull = maxValue - currentValue;
    const float share = static_cast<float>(toFull) / static_cast<float>(addingValue);
    const Tween sequence =
        Tween::Sequence(*this)
            .Append(Count(currentValue, toFull, maxValue, share))
            .Append(Tweens::Scale(_uiTargetSlider->Owner(), kFullBumpScale, kFullBumpTime).SetLoops(2, LoopType::Yoyo))
            .AppendCallback([this] { EnableOnSliderFullEffects(); });
    // An exact fill has nothing left to count and ends with the full effects.
    if (addingValue > toFull) sequence.Append(Count(maxValue, addingValue - toFull, maxValue, 1 - share));
    return sequence;
}

// The fill turns white and back in two halves of 0.15 s. The scaling is inserted at 0 and its two
// loops of 0.15 s span the same 0.3 s, so the count starts when both are over. A flash of two
// halves of 0.125 s closes the sequence.
Tween CardSliderAnimationUI::Decrease(int currentValue, int addingValue, int maxValue) {
    Image& fill = *_uiImageSliderFill;
    return Tween::Sequence(*this)
        .AppendCallback([this] { DisableOnSliderFullEffects(true); })
        .Append(Tweens::Recolor(fill, kWhite, kDecreaseTime / 2))
        .AppendCallback([this] { StopAllIdleAnimations(); })
        .Append(Tweens::Recolor(fill, kDefaultColor, kDecreaseTime / 2))
        .Insert(0, Tweens::Scale(*fill.Owner().Parent(), kDecreaseScale, kDecreaseTime / 2).SetLoops(2, LoopType::Yoyo))
        .Append(Count(currentValue, addingValue, maxValue))
        .Append(Tweens::Recolor(fill, kShineColor, kDecreaseFlashTime / 2))
        .Append(Tweens::Recolor(fill, kDefaultColor, kDecreaseFlashTime / 2));
}

Tween CardSliderAnimationUI::GetFade(float start, float finish, float duration) {
    _canvasGroup->SetAlpha(start);
    return Tween::Sequence(*this).Append(Tweens::Fade(*_canvasGroup, finish, duration));
}

// The start is relative to the present place but the finish is absolute: at y = 10, a start of 40
// and a finish of 10 drop the bar from 50 back to 10. The offset is applied when the callback
// runs, so moves made before then count.
Tween CardSliderAnimationUI::GetAnchorJumpYSequence(float start, float finish, float duration) {
    return Tween::Sequence(*this)
        .AppendCallback([this, start] {
            RectOf(*this).SetAnchoredPosition(RectOf(*this).AnchoredPosition() + Vec2(0, start));
            Owner().SetActive(true);
        })
        .Append(Tweens::AnchoredMoveY(RectOf(*this), finish, duration));
}

Tween CardSliderAnimationUI::GetTextAnimation(float fadeDuration, std::string newText) {
    // With no header the caller gets an empty tween.
    if (!_uiTextUpgradeAvailable) return {};
    return Tween::Sequence(*this)
        .Append(Tweens::Fade(*_uiTextUpgradeAvailable, 0, fadeDuration))
        .AppendCallback([this, newText = std::move(newText)] { _uiTextUpgradeAvailable->SetText(newText); })
        .Append(Tweens::Fade(*_uiTextUpgradeAvailable, 1, fadeDuration));
}

void CardSliderAnimationUI::StopAllIdleAnimations() {
    // True completes the tween instead of leaving it halfway, so the moved parts come to rest.
    _runningShineAnim.Kill(true);
    _idleArrowMoveAnim.Kill(true);
}

void CardSliderAnimationUI::SetIsFullState(bool isFull, bool isMax) {
    // Outside the shop the card is left as it is.
    if (_isShop) _uiImageCard->Owner().SetActive(!isFull);
    if (isFull) {
        EnableOnSliderFullEffects();
    } else {
        DisableOnSliderFullEffects(false);
        _uiImageSliderFill->SetColor(kDefaultColor);
    }
    // Comes after the branch above, which would otherwise paint over the top level colour.
    if (isMax) _uiImageSliderFill->SetColor(kMaxColor);
}

void CardSliderAnimationUI::EnableOnSliderFullEffects() {
    _uiImageSliderFill->SetColor(kFullColor);
    _runningShineAnimation->Owner().SetActive(true);
    // Repeated calls leave running tweens alone, so the shine does not jump back to its start at
    // every update. If either has stopped, both start afresh, in step.
    if (!_runningShineAnim.IsPlaying() || !_idleArrowMoveAnim.IsPlaying()) {
        StopAllIdleAnimations();
        _runningShineAnim = _runningShineAnimation->GetRunningShineAnimation().SetLoops(kIdleLoops);
        _idleArrowMoveAnim = _upgradeArrowAnimation->GetArrowPointerAnimation().SetLoops(kIdleLoops);
    }
    ShowHeader(true, kGo, GetLocalization(InGameText::REWARD_UPGRADE_AVAILABLE));
}

// A decrease pauses the tweens, so that nothing jumps as its animation begins, and Decrease
// completes them later. Otherwise they are completed at once.
void CardSliderAnimationUI::DisableOnSliderFullEffects(bool isSliderDecrease) {
    if (isSliderDecrease) {
        _runningShineAnim.Pause();
        _idleArrowMoveAnim.Pause();
    } else {
        StopAllIdleAnimations();
    }
    _runningShineAnimation->Owner().SetActive(false);
    // Only a header of kind Always stays visible here; WhenFull hides it until the bar is full.
    ShowHeader(_showDefaultHeader, kPale,
               GetLocalization(InGameText::REWARD_YOUR_CURRENCY, GetLocalization(InGameText::PARTS)));
}

void CardSliderAnimationUI::ShowHeader(bool visible, Color color, std::string text) {
    if (!_uiTextUpgradeAvailable) return;
    _uiTextUpgradeAvailable->Owner().SetActive(visible);
    _uiTextUpgradeAvailable->SetColor(color);
    _uiTextUpgradeAvailable->SetText(std::move(text));
}

}  // namespace Quarn::UI
