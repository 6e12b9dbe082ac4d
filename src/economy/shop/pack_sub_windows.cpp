/*
 * Fills the shop's sections from the design tables. Opening a section copies its inactive prefab
 * into the container, once for each row that belongs there, and the copies are kept for later
 * openings. The currency sections share `ShowRows`, which writes kept views again, while the part
 * packs have their own loading because they are sorted and appear by location. `PartPackSubWindow`
 * also listens to the keycard balance from `Open` to `Close`.
 */
#include "economy/shop/pack_sub_windows.h"

#include <algorithm>
#include <utility>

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

// A row whose type is missing gives a null pointer and simply does not match.
template <class Row>
bool HasType(const Row* type, int id) {
    return type && type->Id == id;
}

constexpr int kCoinType = 1;
constexpr int kKeycardType = 2;
// The same number as `kCoinType` but an id in another table: this one is compared with
// `IapTypeRow`, the other two with `ExchangeTypeRow`.
constexpr int kCrystalsType = 1;

// `OnInit` switches the prefab off, so the copy has to be switched on here.
template <class View>
View& MakeView(const View& prefab, UiRect& container) {
    View& view = Instantiate(prefab, &container.Owner());
    view.Owner().SetActive(true);
    return view;
}

/// Makes a section's view of a design row from its prefab.
template <class View, class Row>
View& MakeRowView(const View& prefab, UiRect& container, const Row& row) {
    View& view = MakeView(prefab, container);
    view.SetCom(row);
    return view;
}

/// Shows the design rows that `wanted` picks, each in the section's view of its place, made by `make` the first time.
/// The views are kept, but their texts are written at every opening, as the player may have changed the language since
/// the last.
template <class View, class Rows, class Wanted, class Make>
void ShowRows(std::vector<Ref<View>>& views, const Rows& rows, Wanted wanted, Make make) {
    // Counts the wanted rows only, not the place in the table. With types 1, 2, 1 and type 1
    // wanted, the third row gets view 1. At the next opening both views exist, so both are only
    // written again.
    std::size_t shown = 0;
    for (const auto& row : rows) {
        if (!wanted(row)) continue;
        if (shown < views.size()) {
            views[shown]->SetCom(row);
        } else {
            views.emplace_back(make(row));
        }
        ++shown;
    }
}

}  // namespace

// Part packs

void PartPackSubWindow::Open() {
    // A repeated call while open changes nothing.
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
    // Assigning an empty subscription ends the old one, so a closed section no longer redraws when
    // the balance changes.
    _keycards = {};
}

void PartPackSubWindow::LoadItems() {
    if (_isLoaded) return;
    _isLoaded = true;
    // Pointers are sorted, so the table keeps its own order.
    std::vector<const Tables::TablePartPack*> rows;
    for (const auto& row : DesignTables().partPack.Data) rows.push_back(&row);
    std::ranges::stable_sort(rows, {}, &Tables::TablePartPack::Rarity);
    for (const Tables::TablePartPack* row : rows) {
        PartPackSaleItemUI& view = MakeView(*Prefab, *Container);
        _items.emplace_back(view);
        view.SetCom(row->Id);
        // Each view goes to the front, which turns the rising sort around: rarities 1, 2, 3 end up
        // as 3, 2, 1 on screen. `_items` stays in rising order.
        view.Owner().SetSiblingIndex(0);
    }
}

void PartPackSubWindow::UpdateUI() {
    const Data::UserProgress& progress = Data::CoreData::BasicUserProgress();
    // Hidden packs are refreshed too, so one whose location has been unlocked since can appear
    // here.
    for (const Ref<PartPackSaleItemUI>& view : _items) {
        view->UpdateUI();
        const auto& location = Data::GameLocationsManager::Instance().GetGameItemByID(view->GetTable().Location);
        view->Owner().SetActive(progress.IsLocationUnlocked(location));
    }
    // Comes after the loop, once it is settled which packs take up room.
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
    ShowRows(
        _keycardItems, DesignTables().exchangeProduct.Data,
        [](const auto& row) { return HasType(row.ExchangeTypeRow(), kKeycardType); },
        [this](const auto& row) -> auto& { return CreateKeycardItem(row); });
    // `std::exchange` returns the old flag while setting it, so the layout is redone only at the
    // first opening, when the views are new.
    if (!std::exchange(_isLoaded, true)) Relayout();
}

ExchangeKeycardItem& KeycardSubWindow::CreateKeycardItem(const Tables::TableExchangeProduct& row) {
    return MakeRowView(*Prefab, *Container, row);
}

// Crystals

void CrystalsSubWindow::Open() {
    if (IsActive) return;
    ShopSubWindow::Open();
    LoadCrystalIAPItem();
}

void CrystalsSubWindow::LoadCrystalIAPItem() {
    // Crystals come from the `iapProduct` table, unlike the other two currency sections.
    ShowRows(
        _items, DesignTables().iapProduct.Data,
        [](const auto& row) { return HasType(row.IapTypeRow(), kCrystalsType); },
        [this](const auto& row) -> auto& { return CreateCrystalItem(row); });
    if (!std::exchange(_isLoaded, true)) Relayout();
}

CrystalsIAPItem& CrystalsSubWindow::CreateCrystalItem(const Tables::TableIapProduct& row) {
    return MakeRowView(*Prefab, *Container, row);
}

// Coins

void CoinSubWindow::Open() {
    if (IsActive) return;
    ShopSubWindow::Open();
    LoadCoinItems();
}

void CoinSubWindow::LoadCoinItems() {
    // Reads the same table as the keycards; only the type keeps the two apart.
    ShowRows(
        _items, DesignTables().exchangeProduct.Data,
        [](const auto& row) { return HasType(row.ExchangeTypeRow(), kCoinType); },
        [this](const auto& row) -> auto& { return CreateCoinItem(row); });
    if (!std::exchange(_isLoaded, true)) Relayout();
}

ExchangedCoinItem& CoinSubWindow::CreateCoinItem(const Tables::TableExchangeProduct& row) {
    return MakeRowView(*Prefab, *Container, row);
}

}  // namespace Quarn::UI
