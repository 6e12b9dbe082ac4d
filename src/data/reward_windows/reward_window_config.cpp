/*
 * Turns reward bundles into the entries that the reward window shows. The rewards are already in
 * the player's holdings by then, so `Rewind` starts from the live balances and free cards and
 * subtracts the bundles from the last to the first; what remains after each subtraction is the
 * value before that item. `InitValueBeforeAdding` drives this and stores one chest entry and the
 * starting coins, while `SetCurrencyChestData` is handed both values and rewinds nothing.
 */
#include "data/reward_windows/reward_window_config.h"

#include <algorithm>
#include <ranges>

#include "data/catalogue/rover_parts_manager.h"
#include "data/currency/currency_manager.h"
#include "data/progress/core_data.h"
#include "data/progress/user_progress.h"
#include "engine/base/log.h"

using namespace Engine;
using namespace Quarn::Data;

namespace Quarn::UI {
namespace {

// A currency outside this list is neither shown nor taken back. COINS has to stay in it, because
// `Coins` looks up that balance.
constexpr CurrencyTypes kShownCurrencies[] = {CurrencyTypes::COINS, CurrencyTypes::CRYSTALS, CurrencyTypes::KEYCARDS,
                                              CurrencyTypes::XMAS_BELL};

int BalanceOf(CurrencyTypes type) {
    return GameCurrency::CurrencyManager::GetCurrency(type).Balance().Value();
}

int CoinsForExtraCards(const std::string& partId, int cards) {
    const RoverPartsManager& parts = RoverPartsManager::Instance();
    return parts.GetCompensationOverParts(parts.GetGameItemByID(partId).Rarity(), cards).Price();
}

/// Takes bundles back off the player's present holdings, the last one first, to find what was there before each item.
class Rewind {
public:
    // Card counts are summed over the whole list before anything is taken back, so that `IsNew`
    // can compare with all that these bundles gave.
    explicit Rewind(const RewardWindowConfig::Bundles& bundles) {
        for (const CurrencyTypes type : kShownCurrencies) _balances[type] = BalanceOf(type);
        for (const CompositeResource& bundle : bundles) {
            for (const auto& [partId, count] : bundle.RoverPartCards()) {
                _freeCards[partId] = CardsManager::GetFreeCardsHas(partId);
                _rewardedCards[partId] += count;
            }
        }
    }

    int Coins() const { return _balances.at(CurrencyTypes::COINS); }

    void TakeBack(const CompositeResource& bundle, ChestRewardUIAdapter& chest) {
        for (const std::string& id : bundle.PilotSkins()) chest.SkinsInfo.emplace_back(id);
        for (const std::string& id : bundle.Locations()) chest.LocationInfo.push_back({id});

        // The coins for extra cards are shown on those cards, and not among the currencies.
        int compensation = 0;
        // Has to come before the currencies: of 120 coins with 20 for extra cards, 100 are shown,
        // but the full 120 leave the balance.
        for (const auto& [partId, extra] : bundle.RoverPartCardsOver())
            compensation += CoinsForExtraCards(partId, extra);

        for (auto& [type, balance] : _balances) {
            const int amount = bundle.CurrencyItems().ValueOr(type);
            const int shown = type == CurrencyTypes::COINS ? amount - compensation : amount;
            balance -= amount;
            if (shown > 0) chest.CurrencyRewards.push_back({{shown, type}, balance});
        }

        for (const auto& [partId, count] : bundle.RoverPartCards()) {
            PartCardUIAdapter cards = TakeBackCards(partId, count);
            if (const int* extra = bundle.RoverPartCardsOver().Find(partId)) {
                // The bundle's coins are already off the balance here, so the compensation still
                // to be assigned goes on top. With 380 coins left and parts worth 5 and 15, the
                // first part runs from 395 to 400 and the second from 380 to 395.
                const int coinsAfter = Coins() + compensation;
                compensation -= CoinsForExtraCards(partId, *extra);
                cards.ExtraValue = *extra;
                cards.SetExtraCoins(Coins() + compensation, coinsAfter);
            }
            chest.PartRewards.insert(chest.PartRewards.begin(), std::move(cards));
        }
        // Something can remain when a part has extra cards but no entry in `RoverPartCards`, since
        // the loop above goes through that map alone.
        if (compensation != 0) Log::Error("Compensation Error");
    }

private:
    PartCardUIAdapter TakeBackCards(const std::string& partId, int count) {
        const int after = _freeCards[partId];
        // The running count is kept even below zero. With 2 free cards after a bundle of 10 it
        // becomes -8, and the window gets 0 before and 2 added; an earlier bundle of the same part
        // then starts from -8 and adds 0.
        const int before = _freeCards[partId] -= count;
        const auto* held = CoreData::BasicUserProgress().PartCards().Value().Find(partId);
        PartCardUIAdapter cards;
        cards.ID = partId;
        // Below none, some of these cards paid for the part itself: those that reached its bar are what was added,
        // to an empty bar, so that it ends at what the part's own window shows.
        cards.AddedValue = before < 0 ? std::max(after, 0) : count;
        cards.ValueBeforeAdding = std::max(before, 0);
        cards.IsNew = held && (*held)->Value() == _rewardedCards[partId];
        return cards;
    }

    CompositeResource::Amounts _balances;
    CompositeResource::CardCounts _freeCards;
    CompositeResource::CardCounts _rewardedCards;
};

}  // namespace

void RewardWindowConfig::SetChestsData(Bundles chests, Quarn::ChestType chestType, bool showStarPass) {
    _chestRewards = std::move(chests);
    ChestType = chestType;
    _showStarPass = showStarPass;
    // The build reads `ChestType` and `_showStarPass`, so both have to be set by now.
    ReInitValueBeforeAdding();
}

void RewardWindowConfig::SetCurrencyChestData(CurrencyTypes currencyType, int before, int after) {
    ChestRewardUIAdapter chest;
    chest.ChestType = ChestType = Quarn::ChestType::AsIs;
    chest.CurrencyRewards.push_back({{after - before, currencyType}, before});
    RewardedChests = {std::move(chest)};
    InitCoinsValue = currencyType == CurrencyTypes::COINS ? before : BalanceOf(CurrencyTypes::COINS);
}

void RewardWindowConfig::InitValueBeforeAdding(const Bundles& chests) {
    ChestRewardUIAdapter chest;
    chest.ChestType = ChestType;
    chest.StarPass.Activated = _showStarPass;
    Rewind rewind(chests);
    for (const CompositeResource& bundle : chests | std::views::reverse) rewind.TakeBack(bundle, chest);
    RewardedChests = {std::move(chest)};
    InitCoinsValue = rewind.Coins();
}

}  // namespace Quarn::UI
