#include "economy/shop/pack_sub_windows.h"

#include <algorithm>

#include "data/catalogue/game_locations_manager.h"
#include "data/currency/currency_manager.h"
#include "data/progress/core_data.h"
#include "data/progress/user_progress.h"
#include "data/tables/all_table_extension.h"
#include "data/tables/table_helper.h"

namespace Quarn::UI {

using namespace Engine;

namespace {

const Tables::AllTables& DesignTables() {
    return Tables::TableHelper::AllTables();
}

template <class Row>
bool HasType(const Row* type, int id) {
    return type && type->Id == id;
}

constexpr int kCoinType = 1;
constexpr int kKeycardType = 2;
constexpr int kCrystalsType = 1;

template <class View>
View& MakeView(const View& prefab, UiRect& container) {
    View& view = Instantiate(prefab, &container.Owner());
    view.Owner().SetActive(true);
    return view;
}

}  // namespace

// Part packs

void PartPackSubWindow::Open() {
    if (IsActive) return;
    ShopSubWindow::Open();
    LoadItems();
    UpdateUI();
    _keycards = GameCurrency::CurrencyManager::GetCurrency(CurrencyTypes::KEYCARDS)
                    .OnValueChanged.Subscribe([this](int balance) { OnKeyCardChanged(balance); });
}

void PartPackSubWindow::Close() {
    if (!IsActive) return;
    ShopSubWindow::Close();
    _keycards = {};
}

void PartPackSubWindow::LoadItems() {
    if (_isLoaded) return;
    _isLoaded = true;
    std::vector<const Tables::TablePartPack*> rows;
    for (const auto& row : DesignTables().partPack.Data) rows.push_back(&row);
    std::ranges::stable_sort(rows, {}, &Tables::TablePartPack::Rarity);
    for (const Tables::TablePartPack* row : rows) {
        PartPackSaleItemUI& view = MakeView(*Prefab, *Container);
        _items.emplace_back(view);
        view.SetCom(row->Id);
        view.Owner().SetSiblingIndex(0);
    }
}

void PartPackSubWindow::UpdateUI() {
    const Data::UserProgress& progress = Data::CoreData::BasicUserProgress();
    for (const Ref<PartPackSaleItemUI>& view : _items) {
        view->UpdateUI();
        const auto& location = Data::GameLocationsManager::Instance().GetGameItemByID(view->GetTable().Location);
        view->Owner().SetActive(progress.IsLocationUnlocked(location));
    }
    Relayout();
}

void PartPackSubWindow::OnKeyCardChanged(int /*balance*/) {
    UpdateUI();
}

// Keycards

void KeycardSubWindow::Open() {
    if (IsActive) return;
    ShopSubWindow::Open();
    LoadKeyCardItems();
}

void KeycardSubWindow::LoadKeyCardItems() {
    if (_isLoaded) return;
    _isLoaded = true;
    for (const auto& row : DesignTables().exchangeProduct.Data) {
        if (HasType(row.ExchangeTypeRow(), kKeycardType)) _keycardItems.emplace_back(CreateKeycardItem(row));
    }
    Relayout();
}

ExchangeKeycardItem& KeycardSubWindow::CreateKeycardItem(const Tables::TableExchangeProduct& row) {
    ExchangeKeycardItem& view = MakeView(*Prefab, *Container);
    view.SetCom(row);
    return view;
}

// Crystals

void CrystalsSubWindow::Open() {
    if (IsActive) return;
    ShopSubWindow::Open();
    LoadCrystalIAPItem();
}

void CrystalsSubWindow::LoadCrystalIAPItem() {
    if (_isLoaded) return;
    _isLoaded = true;
    for (const auto& row : DesignTables().iapProduct.Data) {
        if (HasType(row.IapTypeRow(), kCrystalsType)) _items.emplace_back(CreateCrystalItem(row));
    }
    Relayout();
}

CrystalsIAPItem& CrystalsSubWindow::CreateCrystalItem(const Tables::TableIapProduct& row) {
    CrystalsIAPItem& view = MakeView(*Prefab, *Container);
    view.SetCom(row);
    return view;
}

// Coins

void CoinSubWindow::Open() {
    if (IsActive) return;
    ShopSubWindow::Open();
    LoadCoinItems();
}

void CoinSubWindow::LoadCoinItems() {
    if (_isLoaded) return;
    _isLoaded = true;
    for (const auto& row : DesignTables().exchangeProduct.Data) {
        if (HasType(row.ExchangeTypeRow(), kCoinType)) _items.emplace_back(CreateCoinItem(row));
    }
    Relayout();
}

ExchangedCoinItem& CoinSubWindow::CreateCoinItem(const Tables::TableExchangeProduct& row) {
    ExchangedCoinItem& view = MakeView(*Prefab, *Container);
    view.SetCom(row);
    return view;
}

}  // namespace Quarn::UI
