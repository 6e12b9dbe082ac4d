/*
 * Checks the rules of a player's progress one by one: ghosts, missions, the rover's construction,
 * hints, cards, star road stages and timers. A test changes the state through the live progress or
 * LocalService and then reads the live side, the stored profile or both. Where a rule must outlast
 * the session, Restart loads the progress again and renews the outlets, so ghost results are read
 * from the new recorder log. Expected numbers are mostly derived from the catalogue, so they
 * follow changes in the tables.
 */
#include "data/catalogue/reward_road_manager.h"
#include "data/catalogue/rover_parts_manager.h"
#include "data/config/game_config.h"
#include "data/progress/user_profile.h"
#include "data/progress_test.h"

using namespace std::chrono_literals;
using namespace Quarn;
using namespace Quarn::Backend;
using namespace Quarn::Data;
using namespace Testing;
using enum CurrencyTypes;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr char kWheel[] = "part_terra_wheel_basic";

class UserProgressTest : public ProgressTest {
protected:
    // Looks the mission up on each call, so it stays right after a restart or a change of mission.
    static const ProfileItems::UserMission& Mission() { return *Progress().CurrentMission(); }
    /// Both tell whether the run became the ghost.
    bool LeaveAt(float x, int coins = 0) {
        Progress().ExitFromCompanyMission("l1_m1", {100}, {coins, COINS}, {x, 2});
        // The last entry belongs to this attempt only because the exit ends the recording; the log
        // must not be empty here.
        return outlets.ghosts->kept.back();
    }
    bool WinIn(int time) {
        WinMission("l1_m1", time);
        return outlets.ghosts->kept.back();
    }
};

TEST_F(UserProgressTest, TheFarthestAttemptKeepsTheGhostAlsoAfterARestart) {
    // Half a unit without coins does not count as an attempt and leaves no position behind. The
    // same distance with 3 coins does.
    EXPECT_FALSE(LeaveAt(0.5f));
    EXPECT_THAT(Mission().LastMileagePositions, IsEmpty());
    EXPECT_TRUE(LeaveAt(0.5f, 3));
    EXPECT_TRUE(LeaveAt(118.5f));

    Restart();
    EXPECT_EQ(Mission().BestMileagePosition, Engine::Vec2(118.5f, 2));
    EXPECT_EQ(Mission().TotalCoins, 3);
    // Reaching the stored best of 118.5 again is not enough; the ghost changes only for a greater
    // distance, such as 120.
    EXPECT_FALSE(LeaveAt(118.5f));
    EXPECT_FALSE(LeaveAt(30));
    EXPECT_TRUE(LeaveAt(120));
}

TEST_F(UserProgressTest, OnlyANewBestTimeReplacesTheGhostOfACompletedMission) {
    // The first win has no earlier time to beat and does not keep the recording. The second only
    // equals 4200, and 4100 is the first improvement.
    EXPECT_FALSE(WinIn(4200));
    EXPECT_FALSE(WinIn(4200));
    EXPECT_TRUE(WinIn(4100));
    // WinMission finishes at 200, so 500 is farther, but distance no longer counts once the
    // mission is completed.
    EXPECT_FALSE(LeaveAt(500));
    // The repeated 4200 is not listed again, and a new best goes to the end.
    EXPECT_THAT(Mission().BestTimes, ElementsAre(4200, 4100));
    EXPECT_TRUE(WinIn(4000));
}

TEST_F(UserProgressTest, ChoosingAMissionUnloadsTheCargoAndClearsItsBadge) {
    EXPECT_FALSE(Progress().GlobalMissionsNotifier().HasNew());
    // The win opens l1_m2, which raises the badge of l1 and leaves that of l2 alone.
    WinMission("l1_m1");
    EXPECT_TRUE(Progress().BiomNotifiers().at("l1")->HasNew());
    EXPECT_FALSE(Progress().BiomNotifiers().at("l2")->HasNew());
    EXPECT_EQ(Progress().GetNextMission(), "l1_m2");

    // The two pp_ items are the cargo. They are saved with the rover and must be gone once another
    // mission is chosen, while the cockpit and the wheel stay.
    StoredRover rover{{"part_terra_cockpit_basic", "k", {}, 0},
                      {"pp_crate", "a", {}, 0},
                      {kWheel, "b", {1, 2}, 90},
                      {"pp_bomb", "c", {}, 0}};
    Progress().SaveCompanyRoverConstruction(rover);
    Progress().ChangeCompanyMission("l1_m2");
    // The first pass checks the live progress, the second what was loaded after a restart.
    for (int start = 0; start < 2; ++start, Restart()) {
        EXPECT_EQ(Mission().ID, "l1_m2");
        EXPECT_THAT(Progress().Garage_1(), ElementsAre(rover[0], rover[2]));
        EXPECT_FALSE(Progress().GlobalMissionsNotifier().HasNew());
        EXPECT_EQ(Progress().HintsNotifier().TargetsCount(), 1);
    }
}

TEST_F(UserProgressTest, AConstructionIsStoredWhenAnythingInItDiffers) {
    const StoredRover rover = Progress().Garage_1();
    // A probe: a call of the service would put the rover back.
    LocalService::ProfileService().garage_1.clear();
    // This is the construction the live progress already holds, so nothing is written and the
    // cleared list stays empty.
    Progress().SaveCompanyRoverConstruction(rover);
    EXPECT_THAT(LocalService::ProfileService().garage_1, IsEmpty());

    using Change = std::function<void(SubclassRoverModelElement&)>;
    // Each change touches a single field, so a comparison that overlooked one of them would skip
    // the save.
    for (const Change& change : std::initializer_list<Change>{
             [](auto& part) { part.ID = "part_terra_frame_beam"; }, [](auto& part) { part.name += "_b"; },
             [](auto& part) { part.position.x += 1; }, [](auto& part) { part.position.y -= 1; },
             [](auto& part) { part.rotation = 90; }}) {
        StoredRover changed = Progress().Garage_1();
        change(changed.back());
        Progress().SaveCompanyRoverConstruction(changed);
        EXPECT_EQ(LocalService::ProfileService().garage_1, changed);
    }
}

TEST_F(UserProgressTest, KeycardsOpenTheBoxHintWhenTheyChangeAndNotWhenTheyLoad) {
    // Written to the stored profile only; the live progress learns of it by loading.
    LocalService::SetCurrency({7, KEYCARDS});
    Restart();
    const auto shop = GameCurrency::CurrencyManager::GetCurrency(KEYCARDS).OnValueChanged.Subscribe([](int) {});
    // The 7 that were loaded exceed the 6 that open the hint below, so the amount alone does not
    // open it: it has to arrive as a change.
    Progress().SetCurrency({5, KEYCARDS});
    EXPECT_THAT(Progress().OpenedHints().Value(), IsEmpty());
    Progress().SetCurrency({6, KEYCARDS});
    EXPECT_THAT(Progress().OpenedHints().Value(), ElementsAre("hint_box"));
}

TEST_F(UserProgressTest, ANewPartIsNewUntilSeenAndPaysOnce) {
    // Held by reference across the reward, so the notifier has to be updated in place and not
    // replaced.
    const auto& engines = *Progress().PartCategoriesNotifiers().at(RoverPartCategories::Turbine);
    const int coins = Balance(COINS);
    GiveReward("c_terra_turbine_basic 1");
    EXPECT_TRUE(engines.HasNew());
    Progress().MakePartSeemed("part_terra_turbine_basic", {5, COINS});
    Progress().MakePartSeemed("part_terra_turbine_basic", {5, COINS});
    EXPECT_FALSE(engines.HasNew());
    // Seen twice but paid once: 5 coins more, not 10.
    EXPECT_EQ(Balance(COINS), coins + 5);
}

TEST_F(UserProgressTest, UpgradesCountCardsOffWithoutSpendingThem) {
    const RoverPartsManager& parts = RoverPartsManager::Instance();
    const CompositeResource& price = parts.GetLevelPrice(kWheel, 1);
    // Card counts are running totals, so the second upgrade needs the cards of both steps: with
    // steps of 2 and 4 the count must reach 6.
    const int cards = parts.GetLevelPrice(kWheel, 0).Cards() + price.Cards();
    Progress().SetPartCard(kWheel, cards - 1);
    Progress().SetCurrency({price.ResourceAmount() - 1, COINS});
    // One card and one coin short, so neither condition may hold; the reward below supplies
    // exactly what is missing.
    EXPECT_FALSE(Progress().IsUpgradeByCardsAvailable(kWheel) || Progress().IsUpgradeByCurrenciesAvailable(kWheel));
    GiveReward("r_coins 1-c_terra_wheel_basic 1");
    EXPECT_TRUE(Progress().IsUpgradeByCardsAvailable(kWheel) && Progress().IsUpgradeByCurrenciesAvailable(kWheel));

    Progress().UpgradePart(kWheel);
    // The total stays as it was. Only the free cards, those not yet counted towards a level, drop
    // to 0.
    EXPECT_EQ(Progress().CardCount(kWheel), cards);
    EXPECT_EQ(CardsManager::GetFreeCardsHas(kWheel), 0);

    OwnPart(kWheel, parts.PartMaxLevel(kWheel));
    EXPECT_FALSE(Progress().IsPartUpgradable(kWheel));
    EXPECT_ANY_THROW(Progress().UpgradePart(kWheel));
    // The refused upgrade must not have raised the level before it threw.
    EXPECT_EQ(Progress().GetRoverPartProgressByID(kWheel)->Level.Value(), parts.PartMaxLevel(kWheel));
}

TEST_F(UserProgressTest, TheStarRoadBadgeCountsTheStagesThatCanBeClaimed) {
    const std::vector<int> stages = RewardRoadManager::Instance().StarRoadResources().Keys();
    // One mission gets exactly the stars the second stage asks for, so two stages are reached.
    Progress().SetMissionStar({{"l1_m1", stages[1]}});
    EXPECT_EQ(Progress().StarRoadNotifier().TargetsCount(), 2);

    EXPECT_EQ(Progress().GetStarroadReward(stages[0]).Rewards().size(), 1u);
    EXPECT_THAT(Progress().GetStarroadReward(stages[0]).Rewards(), IsEmpty());
    EXPECT_EQ(Progress().StarRoadNotifier().TargetsCount(), 1);

    LocalService::PayStarPass();
    // The pass adds a premium reward to both reached stages: 1 free claim left and 2 premium ones
    // make 3.
    EXPECT_EQ(Progress().StarRoadNotifier().TargetsCount(), 3);
}

TEST_F(UserProgressTest, TheDeviceRemembersItsInstallTimeAndItsSwitches) {
    const DateTime installed = wallClock;
    EXPECT_EQ(CoreData::InstallData(), installed);
    EXPECT_TRUE(CoreData::BasicUserProfile().IsReplaysOn());
    CoreData::BasicUserProfile().SetIsReplaysOn(false);
    wallClock += 5h;
    // The restart must keep the first install time and not record the later clock.
    Restart();
    EXPECT_EQ(CoreData::TimeAfterInstall(), 5h);
    EXPECT_FALSE(CoreData::BasicUserProfile().IsReplaysOn());
}

TEST_F(UserProgressTest, TheNewPlayerDiscountRunsOutAfterADay) {
    const std::int64_t now = GameConfig::NewPeoplePackAppearTime();
    GameConfig::SetNewPeoplePackAppearTime(now - 86000);
    // A day has 86400 seconds, so 400 are left; the tolerance allows for the clock ticking during
    // the test.
    EXPECT_NEAR(GameConfig::GetNewPeoplePackCountDown(), 400, 1);
    GameConfig::SetNewPeoplePackAppearTime(now - 90000);
    // 90000 seconds are 3600 past the day, and the countdown stops at 0 instead of going negative.
    EXPECT_EQ(GameConfig::GetNewPeoplePackCountDown(), 0);
}

}  // namespace
