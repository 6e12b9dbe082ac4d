/*
 * Checks how reward bundles are read from text or from a service reward, combined, compared and
 * given to the player. The marker before an id decides what an entry is, and ToString shows what
 * was understood, in a fixed order whatever the order of the text. Giving a bundle changes the
 * live progress and the currencies, and a bundle can be given only once. The last tests cover the
 * simpler reader for mission rewards and the count of part copies by level.
 */
#include "data/rewards/composite_resource.h"

#include "data/catalogue/skins_manager.h"
#include "data/config/sub_game_config.h"
#include "data/currency/currency_manager.h"
#include "data/data_test.h"
#include "data/rewards/api_extension.h"
#include "engine/base/json_reader.h"

using namespace Quarn;
using Data::CompositeResource;
using GameCurrency::CurrencyItem;
using testing::ElementsAre;

namespace {

using RewardTest = Testing::DataTest;

TEST_F(RewardTest, ReadsTheDesignersText) {
    // Each case pairs a text with what ToString writes back and the expected complaint. Entries
    // without a known marker, such as coins 4, and entries with too many words are dropped
    // silently. When a currency or the cards are named twice the last amount wins: 10 and then 20
    // coins give 20.
    const struct {
        const char* text;
        const char* written;
        const char* complaint = "";
    } cases[] = {
        {"stars 2;r_coins 150; c_cave_lamp 3;m_l2_m1;cards 5", "COINS 150;part_cave_lamp 3;l2_m1 ;cards 5;stars 2"},
        {"ps_pilot_skin_miner_helm;pp_part_pack_ice 4", "pilot_skin_miner_helm ;part_pack_ice "},
        {"  ;  ; coins 4;r_coins 1 2", ""},
        {"R_Xmas_Bell -5", "XMAS_BELL -5"},
        {"r_coins 10;r_coins 20;cards 2;CARDS 7", "COINS 20;cards 7"},
        {"r_coins;r_crystals 1", "CRYSTALS 1", "Missing reward amount value for r_coins"},
        {"r_coins 10-20", "", "Invalid reward amount (10-20) value for r_coins"},
    };
    for (const auto& test : cases) {
        std::string complaint;
        // A missing amount or a range goes to the callback and costs only its own entry; the
        // crystals beside it are still read.
        const auto bundle = CompositeResource::Parse(test.text, [&](const std::string& text) { complaint += text; });
        EXPECT_EQ(bundle.ToString(), test.written) << test.text;
        EXPECT_EQ(complaint, test.complaint) << test.text;
    }
    // Unknown ids and amounts that are not numbers throw instead of being dropped.
    for (const char* text : {"c_nothing 1", "co_nothing 1", "m_l9_m9", "ps_hat", "pp_bag", "r_coins x", "cards 1-2"}) {
        EXPECT_ANY_THROW(CompositeResource::Parse(text)) << text;
    }
}

TEST_F(RewardTest, AMarkerCountsOnlyAtTheStartOfAKey) {
    using Data::DataItem::RoverPilotSkinDataItem;
    // The skin has to be in the catalogue before the text may name it. Its id contains c_, the
    // marker for part cards, in the middle.
    Data::SkinsManager::Instance().AddGameItem(
        RoverPilotSkinDataItem(Engine::JsonReader::Parse(R"({"ID": "basic_foam_helm"})", "skin")));
    const auto bundle = CompositeResource::Parse("ps_basic_foam_helm;co_terra_frame_beam 2");
    EXPECT_THAT(bundle.PilotSkins(), ElementsAre("basic_foam_helm"));
    EXPECT_TRUE(bundle.RoverPartCards().empty());
    EXPECT_EQ(bundle.RoverPartCardsOver().at("part_terra_frame_beam"), 2);
}

TEST_F(RewardTest, AddsMultipliesAndComparesByContents) {
    const auto bundle = CompositeResource::Parse("r_coins 10;c_cave_lamp 1;m_l2_m1");
    // The expected sum is written in another order and given an ID, so neither may matter to
    // equality or the hash. The mission named by both bundles counts once.
    auto same = CompositeResource::Parse("m_l2_m1;r_crystals 1;c_cave_lamp 2;r_coins 20");
    same.SetID("chest");
    const auto sum = bundle + bundle + CompositeResource::Parse("r_crystals 1");
    EXPECT_EQ(sum, same);
    EXPECT_EQ(sum.GetHashCode(), same.GetHashCode());
    EXPECT_NE(sum, bundle);
    // Multiplying scales the amounts and leaves the mission out.
    EXPECT_EQ((bundle * 3).ToString(), "COINS 30;part_cave_lamp 3");
    EXPECT_TRUE((bundle * 0).IsEmpty());
    EXPECT_EQ(bundle.Location(), "l2");
}

TEST_F(RewardTest, MergesWhatAServiceRewardNamesTwice) {
    Backend::Reward reward;
    // Unlike repeated entries in a text, these add up, whatever their case: 10 and 5 coins make
    // 15. The unknown acorns are skipped.
    reward.currencies = {{"coins", 10}, {"acorns", 1}, {"Coins", 5}};
    reward.part_cards = {{"part_cave_lamp", 1}, {"part_cave_lamp", 2}};
    EXPECT_EQ(CompositeResource::Parse(reward).ToString(), "COINS 15;part_cave_lamp 3");
}

TEST_F(RewardTest, IsGivenOnce) {
    auto bundle =
        CompositeResource::Parse("r_coins 10;c_cave_lamp 3;co_sand_damper 2;m_l2_m4;ps_pilot_skin_miner_helm");
    bundle.Give(false);
    EXPECT_ANY_THROW(bundle.Give(false));

    const auto& coins = GameCurrency::CurrencyManager::GetCurrency(CurrencyTypes::COINS);
    // The balance has the coins at once, while the value shown by the bar still lags by those 10.
    EXPECT_EQ(coins.Balance().Value() - coins.BarBalanceItem().Price(), 10);
    EXPECT_EQ(Progress().CardCount("part_cave_lamp"), 3);
    EXPECT_TRUE(Progress().IsRoverPartOwn("part_cave_lamp"));
    // Cards marked co_ do not unlock their part, as the c_ cards above do.
    EXPECT_FALSE(Progress().IsRoverPartOwn("part_sand_damper"));
    // The reward names l2_m4, but what opens is the first mission of l2.
    EXPECT_THAT(Progress().CompanyMissions().Value().Keys(), ElementsAre("l1_m1", "l2_m1"));
    EXPECT_THAT(Progress().AvailablePilotSkins().Value(), testing::Contains("pilot_skin_miner_helm"));
}

TEST_F(RewardTest, TheServiceReadsOnlyThreeCurrenciesFromAMissionsReward) {
    // Stars and bells are ignored, keycards without an amount are skipped, and a word after the
    // amount does no harm. The result keeps the order of the text.
    EXPECT_THAT(APIExtension::StringToCurrencies("r_crystals 5;stars 3;r_keycards;r_xmas_bell 1;r_coins 100 more"),
                ElementsAre(CurrencyItem(5, CurrencyTypes::CRYSTALS), CurrencyItem(100, CurrencyTypes::COINS)));
    EXPECT_ANY_THROW(APIExtension::StringToCurrencies("r_coins  5"));
}

TEST_F(RewardTest, CopiesAddUpToTheLevelReached) {
    Backend::SubGameConfig config;
    // One copy comes with the part, one more at level 2 and two more at level 10, so level 9 still
    // has 2 and level 10 has 4. The numbers in the keys must be compared as numbers, since lvl_10
    // sorts before lvl_2 as text.
    config.PartsConfig["part"].Amount = 1;
    config.PartsProgressionAmount["part"] = {{"lvl_2", 1}, {"lvl_10", 2}};
    for (const auto& [level, copies] : {std::pair{1, 1}, {2, 2}, {9, 2}, {10, 4}}) {
        EXPECT_EQ(APIExtension::CalculatePartAmount(config, "part", level), copies) << level;
    }
}

}  // namespace
