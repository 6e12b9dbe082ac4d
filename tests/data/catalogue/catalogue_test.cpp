/*
 * Checks how the catalogue's managers turn configuration and progress into answers for the game:
 * part values, card counts, next missions, offers and the star road. The fixture takes a copy of
 * the shipped configuration, puts its own numbers into it and applies it to the parts manager; a
 * test then sets the player's progress and reads what the managers say. A test that changes the
 * locations or the road applies the configuration once more before it looks.
 */
#include "data/catalogue/game_locations_manager.h"
#include "data/catalogue/game_missions_manager.h"
#include "data/catalogue/part_packs_manager.h"
#include "data/catalogue/reward_road_manager.h"
#include "data/catalogue/rover_parts_manager.h"
#include "data/config/game_config.h"
#include "data/config/sub_game_config.h"
#include "data/data_test.h"
#include "data/prefs/player_prefs.h"

using namespace Engine;
using namespace Quarn;
using namespace Quarn::Data;
using namespace std::chrono_literals;
using testing::ElementsAre;
using Property = RoverPartProperties;

namespace {

constexpr char kWheel[] = "part_terra_wheel_basic";
constexpr char kCockpit[] = "part_terra_cockpit_basic";

/// Lays values of its own over the shipped catalogue, so that tuning the game does not move these tests.
class CatalogueTest : public Testing::DataTest {
protected:
    CatalogueTest() {
        config.PartsProgressionPrice = {{"lvl_0", {"cards 1", "", ""}},
                                        {"lvl_1", {"r_coins 10;cards 5", "", ""}},
                                        {"lvl_2", {"r_coins 20;cards 10", "", ""}}};
        config.PartsProgressionPower[kWheel] = {{"lvl_0", 50}, {"lvl_1", 55}, {"lvl_2", 60}};
        config.PartsProgressionAmount[kWheel] = {{"lvl_0", 0}, {"lvl_1", 1}, {"lvl_2", 2}};
        // Only Mass and Power come out of this as listed properties. Capacity, marked 2, reads as
        // 0 in silence, while Health, marked 0, reads as 0 with an error in the log.
        config.PartsProperties[kWheel] = {{"mass", 1},     {"amount", 1}, {"power", 1}, {"Power", 2},
                                          {"capacity", 2}, {"health", 0}, {"luck", 1}};
        config.ExtraPartsConfig[kWheel] = {.Cost = "r_coins 99", .Power = 80.9f, .Capacity = 7};
        config.PartsModifiersConfig[kCockpit] = {
            .Category = RoverPartCategories::Wheel, .Mass = -0.1f, .Increment = 0.01f};
        parts.ApplyGameConfig(config);
    }

    // A second call for the same part overwrites its level and its extra, so one test can step
    // through several states.
    void Own(const std::string& partId, int level, bool extra = false) {
        Progress().ApplyPartsInfo({{.ID = partId, .level = level, .count = 1, .extra = extra}});
    }

    // A copy, so a test may edit it without touching the configuration that the data steps loaded.
    Backend::SubGameConfig config = CoreData::ServerGameConfig();
    RoverPartsManager& parts = RoverPartsManager::Instance();
    GameLocationsManager& locations = GameLocationsManager::Instance();
    const GameMissionsManager& missions = GameMissionsManager::Instance();
};

TEST_F(CatalogueTest, APartHasOnlyTheMarkedPropertiesAndLogsAnyOther) {
    EXPECT_THAT(parts.GetProperties(kWheel, true), ElementsAre(Property::Mass, Property::Power));
    EXPECT_THAT(parts.GetOrderedProperties(parts.GetProperties(kWheel, false)),
                ElementsAre(Property::Power, Property::Mass));
    EXPECT_EQ(parts.GetPropertyValue(kWheel, Property::Power, 1), 55);
    EXPECT_EQ(parts.GetPropertyValue(kWheel, Property::Capacity, 1), 0);

    log.ExpectError("part part_terra_wheel_basic not have property Health;");
    EXPECT_EQ(parts.GetPropertyValue(kWheel, Property::Health, 0), 0);
    log.ExpectError("problem of getting Property Power in part part_terra_wheel_basic");
    EXPECT_EQ(parts.GetPropertyValue(kWheel, Property::Power, 3), 0);
}

TEST_F(CatalogueTest, TheRoverMultipliesALevelsValueButNotTheExtraOfTheLastLevel) {
    Subscription rover = parts.UsePropertyMultiplier(
        [](Property, RoverPartCategories category) { return category == RoverPartCategories::Wheel ? 2.0f : 1.0f; });
    const auto power = [&](int level, bool extra) {
        Own(kWheel, level, extra);
        return parts.GetCurrentPropertyValue(kWheel, Property::Power);
    };
    // Level 2 has power 60, doubled to 120. With the extra the last level gives 80.9 cut to 80,
    // not doubled; at level 1 the extra does not count yet, so 55 becomes 110.
    EXPECT_EQ(power(2, false), 120);
    EXPECT_EQ(power(2, true), 80);
    EXPECT_EQ(power(1, true), 110);
    rover = {};
    EXPECT_EQ(power(1, true), 55);
}

TEST_F(CatalogueTest, AModifierGrowsAwayFromZeroWithEachLevel) {
    Own(kCockpit, 2);
    RoverPartCategories category{};
    // -0.1 and two levels of 0.01 make -0.12: the increment follows the sign of the value.
    EXPECT_FLOAT_EQ(parts.GetCurrentPropertyMultiplierValue(kCockpit, Property::Mass, category), -0.12f);
    EXPECT_EQ(category, RoverPartCategories::Wheel);
    EXPECT_EQ(parts.GetCurrentPropertyMultiplierValue(kCockpit, Property::Power, category), 0);
    double increment = 0;
    EXPECT_THAT(parts.GetAllPropertyMultipliersValues(kCockpit, increment), ElementsAre(testing::FloatEq(-0.12f)));
    EXPECT_EQ(parts.GetCurrentPropertyMultiplierValue("part_ice_cockpit", Property::Friction, category), 0);
}

TEST_F(CatalogueTest, LevelsCountOffCardsAndAddCopies) {
    Own(kWheel, 1);
    Progress().ApplyCardsInfo({{kWheel, 9}});
    // Levels 0 and 1 have used up 1 + 5 of the 9 cards, so 3 are free and 7 of 10 are missing.
    // Three levels take 1 + 5 + 10 = 16 cards, and their amounts 0 + 1 + 2 come on top of one
    // first copy.
    EXPECT_EQ(CardsManager::GetFreeCardsHas(kWheel), 3);
    EXPECT_EQ(CardsManager::GetNeededCardsCount(kWheel, 10), 7);
    EXPECT_EQ(CardsManager::GetFreeCardsHas("part_cave_lamp"), 0);
    EXPECT_EQ(parts.CardsMaxCount(kWheel), 16);
    EXPECT_EQ(parts.PartMaxCount(kWheel), 4);
    EXPECT_EQ(parts.PartMaxCount("pp_crate"), 0);
    EXPECT_THROW(parts.GetLevelPrice(kWheel, 3), std::out_of_range);
}

TEST_F(CatalogueTest, TheConfigurationSortsPlanetsButTheCollectionChainsThem) {
    // Taken by value, because the erase would leave a reference hanging. Adding l1 again puts it
    // at the end of the order.
    const auto first = config.Locations.at("l1");
    config.Locations.erase("l1");
    config.Locations.Add("l1", first);
    ShippedDocuments::LoadCollections([&] { locations.ApplyGameConfig(config); });
    RunFrames(2);
    EXPECT_EQ(locations.GetAllItemsID().back(), "l1");
    EXPECT_EQ(locations.GetGameItemByID("l1").GetPrevLocation(), nullptr);
    EXPECT_EQ(locations.GetExtraDataByMissionID("l1_m8").NextLocationId, "l2");
    EXPECT_FALSE(locations.GetExtraDataByMissionID("l5_m1").HasNextLocation);
}

TEST_F(CatalogueTest, TheNextMissionIsOneThatThePlayerHasUnlocked) {
    // l3_m2 is open but l3_m1 is not, so l2_m8 has nowhere to go and answers with itself, as does
    // the last mission of all. TryGetHasNextMission stays within the planet and does not ask what
    // is unlocked.
    Progress().UnlockMissions({"l1_m2", "l2_m1", "l3_m2"});
    for (const auto& [from, to] : {std::pair{"l1_m1", "l1_m2"},
                                   {"l1_m2", "l1_m2"},
                                   {"l1_m8", "l2_m1"},
                                   {"l2_m8", "l2_m8"},
                                   {"l5_m8", "l5_m8"}}) {
        EXPECT_EQ(locations.GetNextMission(from).ID(), to) << from;
    }
    EXPECT_EQ(missions.GetGameItemByID("l1_m7").TryGetHasNextMission(), "l1_m8");
    EXPECT_EQ(missions.GetGameItemByID("l1_m8").TryGetHasNextMission(), std::nullopt);
}

TEST_F(CatalogueTest, TheSportPackIsOfferedFromTheSecondPlanetUntilAllItsPartsAreOwned) {
    const auto available = [] { return PartPacksManager::Instance().IsAvailable(PartPacksManager::SPEED_PACK); };
    EXPECT_FALSE(available());
    Progress().UnlockMissions({"l2_m1"});
    EXPECT_TRUE(available());
    Progress().UnlockPart({GameConfig::SportPackParts.begin(), GameConfig::SportPackParts.end()});
    EXPECT_FALSE(available());
}

TEST_F(CatalogueTest, TheStarBarStopsAtTheFirstStageThatIsNotFullyClaimed) {
    config.RewardsRoad = config.RewardsRoadPrem = {{5, "r_coins 1"}, {10, "c_cave_lamp 1"}, {20, "r_coins 1"}};
    RewardRoadManager road;
    road.ApplyGameConfig(config);
    // Builds a whole new progress from the profile at each call, so no claim is left over from the
    // one before. The new player has just one mission, so its stars are the total.
    const auto play = [&](int stars, std::vector<int> claimed) {
        Backend::Profile profile = Backend::LocalService::ProfileService();
        profile.company_missions.front().stars = stars;
        profile.opened_stars_rewards = std::move(claimed);
        profile.opened_stars_prem_rewards = {5};
        CoreData::SetBasicUserProgress(std::make_shared<UserProgress>(profile));
        return std::pair(road.BarStage(), road.CurrentRoadStage());
    };
    using Result = std::pair<RewardRoadManager::BarBounds, RewardRoadManager::RoadStage>;
    // The bar's numbers are its two bounds and the places of their stages, -1 standing for the
    // start before the first.
    EXPECT_EQ(play(3, {}), Result({0, 5, -1, 0}, {0, 5}));
    EXPECT_FALSE(road.IsAnyRoverPartClaimed());
    EXPECT_EQ(play(12, {5, 10}), Result({10, 20, 1, 2}, {10, 20}));
    EXPECT_TRUE(road.IsAnyRoverPartClaimed());
    // With 25 stars the road stands at its end in both cases. Once the pass is paid its own claims
    // count too, and there only 5 is claimed, so the bar goes back to the stretch from 5 to 10.
    EXPECT_EQ(play(25, {5, 10, 20}), Result({20, 5, 2, 3}, {20, 20}));
    BoolPlayerPref::Set(BoolPrefKey::PayStarPass, true, false);
    EXPECT_EQ(play(25, {5, 10, 20}), Result({5, 10, 0, 1}, {20, 20}));
}

TEST_F(CatalogueTest, TheStarPassCarriesItsBonusForTwoDaysFromItsFirstShowing) {
    RewardRoadManager& road = RewardRoadManager::Instance();
    Progress().MarkOfferAsShowed(road.OfferInfo().id);
    wallClock += 47h;
    EXPECT_EQ(road.OfferInfo().id, RewardRoadManager::PREM_EXTRA_STRING);
    EXPECT_TRUE(road.ExtraBonusStarPass().Value());
    wallClock += 1h;
    EXPECT_EQ(road.OfferInfo().id, RewardRoadManager::PREM_BASE_STRING);
    EXPECT_FALSE(road.ExtraBonusStarPass().Value());
}

}  // namespace
