/*
 * Calls the local profile service the way the game does and checks what a player ends up with:
 * rewards parsed from text, pack draws, offers, sales, the wheel and prices. Two records of money
 * matter throughout: `Wallet` reads the count kept in the service's profile, while the fixture's
 * `Balance` reads the live figure. `Restart` stands before checks of results that have to be
 * stored and not just held in memory. Many expected amounts come from the loaded tables, so a
 * change of the design data moves both sides together.
 */
#include <set>

#include "data/catalogue/rover_parts_manager.h"
#include "data/config/game_config.h"
#include "data/offers/sale_states.h"
#include "data/offers/wheel_data.h"
#include "data/prefs/player_pref_tools.h"
#include "data/profile/profile_json.h"
#include "data/progress/server_config.h"
#include "data/progress_test.h"
#include "data/tables/all_table_extension.h"
#include "data/tables/table_helper.h"

using namespace Quarn;
using namespace Quarn::Backend;
using namespace Quarn::Backend::LocalService;
using namespace Testing;
using enum CurrencyTypes;
using Quarn::Data::RoverPartsManager;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

constexpr char kWheel[] = "part_terra_wheel_basic";

class LocalServiceTest : public ProgressTest {
protected:
    // The count in the service's profile. It can differ from `Balance`, for instance after
    // `UseCheckpoint`, which leaves the live figure for the caller to lower.
    static int Wallet(CurrencyTypes type) { return CreateOrGetCurrency(type).count; }
    static SubGameConfig& Config() { return *Data::CoreData::BasicServerConfig().ServerGameConfig; }
    static const Tables::AllTables& Design() { return Tables::TableHelper::AllTables(); }
    static SubclassCardInfo OpenBox(const std::string& pack) {
        return ProfileGetPartPacksReward({pack}, true).Rewards().at(0).part_cards.at(0);
    }
};

// Entries are split at dashes, and the empty one inside `--` is skipped. `c_wheel 2` becomes two
// cards of `part_wheel`, and the two `cards` entries add up to 3 + 1 = 4. `co_wheel 9` and `what`
// leave no trace, so unknown entries are dropped, while a bad amount of a known one throws.
TEST_F(LocalServiceTest, ReadsARewardText) {
    const Reward reward =
        PaseToRewards("r_coins 10--c_wheel 2-co_wheel 9-m_l2_m1-ps_a_helm-pp_part_pack_x-cards 3-cards 1-what");
    EXPECT_EQ(reward,
              (Reward{"", {"l2_m1"}, {{COINS, 10}}, 4, 0, {"a_helm"}, {"part_pack_x"}, {}, {{"part_wheel", 2}}}));
    // Without an amount, and with amounts of one thing that no int can hold once they are added up.
    for (const char* text : {"r_coins", "r_coins ten", "c_wheel", "cards 2147483647-cards 1",
                             "r_coins 2000000000-r_COINS 2000000000", "c_wheel -2147483648-c_wheel -1"}) {
        // `r_coins` and `r_COINS` name one currency, so the sum of 4,000,000,000 is what must be
        // refused; either amount alone would fit an int.
        EXPECT_THROW(PaseToRewards(text), std::invalid_argument) << text;
    }
}

TEST_F(LocalServiceTest, MergesARewardAndPaysCoinsForTheCardsThatDoNotFit) {
    // Leaves room for three cards. The text below brings 4 + 1 = 5, so 3 are accepted and 2 are
    // paid out as coins.
    Progress().SetPartCard(kWheel, GetMaxCardCount(kWheel) - 3);
    const int coinsBefore = Wallet(COINS);
    const int coins = 11 + RoverPartsManager::Instance().GetCompensationOverParts(RarityType::Common, 2).Price();

    const Reward reward = GiveReward("c_terra_wheel_basic 4-r_coins 10-c_terra_wheel_basic 1-r_coins 1");
    EXPECT_THAT(reward.part_cards, ElementsAre(SubclassCardInfo{kWheel, 3}));
    EXPECT_THAT(reward.part_cards_over, ElementsAre(SubclassCardInfo{kWheel, 2}));
    EXPECT_THAT(reward.currencies, ElementsAre(SubclassCurrency(COINS, coins)));
    EXPECT_EQ(GetRemainCount(kWheel), 0);
    EXPECT_EQ(Wallet(COINS), coinsBefore + coins);
    EXPECT_EQ(Balance(COINS), coinsBefore + coins);

    GiveReward("c_cave_lamp 0");
    EXPECT_FALSE(HasPartData("part_cave_lamp") || Progress().IsRoverPartOwn("part_cave_lamp"));
}

TEST_F(LocalServiceTest, AnOperationThatFailsHalfwayChangesNothing) {
    Progress().SetCurrency({100, KEYCARDS});
    // The coins and the card are valid and stand before the unknown helm, so an operation that
    // paid out entry by entry would have changed the profile before it failed.
    Config().RewardsRoad[1] = "r_coins 5-c_terra_wheel_basic 1-ps_gone_helm";
    Config().Missions.at("l1_m1").ThreeStarsReward = "r_coins many";
    const std::string before = StoredText();

    const std::function<void()> failures[] = {
        [] { Progress().GetStarroadReward(1); },
        [] { Progress().FinishCompanyMission("l1_m1", {100}, {5, COINS}, {1, 1}); },
        [] { Progress().GetPartPacksReward({"part_pack_basic", "part_pack_gone"}, false); },
        [] { Progress().ChangeCompanyMission("gone"); },
        [] { Progress().UnlockMissions({"l1_m2", "gone"}); },
        [] { Progress().SetPartCards({{kWheel, 50}, {"gone", 1}}); },
        [] { RedeemCustomGift(PaseToRewards("r_coins 5-c_gone 1"), "CODE"); },
        [] { ProfileGetAgendaReward(99999); },
        [] { ProfileGetAgendaGift(99999); },
    };
    for (const auto& fail : failures) {
        SCOPED_TRACE(&fail - failures);
        EXPECT_ANY_THROW(fail());
        // The memory and the stored text are compared with one snapshot after each case, so a
        // change left behind is traced to the case that made it.
        EXPECT_EQ(ProfileJson::Write(ProfileService()), before);
        EXPECT_EQ(StoredText(), before);
    }
    // These marks are read through `PlayerPrefTools`, apart from the profile text. One set too
    // early would cost the player the reward on a later try.
    EXPECT_FALSE(PlayerPrefTools::MissionFirstWinRewardGetDone("l1_m1"));
    EXPECT_FALSE(PlayerPrefTools::GiftCodeIsUsed("code"));
    EXPECT_FALSE(Progress().IsStarResourceGiven(1, false));
    EXPECT_EQ(Progress().ActiveCompanyMissionID().Value(), "l1_m1");
    EXPECT_EQ(Balance(KEYCARDS), 100);
}

TEST_F(LocalServiceTest, AWinGivesItsRewardsOnceAndKeepsTheRecords) {
    Config().Missions.at("l1_m1").FirstWinReward = "r_coins 100";
    Config().Missions.at("l1_m1").ThreeStarsReward = "r_coins 50;r_keycards 1";
    const int coinsBefore = Wallet(COINS);

    const auto first = ProfileFinishCompanyMission("l1_m1", {4200}, {{7, COINS}, {2, COINS}}, {10, 5}).Rewards().at(0);
    EXPECT_THAT(first.currencies, ElementsAre(SubclassCurrency(COINS, 150), SubclassCurrency(KEYCARDS, 1)));
    EXPECT_EQ(first.stars, 3);
    // The 7 + 2 coins picked up on the way reach the wallet without being listed in the answer:
    // 150 + 9 = 159.
    EXPECT_EQ(Wallet(COINS), coinsBefore + 159);
    EXPECT_TRUE(HasMissionProgress("l1_m2"));

    Restart();
    EXPECT_THAT(ProfileFinishCompanyMission("l1_m1", {4200}, {}, {8, 7}).Rewards().at(0).currencies, IsEmpty());
    ProfileFinishCompanyMission("l1_m1", {4100}, {}, {1, 1});
    const SubclassMissionProgress& mission = *TryGetMissionProgress("l1_m1");
    // Three wins leave two times, because the repeated 4200 is not entered twice.
    EXPECT_THAT(mission.best_times, ElementsAre(4200, 4100));
    // The record keeps the larger value of each coordinate on its own, times 100: 10 from (10, 5)
    // and 7 from (8, 7) give 1000 and 700.
    EXPECT_EQ(mission.record_position, (SubclassPosition{1000, 700}));
    EXPECT_EQ(mission.total_time, 12500);
    EXPECT_EQ(mission.total_mileage, 1900);
    EXPECT_EQ(mission.total_coins, 7);
}

TEST_F(LocalServiceTest, ReportsEachChangeOfABalance) {
    ModifyCurrency({CRYSTALS, -4}, Reason::exchanged_coin_cost, false);
    ModifyCurrency({XMAS_BELL, 9}, Reason::wheel_reward, false);
    // A change of zero sends no event, as each `ElementsAre` below admits exactly one, but the
    // balance is still reported as a property.
    ModifyCurrency({COINS, 0}, Reason::unknown, false);

    const SdkReports& reports = *outlets.reports;
    EXPECT_THAT(
        reports.EventsNamed("resources_consume"),
        ElementsAre(HasSubstr(R"({"resources_type":"crystals","resources_change":4,"reason":"exchanged_coin_cost"})")));
    EXPECT_THAT(reports.EventsNamed("resources_get"), ElementsAre(HasSubstr(R"("xmas_bell","resources_change":9)")));
    EXPECT_THAT(reports.properties, testing::IsSupersetOf({R"({"cur_player_diamond":-4})", R"({"cur_player_bell":9})",
                                                           R"({"cur_player_coin":0})"}));
}

TEST_F(LocalServiceTest, APackFirstGivesANewPartOfItsOwnAndFallsBackWhenItHasNone) {
    const Ids sand = Design().FindTablePartPackByName("part_pack_sand").Parts;
    const SubclassCardInfo first = OpenBox("part_pack_sand");
    EXPECT_THAT(sand, testing::Contains(first.ID));
    EXPECT_EQ(first.count, 1);

    // With the pack's own parts unlocked beforehand, the box has nothing new of its own to give
    // and draws a Terra part.
    UnlockParts(Design().FindTablePartPackByName("part_pack_cave").Parts, false);
    const std::size_t owned = ProfileService().rover_parts.size();
    EXPECT_THAT(OpenBox("part_pack_cave").ID, testing::StartsWith("part_terra_"));
    EXPECT_EQ(ProfileService().rover_parts.size(), owned + 1);
}

TEST_F(LocalServiceTest, BoxesDrawEveryPartOfThePlanetsReachedAndNoOther) {
    std::set<std::string> expected;
    for (const auto* part : RoverPartsManager::Instance().GetAllPartsByBiome(BiomeType::Terra)) {
        if (!RoverPartsManager::IsPackage(*part)) expected.insert(part->ID());
    }
    std::set<std::string> drawn;
    // The parentheses make 300 copies of one name. The draw is random, so the number has to be
    // large enough for each part to turn up.
    const auto answer = ProfileGetPartPacksReward(Ids(300, "part_pack_basic"), true);
    for (const Reward& reward : answer.Rewards()) {
        const auto& [id, accepted] = reward.part_cards.at(0);
        const int cards = accepted + reward.part_cards_over.at(0).count;
        const auto& odds = GameConfig::GetCardProb(RoverPartsManager::Instance().GetGameItemByID(id).Rarity());
        // A part that is new to the player comes as a single card, so the range of its rarity is
        // checked from the second draw on.
        if (!drawn.insert(id).second) {
            EXPECT_THAT(cards, AllOf(testing::Ge(odds.MinCount), testing::Le(odds.MaxCount))) << id;
        }
    }
    EXPECT_EQ(drawn, expected);
}

TEST_F(LocalServiceTest, APackWithNothingToDrawChargesNothing) {
    Progress().SetCurrency({100, KEYCARDS});
    // Without missions no planet counts as reached, which leaves nothing to draw. The keycards
    // must not be gone when the draw fails.
    ProfileService().company_missions.clear();
    EXPECT_THROW(Progress().GetPartPacksReward({"part_pack_basic"}, false), std::out_of_range);
    EXPECT_EQ(Wallet(KEYCARDS), 100);
    EXPECT_EQ(Balance(KEYCARDS), 100);
    EXPECT_THAT(outlets.reports->EventsNamed("resources_consume"), IsEmpty());
}

TEST_F(LocalServiceTest, OffersGiveTheGoodsOfTheirRowsAndAreMarked) {
    const auto of = [](CurrencyTypes type, const std::string& amount) {
        return SubclassCurrency(type, std::stoi(amount));
    };
    const auto& pass = AllTableExtension::GetStartPassProduct(Design());
    EXPECT_THAT(PayStarPass().Rewards().at(0).currencies, ElementsAre(of(COINS, pass.Arg2), of(CRYSTALS, pass.Arg)));
    const auto& first = AllTableExtension::GetFirstPackProduct(Design());
    EXPECT_THAT(PayFirstPack().Rewards().at(0).currencies,
                ElementsAre(of(COINS, first.Arg3), of(CRYSTALS, first.Arg), of(KEYCARDS, first.Arg2)));
    // `Arg` is the ID of a part in this row, so the currencies sit one column further on than in
    // the first pack.
    const auto& starter = AllTableExtension::GetNewPeoplePackProduct(Design());
    EXPECT_THAT(PayNewPeoplePack().Rewards().at(0).currencies,
                ElementsAre(of(COINS, starter.Arg4), of(CRYSTALS, starter.Arg2), of(KEYCARDS, starter.Arg3)));
    EXPECT_TRUE(HasPartData(starter.Arg));
    EXPECT_TRUE(GameConfig::ProtoPackIsValid());
    const auto protoCards = PayProtoPack().Rewards().at(0).part_cards;
    // The column lists its entries split by bars: `a|b|c` has two bars and gives three cards.
    EXPECT_EQ(std::ssize(protoCards),
              std::ranges::count(AllTableExtension::GetProtoPackProduct(Design()).Arg, '|') + 1);

    Restart();
    EXPECT_TRUE(Progress().HasStarPass());
    EXPECT_FALSE(GameConfig::FirstPackIsValid() || GameConfig::NewPeoplePackIsValid() ||
                 GameConfig::ProtoPackIsValid());
}

TEST_F(LocalServiceTest, AgendaTasksAndGiftsPayWhatTheirRowsHold) {
    const Tables::TableAgenda& task = Design().FindTableAgendaByName("l1_m1_intact");
    // The checks below expect crystals and no other currency, so a changed row stops the test here
    // with a plain cause.
    ASSERT_GT(task.Crystals, 0);
    ASSERT_EQ(task.Coins + task.Keycard, 0);
    const int crystals = Wallet(CRYSTALS);
    EXPECT_THAT(ProfileGetAgendaReward(task.Id).Rewards().at(0).currencies,
                ElementsAre(SubclassCurrency(CRYSTALS, task.Crystals)));

    const Tables::TableAdgendaRewardItem& outfit = Design().FindTableAdgendaRewardItemByName("outfit_nomad");
    ASSERT_FALSE(outfit.Skins.Names.empty());
    const Reward gift = ProfileGetAgendaGift(outfit.Id).Rewards().at(0);
    EXPECT_THAT(gift.currencies, IsEmpty());
    EXPECT_EQ(gift.pilot_skins, outfit.Skins.Names);

    // Both values are copied before the restart, so nothing after it reads table rows through
    // references taken in the earlier run.
    const int paid = task.Crystals;
    const std::vector<std::string> skins = outfit.Skins.Names;
    Restart();
    EXPECT_EQ(Wallet(CRYSTALS), crystals + paid);
    for (const std::string& skin : skins) EXPECT_THAT(ProfileService().available_pilot_skins, testing::Contains(skin));
}

TEST_F(LocalServiceTest, TheSportPackFillsItsPartsExactlyAndThenRefuses) {
    // Far more than the loop can spend, which is at most 200 draws × 200 crystals = 40,000. The
    // refusal at the end therefore does not come from a lack of crystals.
    Progress().SetCurrency({1'000'000, CRYSTALS});
    int draws = 0;
    for (; !GameConfig::SportPackAllClear() && draws < 200; ++draws) {
        const auto answer = BuySportPack();
        const Reward& reward = answer.Rewards().at(0);
        EXPECT_EQ(reward.part_cards_over.at(0).count, 0);
        // Ownership has to be asked before the answer is applied below, since applying it makes
        // the part owned.
        if (!Progress().IsRoverPartOwn(reward.part_cards.at(0).ID)) {
            EXPECT_EQ(reward.part_cards.at(0).count, 1);
        }
        Progress().ApplyProfileAndResponseReward(answer, true);
    }
    EXPECT_THROW(BuySportPack(), std::out_of_range);
    EXPECT_EQ(Wallet(CRYSTALS), 1'000'000 - 200 * draws);
}

TEST_F(LocalServiceTest, ADailySaleOfCardsSellsOnlyThoseThatFit) {
    const auto& sales = Design().dailySales.Data;
    const auto row = std::ranges::find_if(sales, [](const auto& sale) { return sale.SaleItemRow()->Arg1 == "Common"; });
    ASSERT_NE(row, sales.end());
    // Ten cards are on offer but three fit, so the buyer pays for 3 and the leftover 7 must cost
    // nothing.
    const DailySaleItemState sale{row->SaleItemRow()->Id, kWheel, 10, row->CostRow()->Id, 0, false};
    Progress().SetPartCard(kWheel, GetMaxCardCount(kWheel) - 3);
    const CurrencyTypes currency = sale.CalculateCost().CurrencyType();
    Progress().SetCurrency({1000, currency});

    int cards = 0;
    BuyDailySalesProduct(sale, cards);
    EXPECT_EQ(cards, 3);
    EXPECT_EQ(Wallet(currency), 1000 - 3 * row->CostRow()->CommonPrice);
    EXPECT_TRUE(sale.IsLockedBuy());
}

TEST_F(LocalServiceTest, TheWheelReachesEverySectorButTheOutfitThatIsWorn) {
    const auto spinOften = [] {
        std::set<int> sectors;
        // So many spins make a missed sector very unlikely: one with a chance of 1 % would be
        // absent with a probability of about e^-50.
        for (int spin = 0; spin < 5000; ++spin) sectors.insert(GetRandomWheelReward());
        return sectors;
    };
    std::set<int> sectors = spinOften();
    EXPECT_EQ(sectors.size(), WheelDatas().size());

    ProfileChangePilotSkin({{SkinPartClothes::Helm, "pilot_skin_snowmen_helm"}});
    // Sector 3 holds the helm that is now worn, so it must drop out while the others stay
    // reachable.
    sectors.erase(3);
    EXPECT_EQ(spinOften(), sectors);
}

TEST_F(LocalServiceTest, PricesOutliveARestart) {
    Progress().SetCurrency({100, CRYSTALS});
    Progress().UseCheckpoint();
    EXPECT_EQ(Balance(CRYSTALS), 100) << "the live balance is the caller's to lower";
    CrystalRefuelEnergy();
    ProfileGetXmasBellReward(60, ApplyBuyBellsType::Cry);
    ProfileGetXmasBellReward(30, ApplyBuyBellsType::Free);
    Restart();
    // The three purchases cost 3, 6 and 15 crystals, 24 together, which leaves 76. The 30 free
    // bells cost none.
    EXPECT_EQ(Balance(CRYSTALS), 100 - 3 - 6 - 15);

    int sector = 0;
    ProfileGetXmas2023RouletteReward(XMAS_BELL, -30, sector);
    Restart();
    // 60 bought and 30 free bells, less the 30 that the roulette takes.
    EXPECT_EQ(Balance(XMAS_BELL), 60);
}

}  // namespace
