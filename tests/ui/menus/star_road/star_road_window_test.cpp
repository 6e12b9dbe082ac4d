/*
 * Drives the star road through its real window: stars are earned in the progress, the road is
 * opened, a stage is scrolled into view and its plate is tapped. The outcome is then read in two
 * places, the live progress and balance on one side and the stored profile of the local service on
 * the other, since a claim has to reach both. Tests that reopen the road close it and let it
 * settle first. The star pass comes in through a stored preference and an event, and one test
 * swaps a stage's claim callback to make its pack fail.
 */
#include "ui/menus/star_road/star_road_window.h"

#include "core/events/event_center.h"
#include "core/presets/prefs_presets.h"
#include "data/catalogue/reward_road_manager.h"
#include "data/currency/currency_manager.h"
#include "data/prefs/player_prefs.h"
#include "data/progress/core_data.h"
#include "data/progress/user_progress.h"
#include "data/service/local_service.h"
#include "engine/base/format.h"
#include "engine/storage/preferences.h"
#include "engine/ui/text.h"
#include "ui/lists/strong_scroll_rect.h"
#include "ui/menus/road_progress.h"
#include "ui/menus/star_road/base_star_road_reward_ui.h"
#include "ui/menus/wiring.h"
#include "ui/window_test.h"

namespace Testing {
namespace {

using namespace Quarn;
using namespace Quarn::UI;
using Backend::LocalService::ProfileService;
using testing::Contains;
using testing::Not;

class StarRoadWindowTest : public WindowTest {
protected:
    void AddViews(UIManager& manager) override { AddMenusUiWindows(manager); }

    StarRoadWindow& OpenRoad() { return Open<StarRoadWindow>(UiWindows::StarRoad); }

    /// Scrolls the stage into view and taps its reward on one track.
    void TapStage(int stars, bool isPrem = false) {
        // The window pointer is used unchecked, so the road has to be open before a stage is
        // tapped. Scrolling comes first and two frames follow, so that the plate has moved to its
        // new place when the tap looks for it.
        ScrollRoadTo(*Manager().GetWindowByType<StarRoadWindow>(UiWindows::StarRoad), stars);
        RunFrames(2);
        Tap(Engine::Format("StarRoad/Stage{0}/{1}/Plate", stars, isPrem ? "Premium" : "Free"));
    }

    static float MiddleY(const Engine::Object& object) {
        return object.Get<Engine::UiRect>()->WorldBounds().Centre().y;
    }

    static bool TooltipSays(const std::string& words) {
        // Goes through every text under the UI manager and wants the whole string to match, so
        // "Stars needed: 6" is not found in a longer sentence.
        for (const auto* text : Manager().Owner().GetAllInChildren<Engine::Text>()) {
            if (text->GetText() == words) return true;
        }
        return false;
    }

    // Reads the count kept by the local service, while Balance gives the one the running game
    // holds; the tests compare both to catch a payment that reaches just one of them.
    static int StoredCoins() { return Backend::LocalService::CreateOrGetCurrency(CurrencyTypes::COINS).count; }
};

TEST_F(StarRoadWindowTest, TheBarStandsOnTheMarkOfTheLastStageReached) {
    // Kept as a float so that 2 / n below is not cut down to 0 by integer division.
    const float n = static_cast<float>(Data::RewardRoadManager::Instance().StarRoadResources().size());
    struct Case {
        int stars;
        float value;
    };
    // The first stages need 3, 6 and 9 stars.
    for (const Case c : {Case{0, 0}, Case{6, 2 / n}, Case{7, (2 + 1 / 3.0f) / n}}) {
        SCOPED_TRACE(c.stars);
        EarnStarsOnFirstPlanet(c.stars);
        StarRoadWindow& road = OpenRoad();
        EXPECT_NEAR(road.RoadSlider().NormalizedValue(), c.value, 1e-4f);
        const Engine::Object& handle = road.RoadSlider().Handle()->Owner();
        // With no stars the handle is hidden, so the bar shows no mark at its very bottom.
        EXPECT_EQ(handle.IsActive(), c.stars > 0);
        EXPECT_EQ(Find<Engine::Text>("StarRoad/Header/Stars").GetText(), std::to_string(c.stars));
        if (c.stars == 6) {
            EXPECT_NEAR(MiddleY(handle), MiddleY(Find("StarRoad/Stage6/Marker")), 0.5f);
        }
        if (c.stars == 7) {
            EXPECT_GT(MiddleY(handle), MiddleY(Find("StarRoad/Stage6/Marker")));
            EXPECT_LT(MiddleY(handle), MiddleY(Find("StarRoad/Stage9/Marker")));
        }
        // The road has to be closed before the next round, so that the next count of stars is
        // shown by a fresh opening.
        road.Close();
        Settle();
    }
}

TEST_F(StarRoadWindowTest, AStageIsClaimedOnceAndStoredWithItsGoods) {
    EarnStarsOnFirstPlanet(6);
    StarRoadWindow& road = OpenRoad();
    const int coins = Balance(CurrencyTypes::COINS);
    const int stored = StoredCoins();
    ScrollRoadTo(road, 3);
    RunFrames(2);
    // The point on the screen is taken once, while the plate is in view. Later taps go to that
    // point and not to the plate by its path, so they land on whatever lies there by then.
    const Engine::Vec2 stage = CentreOf("StarRoad/Stage3/Free/Plate");
    // Quick taps on the stage, then the back key while its reward is shown.
    TapAt(stage);
    TapAt(stage);
    TapKey(Engine::Key::Escape);
    Settle();
    EXPECT_FALSE(IsOpen(UiWindows::RewardWindow));
    ASSERT_TRUE(IsOpen(UiWindows::StarRoad));
    // Stage 3 gives 50 coins. A second tap that counted would make it 100, in the live balance
    // here or in the stored one below.
    EXPECT_EQ(Balance(CurrencyTypes::COINS), coins + 50);
    EXPECT_EQ(StoredCoins(), stored + 50);
    EXPECT_THAT(Progress().OpenedStarsRewards().Value(), Contains(3));
    EXPECT_THAT(ProfileService().opened_stars_rewards, Contains(3));

    // Given: checked, without its running border, and deaf to taps, also after the window opens again.
    road.Close();
    Settle();
    OpenRoad();
    // The same scroll as before brings the stage back under the point measured at the start, which
    // the tap below uses again.
    ScrollRoadTo(road, 3);
    RunFrames(2);
    EXPECT_TRUE(Find("StarRoad/Stage3/Free/Check").IsActive());
    // Above the reward's picture, which may fill its whole box.
    EXPECT_GT(Find("StarRoad/Stage3/Free/Check").SiblingIndex(),
              Find("StarRoad/Stage3/Free/Plate").Find("Icon")->SiblingIndex());
    EXPECT_FALSE(Find("StarRoad/Stage3/Free/Plate").Find("Border")->IsActive());
    TapAt(stage);
    Settle();
    EXPECT_FALSE(IsOpen(UiWindows::RewardWindow));
    EXPECT_EQ(Balance(CurrencyTypes::COINS), coins + 50);
    EXPECT_EQ(StoredCoins(), stored + 50);
}

TEST_F(StarRoadWindowTest, AStageOutOfReachNamesItsThresholdAndGivesNothing) {
    // One star short of stage 6, the nearest count that still has to be refused.
    EarnStarsOnFirstPlanet(5);
    OpenRoad();
    TapStage(6);
    EXPECT_TRUE(TooltipSays("Stars needed: 6"));
    EXPECT_THAT(ProfileService().opened_stars_rewards, Not(Contains(6)));
    EXPECT_EQ(Progress().CardCount("terra_frame_beam"), 0);
}

TEST_F(StarRoadWindowTest, APackStageOpensItsPackAndStoresTheCardsWithTheMark) {
    EarnStarsOnFirstPlanet(14);
    OpenRoad();
    // A copy, because the claim changes the profile's own list and the difference is counted
    // against this one.
    const auto cardsBefore = ProfileService().part_cards;
    TapStage(14);
    EXPECT_THAT(ProfileService().opened_stars_rewards, Contains(14));
    // The pack is shown by the reward window, which drops its crate; the chest window is not the road's.
    RunFrames(2);
    EXPECT_TRUE(IsOpen(UiWindows::RewardWindow));
    EXPECT_FALSE(IsOpen(UiWindows::ChestReward));
    RunFor(0.4);
    EXPECT_TRUE(IsVisible("RewardWindow/Crates/CrateSmall"));
    // Whatever the pack gave is stored, and the live progress shows the same counts.
    int gained = 0;
    for (const auto& card : ProfileService().part_cards) {
        int before = 0;
        // Keeps 0 unless the same card was there earlier, so a card new to the player counts in
        // full: none before and 3 now adds 3, while 2 before and 3 now adds 1.
        for (const auto& old : cardsBefore) before = old.ID == card.ID ? old.count : before;
        gained += card.count - before;
        EXPECT_EQ(Progress().CardCount(card.ID), card.count) << card.ID;
    }
    EXPECT_GT(gained, 0);
}

TEST_F(StarRoadWindowTest, TheStarPassUnlocksThePremiumTrackOnce) {
    EarnStarsOnFirstPlanet(6);
    StarRoadWindow& road = OpenRoad();
    // Taken from the first opening and read again after the road is closed and reopened, so the
    // window has to keep the same rewards for its whole life.
    const auto& premium = road.PremiumRewards();
    EXPECT_TRUE(premium.at(3)->IsLocked());
    EXPECT_TRUE(Find("StarRoad/Stage3/Premium/Lock").IsActive());
    TapStage(3, true);
    EXPECT_THAT(ProfileService().opened_stars_prem_rewards, Not(Contains(3)));

    // The preference is written before the event goes out, so that whoever answers the event by
    // reading it finds the pass already active.
    BoolPlayerPref::Set(BoolPrefKey::PayStarPass, true, true);
    Corvane::Event::EventCenter::Instance().Notice(Corvane::Event::EventID::ActiveStarPassSuccess);
    // The lock plays its flight, and the key remembers it.
    EXPECT_TRUE(premium.at(3)->IsLocked());
    EXPECT_TRUE(StarRoadWindow::HasAnimationIsPlayed());
    // Long enough for the flight to end; until then the rewards still count as locked, although
    // the animation is already recorded as played.
    RunFor(1.2);
    EXPECT_FALSE(premium.at(3)->IsLocked());
    EXPECT_EQ(Find<Engine::Text>("StarRoad/StarPass/State").GetText(), "Activated");
    EXPECT_FALSE(Find("StarRoad/StarPass/Info").Parent() == nullptr);

    road.Close();
    Settle();
    OpenRoad();
    // The flight is not waited for this time: once recorded as played, it must not hold the
    // premium track locked on a later opening.
    EXPECT_FALSE(premium.at(3)->IsLocked());
    TapStage(3, true);
    EXPECT_THAT(ProfileService().opened_stars_prem_rewards, Contains(3));
    EXPECT_TRUE(StarRoadWindow::MarkAnimationAsPlayed());
}

TEST_F(StarRoadWindowTest, WithEveryStageClaimedTheRoadStopsAtItsTop) {
    for (const auto* location : Data::GameLocationsManager::Instance().GetAllSortedLocations()) {
        // Filled anew for each location and handed over in one call, after the missions it names
        // have been unlocked.
        Data::UserProgress::ById<int> stars;
        for (const auto* mission : location->CompanyMissions()) {
            Progress().UnlockMissions({mission->ID()});
            stars[mission->ID()] = 3;
        }
        Progress().SetMissionStar(stars);
    }
    // Claims straight through the progress, before the window exists, so the road opens with
    // nothing left to collect.
    for (const auto& [stars, bundle] : Data::RewardRoadManager::Instance().StarRoadResources())
        Progress().GetStarroadReward(stars);
    StarRoadWindow& road = OpenRoad();
    // A vertical position of 1 is the top end of the scroll, where the last stages lie.
    EXPECT_FLOAT_EQ(road.Scroll().NormalizedPosition(Engine::kVertical), 1);
}

TEST_F(StarRoadWindowTest, LooksRight) {
    EarnStarsOnFirstPlanet(7);
    Progress().GetStarroadReward(3);
    ExpectLooksRight(UiWindows::StarRoad);
    // Further up, with the star pass: the second planet's stage, the premium track open, and a part claimed on both
    // tracks, whose check marks leave its name clear.
    ExpectLooksRight("StarRoad_StarPass", [&] {
        EarnStarsOnFirstPlanet(24);
        BoolPlayerPref::Set(BoolPrefKey::PayStarPass, true, true);
        Progress().GetStarroadReward(18);
        Progress().GetStarroadPremReward(18);
        // Recorded beforehand, so that the picture shows the premium track open and not its locks
        // in flight.
        StarRoadWindow::MarkAnimationAsPlayed();
        ScrollRoadTo(OpenRoad(), 21);
    });
}

TEST_F(StarRoadWindowTest, APackThatCannotBeOpenedLeavesTheStageUnclaimedInTheStoreAndInTheGame) {
    // The stage's mark and the pack's cards are one flush: when the pack fails, neither is stored, and the running
    // game forgets the mark too, so that the stage can be claimed again without a restart.
    EarnStarsOnFirstPlanet(14);
    OpenRoad();
    ScrollRoadTo(*Manager().GetWindowByType<StarRoadWindow>(UiWindows::StarRoad), 14);
    RunFrames(2);
    auto& stage = Find<BaseStarRoadRewardUI>("StarRoad/Stage14/Free");
    // The callback is copied out before it is replaced. A wrapper that called it through the stage
    // would call itself without end.
    const auto claim = stage.Source.GetStarRoadReward;
    // The real claim runs first, so the stage gets its mark as usual; then the pack in its answer
    // is renamed to one that does not exist. The failure therefore comes after the mark, which is
    // the case that needs undoing.
    stage.Source.GetStarRoadReward = [claim](int stars) {
        auto answer = claim(stars);
        for (auto& reward : answer.profileAndRewardResponse.rewards) reward.part_packs = {"part_pack_nowhere"};
        return answer;
    };
    const auto cardsBefore = ProfileService().part_cards;
    // Announced before the tap, since the error is logged while the claim is being handled.
    log.ExpectError("part_pack_nowhere");
    Tap("StarRoad/Stage14/Free/Plate");
    Settle();
    EXPECT_THAT(ProfileService().opened_stars_rewards, Not(Contains(14)));
    EXPECT_EQ(ProfileService().part_cards.size(), cardsBefore.size());
    EXPECT_FALSE(IsOpen(UiWindows::RewardWindow));
    // Asks the running game's progress and not the profile, as the mark has to be taken back in
    // both.
    EXPECT_THAT(Data::CoreData::BasicUserProgress().OpenedStarsRewards().Value(), Not(Contains(14)));
    EXPECT_TRUE(Find<CustomButton>("StarRoad/Stage14/Free/Plate").IsInteractable());
}

}  // namespace
}  // namespace Testing
