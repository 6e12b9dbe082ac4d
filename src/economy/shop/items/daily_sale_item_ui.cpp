/*
 * Shows one daily sale and opens its confirmation. SetCom stores the state first, because
 * GetProductSpriteAndColor reads the stored one, then lays out the widgets for currency or cards,
 * fills in that kind's details and ends with the marks and price that both share. A click hands
 * the stored state to the pop-up, so what is confirmed is the sale last set.
 */
#include "economy/shop/items/daily_sale_item_ui.h"

#include <stdexcept>

#include "core/texts/text_presets.h"
#include "data/catalogue/rover_parts_manager.h"
#include "data/progress/core_data.h"
#include "data/progress/user_progress.h"
#include "data/rewards/api_extension.h"
#include "data/tables/all_table_extension.h"
#include "economy/purchase/pop_up_apply_buy_daily.h"
#include "engine/base/format.h"
#include "ui/widgets/sprite_helper_ui.h"
#include "ui/windows/ui_manager.h"

namespace Quarn::UI {

using namespace Engine;
using Tables::EnumDailyRewardType;

namespace {

// Also serves as the test for a currency sale: no value means cards or a kind that cannot be
// shown.
std::optional<CurrencyTypes> CurrencyOf(EnumDailyRewardType type) {
    switch (type) {
        case EnumDailyRewardType::coin: return CurrencyTypes::COINS;
        case EnumDailyRewardType::keycard: return CurrencyTypes::KEYCARDS;
        case EnumDailyRewardType::crystal: return CurrencyTypes::CRYSTALS;
        default: return std::nullopt;
    }
}

}  // namespace

void DailySaleItemUI::OnCreate() {
    Keep(BtnBuy->Clicked.Subscribe([this] { OnBtnClick(); }));
}

void DailySaleItemUI::SetCom(const DailySaleItemState& state) {
    _state = state;
    const EnumDailyRewardType type = state.GetRewardType();
    const bool isCard = type == EnumDailyRewardType::card;
    // Puts the widgets back to the defaults of the kind, so nothing is left over from a sale shown
    // earlier; the card branch below then hides what does not apply.
    SwitchToCurrency(!isCard);
    std::optional<Sprite> sprite;
    Color color;
    GetProductSpriteAndColor(sprite, color);

    if (isCard) {
        if (sprite) PartIcon->SetSprite(*sprite);
        ImgShine->SetColor(color);
        const int count = state.GetCardCount();
        TxtCount->SetText(Format("x{0}", count));
        // An unbought sale with 0 cards left to give shows the "full" tip in place of the count.
        // Once bought, the count stays in sight even at 0, and the tip is hidden.
        const bool showCount = state.IsBuy || count > 0;
        TipsCostInfo->SetActive(showCount);
        TxtCount->Owner().SetActive(showCount);
        TipsFull->SetActive(!state.IsBuy && count <= 0);
        const Data::UserProgress& progress = Data::CoreData::BasicUserProgress();
        // No progress for the part means that the player does not have it yet, so the "new part"
        // tip takes the slider's place.
        if (const auto* part = progress.GetRoverPartProgressByID(state.PartId)) {
            const auto& parts = Data::RoverPartsManager::Instance();
            const bool isTop = part->Level.Value() >= parts.PartMaxLevel(state.PartId);
            // Stays -1 at the top level, where there is no next level to ask a price for. At level
            // 3 of 5 it becomes the cards that level 4 costs.
            int max = -1;
            if (!isTop) {
                max = parts.GetLevelPrice(state.PartId, part->Level.Value() + 1).Cards();
            }
            CardSliderAnimation->Owner().SetActive(true);
            CardSliderAnimation->SetValue(Data::CardsManager::GetFreeCardsHas(state.PartId), max, part->RPDI->Rarity());
            TipsNewPart->SetActive(false);
        } else {
            CardSliderAnimation->Owner().SetActive(false);
            TipsNewPart->SetActive(true);
        }
    } else if (CurrencyOf(type)) {
        if (sprite) CurrencyIcon->SetSprite(*sprite);
        ImgShine->SetColor(color);
        TxtCount->SetText(Format("x{0}", APIExtension::ParseAmount(state.GetTable().Arg1)));
    } else {
        // Thrown after the state is stored and the widgets are switched, so the marks, button and
        // price below still belong to the sale shown before.
        throw std::invalid_argument(Format("未处理的类型:{0}", static_cast<int>(type)));
    }

    TipsComplete->SetActive(state.IsBuy);
    TipsLocked->SetActive(state.IsLockedBuy());
    // A sale that can no longer be bought, such as the cards of a part that holds all it can, keeps its card in sight
    // but its button goes grey: it opens nothing.
    BtnBuy->SetInteractableState(!state.IsLockedBuy());
    const GameCurrency::CurrencyItem cost = state.CalculateCost();
    // A cost of 0 or less reads as free rather than as a number.
    TxtPrice->SetText(cost.Price() <= 0 ? Presets::TextPresets::GetLocalization(Presets::InGameText::FREE)
                                        : cost.GetFormattedValue(CurrencyIconPosition::Right, 100, true));
}

// For cards this turns on the slider and both the "new part" and "full" tips, which cannot all
// apply; SetCom settles each of them right after. The cost info and the count are turned on for
// both kinds, since a card sale may have hidden them.
void DailySaleItemUI::SwitchToCurrency(bool isCurrency) {
    PartIconCanvasGroup->SetActive(!isCurrency);
    CardSliderAnimation->Owner().SetActive(!isCurrency);
    TipsNewPart->SetActive(!isCurrency);
    TipsFull->SetActive(!isCurrency);
    CurrencyIconCanvasGroup->SetActive(isCurrency);
    TipsCostInfo->SetActive(true);
    TxtCount->Owner().SetActive(true);
}

void DailySaleItemUI::GetProductSpriteAndColor(std::optional<Sprite>& sprite, Color& color) const {
    const EnumDailyRewardType type = _state.GetRewardType();
    if (const auto currency = CurrencyOf(type)) {
        sprite = SpriteHelperUI::GetCurrencySpriteMiniPack(*currency);
        color = SpriteHelperUI::GetCurrencyColor(*currency);
        return;
    }
    if (type == EnumDailyRewardType::card) {
        if (const auto* part = Data::RoverPartsManager::Instance().GetPartByID(_state.PartId)) {
            sprite = Sprite::Find(part->IconModelElement());
            color = SpriteHelperUI::GetRarityColor(part->Rarity());
            return;
        }
    }
    // Reached for other kinds and for a card whose part is not found. Both outputs are
    // overwritten, so the caller never keeps values from before the call.
    sprite.reset();
    color = Color{};
}

void DailySaleItemUI::OnBtnClick() {
    // The grey button is not relied on alone, since this method is public and can be called
    // without a click.
    if (_state.IsLockedBuy()) return;
    auto config = std::make_shared<PopUpApplyBuyDailyConfig>();
    config->State = _state;
    UIManager::Instance()->OpenWindow(UiWindows::PopUpApplyBuyDaily, config);
}

}  // namespace Quarn::UI
