/*
 * Sells all boxes of one `partPack` row in a single purchase. SetWindowConfig supplies the pack,
 * Open fills the window from it, and OnApplyClick asks the player's progress for the rewards,
 * which HandleRequest passes on to the reward window. `_isRequestingReward` is up from the request
 * until its answer or refusal, and holds back both a second click and Close.
 */
#include "economy/purchase/pop_up_buy_pack.h"

#include <stdexcept>

#include "core/texts/text_presets.h"
#include "core/texts/translate.h"
#include "data/currency/currency_manager.h"
#include "data/progress/core_data.h"
#include "data/progress/user_progress.h"
#include "data/reward_windows/reward_window_config.h"
#include "data/rewards/api_extension.h"
#include "data/service/answers.h"
#include "data/tables/all_table_extension.h"
#include "data/tables/table_helper.h"
#include "engine/base/log.h"
#include "ui/widgets/sprite_helper_ui.h"
#include "ui/windows/ui_manager.h"

namespace Quarn::UI {

using namespace Engine;
using GameCurrency::CurrencyItem;
using GameCurrency::CurrencyManager::NeedMoreMoney;
using Presets::InGameText;
using Presets::TextPresets::GetLocalization;

namespace {

const Tables::TablePartPack& RowOf(int id) {
    return Tables::TableHelper::AllTables().FindTablePartPackById(id);
}

}  // namespace

// A config of another type, or a null one, fails the cast and leaves the earlier pack in place.
void PopUpBuyPack::SetWindowConfig(const std::shared_ptr<BaseWindowConfig>& windowConfig) {
    // The window's modality stays as its layout set it.
    if (auto pack = std::dynamic_pointer_cast<PopUpBuyPackConfig>(windowConfig)) config = std::move(pack);
}

// The check comes first because UpdateUI reads the config without testing it. The texts and the
// price are filled in before the base class opens the window.
void PopUpBuyPack::Open(bool isForce) {
    if (!config) throw std::logic_error("PopUpBuyPack: opened without a pack");
    UpdateUI();
    BasePopUpApply::Open(isForce);
}

// The config's price is for one box: a price of 50 and a BoxCount of 3 give 150. UpdateUI and
// OnApplyClick both use this sum, so the price shown is the price tested.
CurrencyItem PopUpBuyPack::Total() const {
    return config->Price * RowOf(config->PartPackID).BoxCount;
}

void PopUpBuyPack::UpdateUI() {
    const Tables::TablePartPack& row = RowOf(config->PartPackID);
    // The header is the pack's name in the design tables, which the language's document translates.
    _uiTextHeader->SetText(Translate(config->Header));
    if (_uiImageChest) {
        // A number outside the enum's range is not cast, and the image keeps the sprite that it
        // had.
        if (row.ChestType >= 0 && row.ChestType <= static_cast<int>(ChestType::LocationCardPack)) {
            _uiImageChest->SetSprite(SpriteHelperUI::GetChestSprite(static_cast<ChestType>(row.ChestType), false));
        }
    }
    const CurrencyItem total = Total();
    _uiButtonApply->SetIsEnoughCoinsState(NeedMoreMoney(total) == 0);
    SetInteractiveButton(false);
    _uiTextBuyAdditional->SetText(GetLocalization(InGameText::BUY_ITEM_N, row.BoxCount));
    _uiTextApply->SetText(total.GetFormattedValue(CurrencyIconPosition::Right, 100, true));
}

void PopUpBuyPack::OnApplyClick() {
    if (_isRequestingReward) return;
    // The balance is tested at the click itself, as it may have changed since UpdateUI set the
    // button's state.
    if (NeedMoreMoney(Total()) != 0) {
        UIManager::Instance()->ShowTooltip(GetLocalization(InGameText::NOT_ENOUGH_KEYCARDS),
                                           Vec3(_uiTooltipPlace->WorldCentre(), 0));
        return;
    }
    _isRequestingReward = true;
    SetInteractiveButton(false);
    const Tables::TablePartPack& row = RowOf(config->PartPackID);
    // The request names each box separately: a BoxCount of 3 repeats the row's name three times.
    const std::vector<std::string> boxes(static_cast<std::size_t>(row.BoxCount), row.Name);
    Backend::ProfileAndRewardResponse answer;
    try {
        answer = Data::CoreData::BasicUserProgress().GetPartPacksReward(boxes, false);
    } catch (const std::exception& refusal) {
        // Nothing was spent: the window stays usable, and can be closed.
        Log::Warning(std::string("PopUpBuyPack: the boxes cannot be opened: ") + refusal.what());
        // Without this, later clicks and Close would return at once and the window would be stuck.
        _isRequestingReward = false;
        SetInteractiveButton(true);
        return;
    }
    HandleRequest(answer);
    UpdateUI();
}

// The flag goes down first, since Close does nothing while it is up.
void PopUpBuyPack::HandleRequest(const Backend::ProfileAndRewardResponse& answer) {
    _isRequestingReward = false;
    auto reward = std::make_shared<ChestsRewardWindowConfig>();
    reward->Header = Translate(config->Header);
    reward->SetChestsData(APIExtension::ToCompositeResources(answer.Rewards()),
                          static_cast<ChestType>(RowOf(config->PartPackID).ChestType), false);
    if (IsActive()) ForceClose();
    UIManager::Instance()->OpenWindow(UiWindows::RewardWindow, reward, false, true);
}

void PopUpBuyPack::Close() {
    if (_isRequestingReward) return;
    SetInteractiveButton(true);
    BasePopUpApply::Close();
}

}  // namespace Quarn::UI
