/*
 * Declares two shop entries that work alike: SetCom fills the widgets and an exchange item from a
 * row, and OnBtnClick sends that item to be confirmed. They share no base class, so a change to
 * the common part has to be made in both.
 */
#pragma once

#include "data/catalogue/currency_exchange_data_item.h"
#include "data/tables/table_rows.h"
#include "economy/shop/effects/shop_item_effect.h"
#include "economy/shop/effects/sprites_data.h"
#include "ui/kit/controls.h"

/// The packs of coins and of keycards that crystals buy. Each asks the coin and keycard confirmation to buy it.
namespace Quarn::UI {

// Differs from the keycard pack in having a background effect, which the row's Effect number
// selects, and no header.
class ExchangedCoinItem final : public Engine::Component {
public:
    static ExchangedCoinItem& Create(Kit::Under parent, std::string name, const Kit::At& at);

    // Call before a click can happen, since it builds the item that OnBtnClick confirms. Calling
    // it again replaces the pack.
    void SetCom(const Corvane::Excel2Json::Export::TableExchangeProduct& row);
    void OnBtnClick();
    // Refers to the member itself, so what it shows changes with the next SetCom.
    const Data::DataItem::CurrencyExchangeDataItem& DataItem() const { return _dataItem; }

    int TableId = 0;
    Engine::Ref<Engine::Image> Icon;
    Engine::Ref<Engine::Text> TxtCount;
    Engine::Ref<Engine::Text> TxtCost;
    Engine::Ref<ShopItemEffect> Effect;
    SpritesData IconData;
    Engine::Ref<Kit::PushButton> BtnBuy;

private:
    void OnCreate() override;

    Data::DataItem::CurrencyExchangeDataItem _dataItem;
};

// Has a header taken from the row and translated, where the coin pack has an effect.
class ExchangeKeycardItem final : public Engine::Component {
public:
    static ExchangeKeycardItem& Create(Kit::Under parent, std::string name, const Kit::At& at);

    void SetCom(const Corvane::Excel2Json::Export::TableExchangeProduct& row);
    void OnBtnClick();
    const Data::DataItem::CurrencyExchangeDataItem& DataItem() const { return _dataItem; }

    int TableId = 0;
    Engine::Ref<Engine::Image> Icon;
    Engine::Ref<Engine::Text> TxtHeader;
    Engine::Ref<Engine::Text> TxtCount;
    Engine::Ref<Engine::Text> TxtCost;
    SpritesData IconData;
    Engine::Ref<Kit::PushButton> BtnBuy;

private:
    void OnCreate() override;

    Data::DataItem::CurrencyExchangeDataItem _dataItem;
};

}  // namespace Quarn::UI
