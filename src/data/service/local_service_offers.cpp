// The star road, offers, sales, agendas, gift codes and the prize wheel.

#include "data/config/game_config.h"
#include "data/config/sub_game_config.h"
#include "data/id_lists.h"
#include "data/offers/sale_states.h"
#include "data/offers/wheel_data.h"
#include "data/prefs/player_pref_tools.h"
#include "data/prefs/player_prefs.h"
#include "data/progress/core_data.h"
#include "data/reward_windows/reward_window_config.h"
#include "data/rewards/api_extension.h"
#include "data/service/grant.h"
#include "data/tables/all_table_extension.h"
#include "data/tables/table_helper.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"

using namespace Engine;
using namespace Quarn::Data;
using namespace Quarn::IdLists;
using Quarn::APIExtension::ParseAmount;

namespace Quarn::Backend::LocalService {
namespace {

using enum CurrencyTypes;

constexpr char kPartSeparator = '|';

/// A player who wears the wheel's outfit wins another sector instead.
constexpr std::size_t kOutfitSector = 3;
// Both constants are positions in `WheelDatas`, counted from zero. They must follow when sectors
// are inserted or reordered, and the table needs at least ten sectors.
constexpr std::size_t kSectorInsteadOfOutfit = 9;

const Tables::AllTables& DesignTables() {
    return Tables::TableHelper::AllTables();
}

// `claimed` must be a list inside the live profile: only then does the `Transaction` take the mark
// back when the goods cannot be granted. Whether the stage has been reached is for the caller to
// know.
ProfileAndRewardResponse ClaimStage(int stars, const OrderedMap<int, std::string>& road, std::vector<int>& claimed,
                                    Reason reason) {
    const Transaction whole;
    // The mark comes first and doubles as the test for an earlier claim. If `road` has no such
    // stage, or its text is malformed, the exception below undoes the mark.
    if (!AddOnce(claimed, stars)) return Answer({});
    return Grant(PaseToRewards(road.at(stars)), reason);
}

/// Gives one card of each of the `parts`.
ProfileAndRewardResponse GrantOffer(BoolPrefKey paid, Reason reason, const Amounts& amounts, const Ids& parts = {}) {
    // Built before the `Transaction`, as nothing is stored yet.
    Reward reward = CurrencyReward(amounts);
    for (const std::string& id : parts) reward.part_cards.push_back({id, 1});
    const Transaction whole;
    // The paid mark and the goods share one `Transaction`, so a failing grant does not leave an
    // offer marked as paid without its goods.
    BoolPlayerPref::Set(paid, true, true);
    return Grant(std::move(reward), reason);
}

// The order is coins, keycards, crystals. All three are plain ints, so the compiler does not
// notice a swap.
Reward AgendaReward(int coins, int keycards, int crystals) {
    Amounts amounts{{coins, COINS}, {keycards, KEYCARDS}, {crystals, CRYSTALS}};
    // Keeps empty amounts out of the answer: 50 coins, 0 keycards and 2 crystals leave two
    // entries.
    std::erase_if(amounts, [](const auto& amount) { return amount.Price() <= 0; });
    return CurrencyReward(amounts);
}

Reward GoodsOf(const DailySaleItemState& sale) {
    // Parses `Arg1` only when a currency case calls it, so the row of a card sale need not hold an
    // amount there.
    const auto currency = [&](CurrencyTypes type) {
        return CurrencyReward({{ParseAmount(sale.GetTable().Arg1), type}});
    };
    Reward reward;
    switch (sale.GetRewardType()) {
        case Tables::EnumDailyRewardType::coin: return currency(COINS);
        case Tables::EnumDailyRewardType::keycard: return currency(KEYCARDS);
        case Tables::EnumDailyRewardType::crystal: return currency(CRYSTALS);
        case Tables::EnumDailyRewardType::card: reward.part_cards = {{sale.PartId, sale.GetCardCount()}}; break;
    }
    return reward;
}

Reward PrizeOf(const WheelData& sector) {
    Reward reward;
    switch (sector.type) {
        case WheelType::coin: return CurrencyReward({{sector.count, COINS}});
        case WheelType::keycard: return CurrencyReward({{sector.count, KEYCARDS}});
        case WheelType::crystal: return CurrencyReward({{sector.count, CRYSTALS}});
        // The whole count goes to the first id, so a part sector must name at least one. A skin
        // sector gives all its ids and ignores the count.
        case WheelType::part: reward.part_cards = {{sector.ids.front(), sector.count}}; break;
        case WheelType::skin: reward.pilot_skins = sector.ids; break;
        case WheelType::card: break;
    }
    return reward;
}

}  // namespace

ProfileAndRewardResponse ProfileGetStarroadReward(int stars) {
    return ClaimStage(stars, CoreData::ServerGameConfig().RewardsRoad, ProfileService().opened_stars_rewards,
                      Reason::star_normal_reward);
}

ProfileAndRewardResponse ProfileGetStarroadPremReward(int stars) {
    // This road has its own list of claims, so the same number of stars can be claimed once on
    // each road.
    return ClaimStage(stars, CoreData::ServerGameConfig().RewardsRoadPrem, ProfileService().opened_stars_prem_rewards,
                      Reason::star_pass_reward);
}

// Marks the stage without giving its goods; a later `ProfileGetStarroadReward` for it answers
// empty.
void MarkRoadStarDone(int star, bool save) {
    AddOnce(ProfileService().opened_stars_rewards, star);
    if (save) Save();
}

void MarkRoadStarPremDone(int star, bool save) {
    AddOnce(ProfileService().opened_stars_prem_rewards, star);
    if (save) Save();
}

ProfileAndRewardResponse PayStarPass() {
    // The `Arg` columns mean something different in each offer's row: here `Arg` holds the
    // crystals and `Arg2` the coins. Check the order for each offer before copying a call.
    const auto& row = AllTableExtension::GetStartPassProduct(DesignTables());
    return GrantOffer(BoolPrefKey::PayStarPass, Reason::active_star_pass,
                      {{ParseAmount(row.Arg2), COINS}, {ParseAmount(row.Arg), CRYSTALS}});
}

ProfileAndRewardResponse PayFirstPack() {
    const auto& row = AllTableExtension::GetFirstPackProduct(DesignTables());
    return GrantOffer(
        BoolPrefKey::PayFirstPack, Reason::first_pack_reward,
        {{ParseAmount(row.Arg3), COINS}, {ParseAmount(row.Arg), CRYSTALS}, {ParseAmount(row.Arg2), KEYCARDS}});
}

ProfileAndRewardResponse PayNewPeoplePack() {
    const auto& row = AllTableExtension::GetNewPeoplePackProduct(DesignTables());
    // `Arg` is a part id here, not an amount, and that part gets one card.
    return GrantOffer(
        BoolPrefKey::PayNewPeoplePack, Reason::new_people_pack_reward,
        {{ParseAmount(row.Arg4), COINS}, {ParseAmount(row.Arg2), CRYSTALS}, {ParseAmount(row.Arg3), KEYCARDS}},
        {row.Arg});
}

ProfileAndRewardResponse PayProtoPack() {
    const auto& row = AllTableExtension::GetProtoPackProduct(DesignTables());
    // `Arg` lists several parts, so "a|b" gives one card of a and one of b.
    return GrantOffer(BoolPrefKey::PayProtoPack, Reason::proto_pack_reward,
                      {{ParseAmount(row.Arg2), COINS}, {ParseAmount(row.Arg3), CRYSTALS}},
                      SplitNonEmpty(row.Arg, kPartSeparator));
}

ProfileAndRewardResponse ReceiveIAPCurrencyItem(CurrencyTypes type, int count,
                                                std::shared_ptr<UI::RewardWindowConfig>& config) {
    const Transaction whole;
    // Copied before the grant, since the window shows the change: 40 in the wallet and a `count`
    // of 10 show 40 and 50. `config` lies outside the `Transaction` and stays replaced if the
    // grant throws.
    const int before = CreateOrGetCurrency(type).count;
    config = std::make_shared<UI::RewardWindowConfig>();
    config->SetCurrencyChestData(type, before, before + count);
    return Grant(CurrencyReward({{count, type}}), Reason::iap_reward);
}

ProfileAndRewardResponse BuySportPack() {
    // Drawn before the charge, so a pack with nothing left throws while the wallet is untouched.
    const std::optional<SubclassCardInfo> cards = GameConfig::RandomSportPackReward();
    if (!cards) throw std::out_of_range("The sport pack has no card left to give");
    Reward reward;
    reward.part_cards = {*cards};

    const Transaction whole;
    // `Charge` does not save; the price reaches the store together with the cards when `Grant`
    // saves.
    Charge(GameConfig::SportPackCost, Reason::sport_pack_cost);
    return Grant(std::move(reward), Reason::sport_pack_reward);
}

ProfileAndRewardResponse ClaimAdSaleReward(const AdSaleState& state) {
    return Grant(CurrencyReward({state.GetReward()}), Reason::ad_offer_reward);
}

ProfileAndRewardResponse BuyDailySalesProduct(const DailySaleItemState& state, int& cardCount) {
    Reward reward = GoodsOf(state);
    // Must be read before `reward` is moved into `Grant`. It is the number on sale: 5 stays 5 even
    // if the part has room for only 3 and the rest is paid as coins.
    cardCount = reward.part_cards.empty() ? 0 : reward.part_cards.front().count;

    const Transaction whole;
    if (!state.IsFree()) Charge(state.CalculateCost(), Reason::daily_offer_cost);
    return Grant(std::move(reward), Reason::daily_offer_reward);
}

ProfileAndRewardResponse ProfileGetAgendaReward(int agendaID) {
    const auto& agenda = DesignTables().FindTableAgendaById(agendaID);
    return Grant(AgendaReward(agenda.Coins, agenda.Keycard, agenda.Crystals), Reason::agenda_reward);
}

ProfileAndRewardResponse ProfileGetAgendaGift(int agendaRewardID) {
    const auto& gift = DesignTables().FindTableAdgendaRewardItemById(agendaRewardID);
    Reward reward = AgendaReward(gift.Coins, gift.Keycards, gift.Crystals);
    reward.pilot_skins = gift.Skins.Names;
    return Grant(std::move(reward), Reason::agenda_gift);
}

ProfileAndRewardResponse RedeemCustomGift(Reward reward, const std::string& code) {
    const Transaction whole;
    // The mark is put back if the grant throws, so the code is not used up for nothing.
    PlayerPrefTools::MarkGiftCodeUsed(code, true);
    return Grant(std::move(reward), Reason::custom_gift_reward);
}

// Grants the amounts as passed and doubles nothing itself, so the caller passes only the extra
// share.
ProfileAndRewardResponse ProfileAdGetDoubleCurrencies(const Amounts& currencies) {
    return Grant(CurrencyReward(currencies), Reason::ad_double_reward);
}

ProfileAndRewardResponse ProfileGetByteDanceShareReward(const Amounts& currencies) {
    return Grant(CurrencyReward(currencies), Reason::record_share);
}

ProfileAndRewardResponse ProfileGetXmas2023RouletteReward(CurrencyTypes type, int count, int& rewardIndex) {
    const Transaction whole;
    // `count` is already negative, so it is added as it is: -1 takes one bell. Any type other than
    // `XMAS_BELL` is reported as a spin for crystals.
    ModifyCurrency({type, count}, type == XMAS_BELL ? Reason::wheel_reward_by_bell : Reason::wheel_reward_by_crystal,
                   false);
    rewardIndex = GetRandomWheelReward();
    return Grant(PrizeOf(WheelDatas()[static_cast<std::size_t>(rewardIndex)]), Reason::wheel_reward);
}

int GetRandomWheelReward() {
    const std::vector<WheelData>& sectors = WheelDatas();
    // The 1 added lets the last sector's own `max` be drawn: with a `max` of 99, the draws run
    // from 0 to 99. The last sector must therefore hold the highest range.
    int draw = Random().Range(0, sectors.back().probability.max + 1);
    const WheelData& outfit = sectors[kOutfitSector];
    // Wearing the first skin of the outfit is enough to count as having it.
    if (outfit.probability.Contains(draw) && Holds(ProfileService().active_pilot_skin, outfit.ids.front())) {
        // Moves the draw instead of drawing again, so the other sector gains exactly the outfit's
        // chance. If the outfit covered 10 to 14 and the other began at 60, a draw of 12 would
        // become 60.
        draw = sectors[kSectorInsteadOfOutfit].probability.min;
    }
    const auto won =
        std::ranges::find_if(sectors, [draw](const WheelData& sector) { return sector.probability.Contains(draw); });
    // A draw that falls in a gap between the ranges wins the first sector, so the result is a
    // valid index.
    return won == sectors.end() ? 0 : static_cast<int>(won - sectors.begin());
}

ProfileAndRewardResponse ProfileGetXmasBellReward(int count, ApplyBuyBellsType type) {
    const Reward bells = CurrencyReward({{count, XMAS_BELL}});
    const Transaction whole;
    // Only the pack bought for crystals is charged. The other two differ just in the reason that
    // is reported.
    switch (type) {
        case ApplyBuyBellsType::Cry:
            Charge(kBellPackPrice, Reason::bell_pack_reward_crystal);
            return Grant(bells, Reason::bell_pack_reward_crystal);
        case ApplyBuyBellsType::Free: return Grant(bells, Reason::bell_pack_reward_free);
        case ApplyBuyBellsType::Ad: return Grant(bells, Reason::bell_pack_reward_ad);
    }
    // Reached only by a value outside the enumeration; nothing has been changed by then.
    return Answer({});
}

}  // namespace Quarn::Backend::LocalService
