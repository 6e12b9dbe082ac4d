/*
 * Builds a property row and keeps its texts, colours and tip in step with a part's upgrade state.
 * Create wires the widgets, SetValueImmediately draws a state at once, and GetUpgradeAnimation
 * returns a tween from the stored value to a new one. The stored part, property and value decide
 * the tip's text and where the next count starts, so SetValueImmediately belongs before the first
 * animation; without it the count starts from 0.
 */
#include "ui/menus/upgrade/rover_part_property_ui.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <sstream>

#include "core/texts/text_presets.h"
#include "data/catalogue/rover_parts_manager.h"
#include "engine/base/strings.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/masks.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "ui/kit/kit.h"
#include "ui/motion/shine_animations.h"
#include "ui/motion/text_field_animation_ui.h"
#include "ui/tips/ui_tip_anchor_component.h"
#include "ui/widgets/custom_button.h"
#include "ui/widgets/sprite_helper_ui.h"
#include "world/audio/orvik_audio.h"

namespace Quarn::UI {

using namespace Engine;
using namespace Kit;
using Presets::InGameText;
using Presets::TextPresets::GetLocalization;

namespace {

/// Parts whose own description replaces the common one of a property.
const std::map<std::string, RoverPartProperties, std::less<>> kOverriddenDescriptions{
    {"part_terra_turbine_basic", RoverPartProperties::Power},
    {"part_terra_gyroscope_basic", RoverPartProperties::Power},
    {"part_ice_chainsaw", RoverPartProperties::Power},
};

/// Parts that describe themselves with another part's texts.
const std::map<std::string, std::string, std::less<>> kAlternativeTagFrom{
    {"part_ice_gyroturbine", "part_terra_turbine_basic"},
};

bool CanRotate(const std::string& partID) {
    const auto* part = Data::RoverPartsManager::Instance().GetPartByID(partID);
    return part && HasFlag(part->NeededMEToolbarComponent(), ModelElementToolbarComponents::Rotate);
}

/// 12.5 and 3, never 3.0.
std::string ShortNumber(float value) {
    // The stream's default format has six significant digits: that drops trailing zeros, but also
    // turns 1234567 into 1.23457e+06.
    std::ostringstream text;
    text << value;
    return text.str();
}

int Sign(float value) {
    return (value > 0) - (value < 0);
}

}  // namespace

RoverPartPropertyUI& RoverPartPropertyUI::Create(UiRect& parent, std::string name, float width, float height) {
    UiRect& box = AddBox(parent, std::move(name), At::Size(width, height));
    auto& row = box.Owner().Add<RoverPartPropertyUI>();
    row._defaultBackgroundColor = kInk.WithAlpha(0.35f);
    row._upgradeAvailableBackgroundColor = kGo.WithAlpha(0.28f);
    row._iconDefaultColor = Color::Hex(0x35456e);
    row._iconUpgradeAvailableColor = Color::Hex(0x3fae3a);

    row._uiImageBackground = AddImage(box, "Background", At::Fill(), "ui/kit/rounded", row._defaultBackgroundColor);
    Image& area = AddImage(box, "ShineArea", At::Fill(), "ui/kit/rounded", kWhite.WithAlpha(0.01f));
    area.Owner().Add<Mask>(false);
    Image& shine = AddImage(area, "Shine", At::Size(0, height), "shine", kWhite.WithAlpha(0.45f));
    row._runningShine = area.Owner().Add<RunningShineAnimationUI>(shine.Box(), area.Box());

    const float side = height - 12;
    Image& iconBack = AddImage(box, "IconBackground", At::Left(side, side, 6), "ui/kit/circle", row._iconDefaultColor);
    row._uiImageIconBackground = iconBack;
    row._uiImagePropertyIcon = AddIcon(iconBack, "Icon", At::Fill(side * 0.16f));

    // Measured from the right edge, the gain ends at 52, clear of the tip mark, and the value ends
    // at gainWidth + 72, which is 20 short of the gain's left edge. Changing one of these widths
    // or offsets means moving its neighbours too.
    const float valueWidth = width * 0.22f;
    const float gainWidth = width * 0.16f;
    row._uiTextPropertyName = AddText(box, "Name", At::Fill(side + 24, 6, valueWidth + gainWidth + 70, 6),
                                      kLabel.Sized(height * 0.42f).Left().In(kPale));
    Text& value = AddText(box, "Value", At::Right(valueWidth, height - 12, -(gainWidth + 72)),
                          kLabel.Sized(height * 0.48f).Right());
    row._uiTextCurrentValue = value.Owner().Add<TextFieldAnimationUI>(value);
    row._uiTextAddingValue =
        AddText(box, "Gain", At::Right(gainWidth, height - 12, -52), kLabel.Sized(height * 0.42f).Left().In(kGo));

    CustomButton& tip = AddHitArea(box, "Tip", At::Fill());
    row._tipButton = tip;
    AddIcon(box, "TipMark", At::Right(40, 40, -8), "info");
    row._tipAnchorComponent = AddTip(box, TipAnchor::Up);
    return row;
}

void RoverPartPropertyUI::OnCreate() {
    // Uses _tipButton, which Create sets only after adding the component, so this must not run
    // before that.
    Keep(_tipButton->Clicked.Subscribe([this] { OnTipButtonClicked(); }));
}

void RoverPartPropertyUI::SetValueImmediately(const std::string& partID, RoverPartProperties property,
                                              float currentValue, float addingValue, bool isReadyToNextUpgrade) {
    // Killed before anything is drawn, so that a running animation cannot write an old number or
    // gain over the values set below.
    _upgradeAnimSequence.Kill(true);
    if (property == RoverPartProperties::ToolbarComponent) {
        // The row only tells that the part cannot be turned.
        if (CanRotate(partID)) return;
        _uiTextPropertyName->SetText(GetLocalization(InGameText::ROVERPARTPROPERTIES_NOT_ROTATE));
        _uiTextCurrentValue->SetText({});
    } else {
        _uiTextPropertyName->SetText(GetLocalization(ToLower("roverpartproperties_" + EnumName(property))));
        _uiTextCurrentValue->SetText(ShortNumber(currentValue));
    }
    _partID = partID;
    _partProperty = property;
    _currentValue = currentValue;
    _uiImagePropertyIcon->SetSprite(SpriteHelperUI::GetSpriteByAttribute(property));
    UpdateAddingValue(addingValue);
    ShowReady(isReadyToNextUpgrade && addingValue != 0);
    _runningShine->Owner().SetActive(false);
}

void RoverPartPropertyUI::UpdateAddingValue(float newAddingValue) {
    // For 0 the text is only hidden and keeps its last string, so this has to be decided again on
    // each call.
    _uiTextAddingValue->Owner().SetActive(newAddingValue != 0);
    if (newAddingValue > 0) {
        _uiTextAddingValue->SetText("+" + ShortNumber(newAddingValue));
    } else if (newAddingValue < 0) {
        _uiTextAddingValue->SetText(ShortNumber(newAddingValue));
    }
}

void RoverPartPropertyUI::ShowReady(bool isReady) {
    _uiImageIconBackground->SetColor(isReady ? _iconUpgradeAvailableColor : _iconDefaultColor);
    _uiImageBackground->SetColor(isReady ? _upgradeAvailableBackgroundColor : _defaultBackgroundColor);
}

bool RoverPartPropertyUI::IsShownReady() const {
    // The background colour is itself the state; there is no separate flag. Partway through a fade
    // it matches neither colour and the answer is false. The two background colours must differ
    // for this to work.
    return _uiImageBackground->GetColor() == _upgradeAvailableBackgroundColor;
}

// Stores the new part, property and value before the tween has played, so CurrentValue and
// DescriptionTag already answer for the new state while the text is still counting. A toolbar row
// has no number to count and is left untouched.
Tween RoverPartPropertyUI::GetUpgradeAnimation(const std::string& partID, RoverPartProperties property,
                                               float newCurrentValue, float newAddingValue,
                                               bool readyToUpgradeAfterAnimation) {
    if (property == RoverPartProperties::ToolbarComponent) return {};
    const bool readyAfter = readyToUpgradeAfterAnimation && newAddingValue != 0;
    // The tolerance is the smallest step between floats, so this is in effect a test for equality:
    // 12 to 12.1 still animates. Gain and glow can change without the value, so they are set
    // directly here.
    if (property == _partProperty &&
        std::abs(newCurrentValue - _currentValue) <= std::numeric_limits<float>::denorm_min()) {
        ShowReady(readyAfter);
        UpdateAddingValue(newAddingValue);
        return {};
    }

    const float oldValue = _currentValue;
    _partProperty = property;
    _partID = partID;
    _currentValue = newCurrentValue;
    const float delta = newCurrentValue - oldValue;
    // One pulse for each whole unit of change, up to six, so that a big jump does not drag on. A
    // change of 3 counts for 0.175 * 3 - 0.175 = 0.35 s; a change of 10 is capped at 6 cycles and
    // takes 0.875 s.
    const float cycles = std::min(std::abs(delta), _maxUpdateValueScaleCycles);
    const int wholeCycles = static_cast<int>(cycles);
    const float half = _updateValueCycleTime / 2;
    // The count is one cycle shorter than the pulses; a change below 1 would make that negative,
    // hence the floor at 0.
    _uiTextCurrentValue->TextAnimationTime = std::max(0.0f, _updateValueCycleTime * cycles - 2 * half);

    UiRect& iconBack = _uiImageIconBackground->Box();
    Object& shine = _runningShine->Owner();
    Tween sequence =
        Tween::Sequence(*this)
            .Append(Tweens::Scale(iconBack.Owner(), _iconMaxScale, _iconScaleDuration).SetLoops(2, LoopType::Yoyo))
            .AppendCallback([shine = Ref(shine)] {
                // SetValueImmediately switches the shine off, so it must be on before its run. The
                // reference is tested because the object may be gone when the callback fires.
                if (shine) shine->SetActive(true);
            })
            .Append(_runningShine->GetRunningShineAnimation());
    if (!readyAfter) {
        sequence =
            sequence.Join(Tweens::Recolor(*_uiImageIconBackground, _iconDefaultColor, _iconScaleDuration))
                .Join(Tweens::Recolor(*_uiImageBackground, _defaultBackgroundColor, _backgroundColorChangeDuration));
    }
    // Two loops make one pulse, out and back, so playing on odd loops gives one sound per pulse,
    // at its widest: 3 pulses are 6 loops, with sounds after loops 1, 3 and 5. The shared pointer
    // keeps a single count across copies of the callback.
    auto loops = std::make_shared<int>(0);
    sequence = sequence.Join(Tweens::Scale(_uiTextCurrentValue->Owner(), _updateValueMaxScale, half)
                                 .SetLoops(2 * wholeCycles, LoopType::Yoyo)
                                 .SetDelay(_updateValueDelay)
                                 .OnStart([this, newAddingValue] { UpdateAddingValue(newAddingValue); })
                                 .OnLoop([loops] {
                                     if (++*loops % 2 == 1) Audio::PlayInterfaceSound(Audio::AudioClipsEnum::LevelUp);
                                 }));
    // The count starts one step past the old value, so its first number is already a change. From
    // 10 to 15 it starts at 11 and adds trunc(5 - 1) = 4; from 10 down to 7 it starts at 9 and
    // adds -2. From 10 to 12.5 it stops at 12, and the completion callback writes 12.5.
    const int start = static_cast<int>(oldValue + static_cast<float>(Sign(delta)));
    const float adding = std::trunc(delta - static_cast<float>(Sign(delta)));
    // The count runs through whole numbers; the row then settles on the value itself, which may have a fraction.
    const Tween count = _uiTextCurrentValue->AnimateText("{0}", adding, {start}).SetEase(Ease::Linear).SetDelay(half);
    sequence = sequence.Join(count.OnComplete([text = _uiTextCurrentValue, shown = ShortNumber(newCurrentValue)] {
        if (text) text->SetText(shown);
    }));
    _upgradeAnimSequence = sequence;
    return sequence;
}

std::string RoverPartPropertyUI::DescriptionTag() const {
    std::string tag = "description_" + EnumName(_partProperty);
    std::string partID = _partID;
    // Must come before the lookup below, which does not list the ice part itself. With Power,
    // part_ice_gyroturbine becomes part_terra_turbine_basic and the tag ends up as
    // description_power_part_terra_turbine_basic; with another property no part is appended.
    if (const auto alternative = kAlternativeTagFrom.find(partID); alternative != kAlternativeTagFrom.end()) {
        partID = alternative->second;
    }
    if (const auto own = kOverriddenDescriptions.find(partID);
        own != kOverriddenDescriptions.end() && own->second == _partProperty) {
        tag += "_" + partID;
    }
    return ToLower(tag);
}

void RoverPartPropertyUI::OnTipButtonClicked() {
    if (_tipAnchorComponent->IsShowing()) {
        _tipAnchorComponent->Close(false);
        return;
    }
    _tipAnchorComponent->Show(GetLocalization(DescriptionTag()), {});
}

}  // namespace Quarn::UI
