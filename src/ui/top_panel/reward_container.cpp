/*
 * Builds one row of rewards, fills it with content, and makes the tweens for its tick and its
 * reward icon. SetContent switches the tick's object on or off, while HideCheckmark and the tick's
 * sequence change only its scale. A tick is therefore seen only when the row is claimed and its
 * scale is above zero.
 */
#include "ui/top_panel/reward_container.h"

#include "core/texts/text_presets.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "ui/widgets/sprite_helper_ui.h"
#include "ui/widgets/ui_material_property_handler.h"

namespace Quarn::UI {

using namespace Engine;

using namespace Kit;

RewardContainer& RewardContainer::Create(Under parent, std::string name, const At& at) {
    Object& plate = AddPlate(parent, std::move(name), at).Owner();
    // SetContent fetches this group without a check to set the row's opacity.
    plate.Add<CanvasGroup>();
    auto& row = plate.Add<RewardContainer>();
    // The tick is a child of the box but larger, 80 against 60, so it reaches past the box's
    // edges.
    row._uiIconCheckmark = AddIcon(AddImage(plate, "Box", At::Left(60, 60, 26, 3), "checkbox"), "Checkmark",
                                   At::Centre(80, 80, 6, 6), "check");
    row._uiTextHeader = AddText(plate, "Header", At::Fill(108, 16, 280, 10), kLabel.Sized(36).Left());
    row._uiTextReward = AddText(plate, "Reward", At::Right(164, 70, -108, 3), kLabel.Right());
    row._uiIconItem = AddIcon(plate, "Icon", At::Right(76, 76, -24, 3), "coin");
    row._fillHandler = UIMaterialPropertyHandler::AddWhitening(*row._uiIconItem);
    return row;
}

void RewardContainer::SetContent(InGameText headerLabel, std::string rewardText,
                                 const GameCurrency::CurrencyItem& reward, bool claimed, bool inLastRace) {
    IsClaimed = claimed;
    IsTransparent = !inLastRace;
    Reward = reward;
    _uiTextHeader->SetText(Presets::TextPresets::GetLocalization(headerLabel));
    _uiTextReward->SetText(std::move(rewardText));
    _uiIconItem->SetSprite(SpriteHelperUI::GetCurrencyImage(reward.CurrencyType()));
    _uiIconCheckmark->Owner().SetActive(claimed);
    // TransparentPercent is a fraction: 0.5 draws the row at half opacity. It is read only here,
    // so a change to it shows at the next SetContent.
    Owner().Get<CanvasGroup>()->SetAlpha(inLastRace ? 1 : TransparentPercent);
}

Tween RewardContainer::GetCheckmarkSequence(float startScale, float duration, Ease ease) {
    return ScaleSequence(_uiIconCheckmark->Owner(), Vec3(startScale), Vec3(1), duration, ease);
}

Tween RewardContainer::GetRewardImageSequence(Vec3 start, Vec3 finish, float duration, Ease ease) {
    return ScaleSequence(_uiIconItem->Owner(), start, finish, duration, ease);
}

// The start scale is set by a callback inside the sequence, so building the tween does not yet
// move the object. That callback holds the object by reference; both callers pass one of the row's
// own icons.
Tween RewardContainer::ScaleSequence(Object& object, Vec3 start, Vec3 finish, float duration, Ease ease) {
    return Tween::Sequence(*this)
        .AppendCallback([&object, start] { object.SetLocalScale(start); })
        .Append(Tweens::Scale(object, finish, duration).SetEase(ease));
}

void RewardContainer::SetFill(float value) {
    _fillHandler->SetFloat(value);
}

}  // namespace Quarn::UI
