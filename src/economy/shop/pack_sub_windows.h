#pragma once

#include <vector>

#include "economy/shop/items/crystals_iap_item.h"
#include "economy/shop/items/exchange_items.h"
#include "economy/shop/items/part_pack_sale_item_ui.h"
#include "economy/shop/shop_sub_window.h"
#include "engine/reactive/subscription.h"

/// The sections of packs that design rows describe. Their views are made at the first opening and kept; the packs of
/// currencies write their texts again at every opening, so that they follow a change of language.
namespace Quarn::UI {

/// The part packs, from the highest rarity to the lowest; a pack shows once its planet is reached. The badges of what
/// the keycards pay for follow the balance while the section is open.
class PartPackSubWindow final : public ShopSubWindow {
public:
    void Open() override;
    void Close() override;
    void LoadItems();
    void UpdateUI();
    void OnKeyCardChanged(int balance);
    const std::vector<Engine::Ref<PartPackSaleItemUI>>& Items() const { return _items; }

    Engine::Ref<PartPackSaleItemUI> Prefab;
    Engine::Ref<Engine::UiRect> Container;

private:
    Presets::InGameText Title() const override { return Presets::InGameText::SUPPLY_BOXES; }
    void OnInit() override { Prefab->Owner().SetActive(false); }

    std::vector<Engine::Ref<PartPackSaleItemUI>> _items;
    bool _isLoaded = false;
    Engine::Subscription _keycards;
};

/// Keycards for crystals.
class KeycardSubWindow final : public ShopSubWindow {
public:
    void Open() override;
    void LoadKeyCardItems();
    const std::vector<Engine::Ref<ExchangeKeycardItem>>& Items() const { return _keycardItems; }

    Engine::Ref<ExchangeKeycardItem> Prefab;
    Engine::Ref<Engine::UiRect> Container;

private:
    Presets::InGameText Title() const override { return Presets::InGameText::KEYCARDS_PACK; }
    void OnInit() override { Prefab->Owner().SetActive(false); }
    ExchangeKeycardItem& CreateKeycardItem(const Corvane::Excel2Json::Export::TableExchangeProduct& row);

    std::vector<Engine::Ref<ExchangeKeycardItem>> _keycardItems;
    bool _isLoaded = false;
};

/// Crystals for watching adverts.
class CrystalsSubWindow final : public ShopSubWindow {
public:
    void Open() override;
    void LoadCrystalIAPItem();
    const std::vector<Engine::Ref<CrystalsIAPItem>>& Items() const { return _items; }

    Engine::Ref<CrystalsIAPItem> Prefab;
    Engine::Ref<Engine::UiRect> Container;

private:
    Presets::InGameText Title() const override { return Presets::InGameText::CRYSTAL_PACKS; }
    void OnInit() override { Prefab->Owner().SetActive(false); }
    CrystalsIAPItem& CreateCrystalItem(const Corvane::Excel2Json::Export::TableIapProduct& row);

    std::vector<Engine::Ref<CrystalsIAPItem>> _items;
    bool _isLoaded = false;
};

/// Coins for crystals.
class CoinSubWindow final : public ShopSubWindow {
public:
    void Open() override;
    void LoadCoinItems();
    const std::vector<Engine::Ref<ExchangedCoinItem>>& Items() const { return _items; }

    Engine::Ref<ExchangedCoinItem> Prefab;
    Engine::Ref<Engine::UiRect> Container;

private:
    Presets::InGameText Title() const override { return Presets::InGameText::COIN_PACKS; }
    void OnInit() override { Prefab->Owner().SetActive(false); }
    ExchangedCoinItem& CreateCoinItem(const Corvane::Excel2Json::Export::TableExchangeProduct& row);

    std::vector<Engine::Ref<ExchangedCoinItem>> _items;
    bool _isLoaded = false;
};

}  // namespace Quarn::UI
