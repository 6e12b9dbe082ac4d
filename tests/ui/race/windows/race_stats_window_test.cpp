#include "ui/race/windows/race_stats_window.h"

#include <set>

#include "core/settings.h"
#include "core/texts/text_presets.h"
#include "data/catalogue/game_mission_data_item.h"
#include "data/prefs/player_prefs.h"
#include "data/progress/core_data.h"
#include "data/progress/user_progress.h"
#include "engine/ui/canvas.h"
#include "sdk/adverts/sdk_utlis.h"
#include "sdk/start_sdk.h"
#include "ui/kit/kit.h"
#include "ui/race/windows/race_window_test.h"
#include "ui/top_panel/reward_container.h"

namespace Testing {
namespace {

using namespace Quarn;
using namespace Quarn::UI;
using enum GameModes::GameModeState;
using testing::ElementsAreArray;

constexpr const char* kAllButtons[] = {"RestartWin", "RestartLose", "SelectMission",  "FastRestart",
                                       "Continue",   "FinishAd",    "FinishAdDefault"};

class RaceStatsWindowTest : public RaceWindowTest {
protected:
    /// A race of the current mission, won or lost, that left the cargo whole.
    std::shared_ptr<RaceStatsWindowConfig> Race(RaceEndReason reason) {
        auto config = std::make_shared<RaceStatsWindowConfig>();
        config->EndReason = reason;
        config->MissionName = Progress().ActiveCompanyMissionID().Value();
        config->PackageCondition = config->MissionDataItem().GetMissionPackagesTotalHP();
        config->RaceTime = std::chrono::seconds(83);
        return config;
    }

    /// Ends the race as the race mode would, and opens the results with it.
    RaceStatsWindow& Show(const std::shared_ptr<RaceStatsWindowConfig>& race) {
        if (race->IsWin()) {
            Game().SetGameState(FINISH);
        } else {
            Game().SetGameState(FAIL, std::make_shared<GameModes::FailStateContext>(race->EndReason));
        }
        states.clear();
        return Open<RaceStatsWindow>(UiWindows::RaceStats, race);
    }

    /// Of every button that may show, those that do, in the order of the row.
    std::vector<std::string> ShownButtons() {
        std::vector<std::string> shown;
        for (const char* name : kAllButtons) {
            if (IsVisible(std::string("RaceStats/Buttons/") + name)) shown.emplace_back(name);
        }
        return shown;
    }
    RewardContainer& Row(const std::string& name) { return Find<RewardContainer>("RaceStats/Rows/" + name); }

    static void UnlockSecondMission() { Progress().UnlockMissions({"l1_m2"}); }
};

TEST_F(RaceStatsWindowTest, EachButtonEndsTheRaceTowardItsPlace) {
    UnlockSecondMission();
    struct Case {
        RaceEndReason reason;
        const char* control;
        GameModeState asked;
    };
    for (const Case& c : {Case{RaceEndReason::Finish, "RaceStats/Continue", TO_MAIN_MENU_WITH_LEVEL_CHANGE_FROM_FINISH},
                          Case{RaceEndReason::Finish, "RaceStats/RestartWin", TO_MAIN_MENU_FROM_FAIL},
                          Case{RaceEndReason::Finish, "RaceStats/SelectMission", TO_MAIN_MENU_FROM_FAIL},
                          Case{RaceEndReason::PilotDown, "RaceStats/FastRestart", TO_GAME_SCENE_WITH_CONSTRUCTOR_SKIP},
                          Case{RaceEndReason::FuelEmpty, "RaceStats/RestartLose", TO_MAIN_MENU_FROM_FAIL},
                          Case{RaceEndReason::Finish, "Escape", TO_MAIN_MENU_WITH_LEVEL_CHANGE_FROM_FINISH},
                          Case{RaceEndReason::PilotGaveUp, "Escape", TO_MAIN_MENU_FROM_FAIL}}) {
        SCOPED_TRACE(c.control);
        FakeGameModes::EnterRace();
        Show(Race(c.reason));
        std::string_view(c.control) == "Escape" ? TapKey(Engine::Key::Escape) : Tap(c.control);
        // At once, without waiting for the window to close.
        EXPECT_THAT(states, ElementsAreArray({c.asked}));
        EXPECT_FALSE(IsOpen(UiWindows::RaceStats));
        Settle();
    }
    EXPECT_EQ(log.Count("WindowsService: Menu ID Missions not found"), 1);
}

TEST_F(RaceStatsWindowTest, AWinAndALossOfferTheirOwnWaysOn) {
    auto won = Race(RaceEndReason::Finish);
    Show(won);
    EXPECT_EQ(ShownButtons(), (std::vector<std::string>{"RestartWin", "SelectMission", "Continue"}));
    // The next mission is still locked, so the player stays on this one.
    EXPECT_EQ(TextOf("RaceStats/Continue"), "Mission 1");
    Tap("RaceStats/Continue");
    Settle();

    // While the player has only the first mission, a loss offers no trip to the garage.
    auto lost = Race(RaceEndReason::MissingCargoOrPackage);
    lost->CoinsRewarded = 7;
    Show(lost);
    EXPECT_EQ(ShownButtons(), (std::vector<std::string>{"FastRestart", "FinishAdDefault"}));
    EXPECT_EQ(TextOf("RaceStats/FinishAdDefault"), "+7");
    EXPECT_TRUE(IsVisible("RaceStats/Failure/Reason"));
    EXPECT_TRUE(IsVisible("RaceStats/Tip"));
    EXPECT_FALSE(IsVisible("RaceStats/Success"));
    Tap("RaceStats/FastRestart");
    Settle();

    UnlockSecondMission();
    Show(Race(RaceEndReason::PilotDown));
    EXPECT_EQ(ShownButtons(), (std::vector<std::string>{"RestartLose", "FastRestart"}));
    Tap("RaceStats/FastRestart");
    Settle();
    FakeGameModes::EnterRace();
    Show(won);
    EXPECT_EQ(TextOf("RaceStats/Continue"), "Mission 2");
}

TEST_F(RaceStatsWindowTest, TheDoublingAdvertShowsOnlyForCoinsInTheLookOfTheChannel) {
    struct Case {
        const char* channel;
        int coins;
        std::vector<std::string> adverts;
    };
    for (const Case& c : {Case{"Dovik", 0, {}}, Case{"Dovik", 9, {"FinishAdDefault"}},
                          Case{"ByteDanceMiniGame", 9, {"FinishAd"}}, Case{"ByteDanceMiniGameIOS", 9, {"FinishAd"}}}) {
        SCOPED_TRACE(testing::Message() << c.channel << ", " << c.coins << " coins");
        Quarn::Settings::Override("app.channel", c.channel);
        FakeGameModes::EnterRace();
        auto race = Race(RaceEndReason::PilotDown);
        race->CoinsRewarded = c.coins;
        Show(race);
        std::vector<std::string> adverts;
        for (const std::string name : {"FinishAd", "FinishAdDefault"}) {
            if (IsVisible("RaceStats/Buttons/" + name)) adverts.push_back(name);
        }
        EXPECT_EQ(adverts, c.adverts);
        for (const std::string& name : adverts) EXPECT_EQ(TextOf("RaceStats/" + name), "+9");
        Tap("RaceStats/FastRestart");
        Settle();
    }
}

TEST_F(RaceStatsWindowTest, TheDoublingAdvertPaysTheRacesCoinsOnceMore) {
    SetBalance(CurrencyTypes::COINS, 100);
    auto won = Race(RaceEndReason::Finish);
    won->CoinsRewarded = 40;
    RaceStatsWindow& window = Show(won);
    Tap("RaceStats/FinishAdDefault");
    // A second press while the video plays, as code could make it, asks for no second video.
    window.OnFinishAdClick();
    RunFor(kVideoSeconds + 0.2);
    Settle();

    EXPECT_EQ(Balance(CurrencyTypes::COINS), 140);
    EXPECT_EQ(reports.EventsNamed("key_rewardad_req").size(), 1u);
    EXPECT_FALSE(Find<Kit::PushButton>("RaceStats/FinishAdDefault").IsInteractable());
}

TEST_F(RaceStatsWindowTest, GoalsRowsShowWhatThisRaceMetAndFadeWhatItDidNot) {
    struct Case {
        const char* name;
        RaceEndReason reason;
        bool wasCompleted;
        int prevStars;
        bool firstWinShown;
        bool firstWinFaint;
        bool threeStarsShown;
        bool threeStarsFaint;
    };
    const int maxStars = Race(RaceEndReason::Finish)->MissionDataItem().MaxStars();
    for (const Case& c : {Case{"nothing met, ever", RaceEndReason::PilotDown, false, 0, true, true, true, true},
                          Case{"met before only", RaceEndReason::FuelEmpty, true, maxStars, false, false, false, false},
                          Case{"met now", RaceEndReason::Finish, false, 0, true, false, true, false}}) {
        SCOPED_TRACE(c.name);
        FakeGameModes::EnterRace();
        auto race = Race(c.reason);
        race->WasCompleted = c.wasCompleted;
        race->PrevStarsCount = c.prevStars;
        race->StarsCount = race->IsWin() ? maxStars : 0;
        Show(race);
        for (const auto& [row, shown, faint] : {std::tuple{"FirstWin", c.firstWinShown, c.firstWinFaint},
                                                std::tuple{"ThreeStars", c.threeStarsShown, c.threeStarsFaint}}) {
            SCOPED_TRACE(row);
            EXPECT_EQ(IsVisible(std::string("RaceStats/Rows/") + row), shown);
            if (!shown) continue;
            EXPECT_EQ(Row(row).Owner().Get<Engine::CanvasGroup>()->Alpha() < 1, faint);
            EXPECT_EQ(IsVisible(std::string("RaceStats/") + row + "/Checkmark"), !faint);
        }
        Tap("RaceStats/" + std::string(race->IsWin() ? "Continue" : "FastRestart"));
        Settle();
    }
}

TEST_F(RaceStatsWindowTest, NewStarsReachTheBalanceAtOnceAndShowOneAfterAnother) {
    SetBalance(CurrencyTypes::STARS, 4);
    auto won = Race(RaceEndReason::Finish);
    won->PrevStarsCount = 1;
    won->StarsCount = 3;
    Manager().OpenWindow(UiWindows::RaceStats, won);
    RunFrames(2);
    EXPECT_EQ(Balance(CurrencyTypes::STARS), 6);

    const auto scale = [&](int star) {
        return Find(Engine::Format("RaceStats/Stars/Star{0}/Earned", star)).LocalScale().x;
    };
    RunFor(0.05);
    EXPECT_GT(scale(1), 0);
    EXPECT_EQ(scale(2), 0);
    EXPECT_EQ(scale(3), 0);
    RunFor(0.1);
    EXPECT_GT(scale(2), 0);
    EXPECT_EQ(scale(3), 0);
    RunFor(0.5);
    for (int star = 1; star <= 3; ++star) EXPECT_FLOAT_EQ(scale(star), 1);
    EXPECT_TRUE(IsVisible("RaceStats/Burst"));
}

TEST_F(RaceStatsWindowTest, TheHeaderIsSmallerWhenTheCargoWasDamaged) {
    auto race = Race(RaceEndReason::Finish);
    Show(race);
    EXPECT_EQ(Find<Engine::Text>("RaceStats/Title").Style().size, 68);
    EXPECT_FALSE(IsVisible("RaceStats/Damage"));
    Tap("RaceStats/Continue");
    Settle();

    race->PackageCondition -= 1;
    Show(race);
    EXPECT_EQ(Find<Engine::Text>("RaceStats/Title").Style().size, 48);
    EXPECT_TRUE(IsVisible("RaceStats/Damage"));
}

// A rover refused as it was built drove nothing: none of its cargo's health counts as lost, and the hint says what
// the garage would have asked for rather than how to drive.
TEST_F(RaceStatsWindowTest, ARaceThatEndedInItsSetUpShowsNoDamageAndNoDrivingHint) {
    UnlockSecondMission();
    Progress().ChangeCompanyMission("l1_m2");
    auto refused = Race(RaceEndReason::MissingCargoOrPackage);
    // Its cargo was left behind, so none of it reached the end.
    refused->PackageCondition = 0;
    refused->EndedInSetUp = true;
    Show(refused);
    RunFor(6);
    EXPECT_EQ(refused->PackageDamage(), 0);
    EXPECT_FALSE(IsVisible("RaceStats/Damage"));
    EXPECT_TRUE(IsVisible("RaceStats/Tip"));
    EXPECT_EQ(TextOf("RaceStats/Tip"), Presets::TextPresets::GetLocalization(Presets::InGameText::MISSING_CARGO));
    Screenshot("race_stats_set_up_failure");
    Tap("RaceStats/FastRestart");
    Settle();

    // A rover whose only battery was loose had no energy from the start, which is the garage's word for it too.
    auto flat = Race(RaceEndReason::FuelEmpty);
    flat->EndedInSetUp = true;
    Show(flat);
    RunFor(6);
    EXPECT_EQ(TextOf("RaceStats/Tip"), Presets::TextPresets::GetLocalization(Presets::InGameText::MISSING_BATTERY));
    Tap("RaceStats/FastRestart");
    Settle();

    // The same loss in a race that ran keeps its damage and its lessons of driving.
    refused->EndedInSetUp = false;
    Show(refused);
    RunFor(6);
    EXPECT_GT(refused->PackageDamage(), 0);
    EXPECT_TRUE(IsVisible("RaceStats/Damage"));
    EXPECT_NE(TextOf("RaceStats/Tip"), Presets::TextPresets::GetLocalization(Presets::InGameText::MISSING_CARGO));
}

// The hint is a lesson of what ended the race: a bomb that went off, a crushed cargo or one lost in acid is not told
// about hard landings, a rover fallen into a pit or a pilot gone under a pool not about frames over the pilot's head,
// a rover that fell short not about ramps, nor a rover stuck under a rock or one whose battery was smashed off about
// coasting downhill. Each tip shown over many losses comes from that cause's own list.
TEST_F(RaceStatsWindowTest, TheHintComesFromTheTipsOfWhatEndedTheRace) {
    namespace Tips = Presets::TextPresets;
    struct Case {
        RaceEndReason reason;
        RaceEndCause cause;
        const std::vector<std::string>& tips;
    };
    for (const Case& c :
         {Case{RaceEndReason::MissingCargoOrPackage, RaceEndCause::BombWentOff, Tips::BombTips},
          Case{RaceEndReason::MissingCargoOrPackage, RaceEndCause::CargoBroken, Tips::BrokenCargoTips},
          Case{RaceEndReason::MissingCargoOrPackage, RaceEndCause::CargoShakenLoose, Tips::MissingCargoTips},
          Case{RaceEndReason::PilotGaveUp, RaceEndCause::Stuck, Tips::StuckTips},
          Case{RaceEndReason::MissingCargoOrPackage, RaceEndCause::Acid, Tips::AcidTips},
          Case{RaceEndReason::CriticalAltitudeDown, RaceEndCause::Unknown, Tips::FallTips},
          Case{RaceEndReason::CriticalAltitudeUp, RaceEndCause::Unknown, Tips::FlyTips},
          Case{RaceEndReason::CriticalAltitudeDown, RaceEndCause::WentUnder, Tips::PoolTips},
          Case{RaceEndReason::PilotDown, RaceEndCause::Unknown, Tips::PilotDownTips},
          Case{RaceEndReason::PilotDown, RaceEndCause::Acid, Tips::AcidTips},
          Case{RaceEndReason::FuelEmpty, RaceEndCause::Unknown, Tips::FuelEmptyTips},
          Case{RaceEndReason::FuelEmpty, RaceEndCause::Stuck, Tips::FuelEmptyTips},
          Case{RaceEndReason::FuelEmpty, RaceEndCause::BatteryLost, Tips::BatteryLostTips}}) {
        SCOPED_TRACE(Engine::EnumName(c.reason) + " " + Engine::EnumName(c.cause));
        std::set<std::string> allowed;
        for (const std::string& tag : c.tips) allowed.insert(Tips::GetLocalization(tag));
        std::set<std::string> seen;
        for (int i = 0; i < 8; ++i) {
            auto race = Race(c.reason);
            race->EndCause = c.cause;
            Show(race);
            Settle();
            seen.insert(TextOf("RaceStats/Tip"));
            Manager().CloseAllWindows();
            Settle();
        }
        for (const std::string& tip : seen) EXPECT_TRUE(allowed.contains(tip)) << tip;
    }
}

TEST_F(RaceStatsWindowTest, AResultOutsideTheCampaignReadsTheMissionItWasRunOn) {
    // A farming run has no current mission of the campaign.
    GameModes::GameModeManager::SetUserActivityState(GameModes::UserActivityGameState::Farming);
    auto damaged = Race(RaceEndReason::FuelEmpty);
    damaged->PackageCondition -= 5;
    Show(damaged);
    EXPECT_EQ(TextOf("RaceStats/Damage"), "Cargo damage: 5");
    EXPECT_TRUE(IsVisible("RaceStats/Damage"));
    Tap("RaceStats/FastRestart");
    Settle();

    // One that names no mission shows no damage, and no goal of stars as met.
    FakeGameModes::EnterRace();
    auto unnamed = std::make_shared<RaceStatsWindowConfig>();
    unnamed->EndReason = RaceEndReason::Finish;
    unnamed->StarsCount = 3;
    Show(unnamed);
    EXPECT_FALSE(IsVisible("RaceStats/Damage"));
    EXPECT_FALSE(Row("ThreeStars").IsClaimed);
    GameModes::GameModeManager::SetUserActivityState(GameModes::UserActivityGameState::Campaign);
}

TEST_F(RaceStatsWindowTest, WinningTheFirstMissionAsksForARatingOncePerInstallation) {
    ASSERT_EQ(Progress().ActiveCompanyMissionID().Value(), "l1_m1");
    Quarn::Settings::Override("app.channel", "IOSInland");
    for (const RaceEndReason reason : {RaceEndReason::PilotDown, RaceEndReason::Finish, RaceEndReason::Finish}) {
        FakeGameModes::EnterRace();
        Show(Race(reason));
        TapKey(Engine::Key::Escape);
        Settle();
    }
    EXPECT_EQ(log.Count("弹出评价窗口"), 1);
    EXPECT_TRUE(BoolPlayerPref::Get(BoolPrefKey::ShowRateMe));
}

TEST_F(RaceStatsWindowTest, AWinAsksForTheBannerUntilTheWindowIsLeft) {
    // A channel that shows banners.
    Quarn::Settings::Override("app.channel", "Test");
    Show(Race(RaceEndReason::Finish));
    EXPECT_TRUE(Lumo::SDKUtlis::HasBannerStateOn());
    Tap("RaceStats/Continue");
    Settle();
    EXPECT_FALSE(Lumo::SDKUtlis::HasBannerStateOn());

    FakeGameModes::EnterRace();
    Show(Race(RaceEndReason::PilotDown));
    EXPECT_FALSE(Lumo::SDKUtlis::HasBannerStateOn());
}

TEST_F(RaceStatsWindowTest, TheRaceLinesFillTheMiddleOfTheirPanelAfterAWinAndStayAboveTheHintAfterALoss) {
    const auto box = [&](const char* name) {
        return Find<Engine::UiRect>(std::string("RaceStats/") + name).WorldBounds();
    };
    Show(Race(RaceEndReason::Finish));
    const Engine::Rect panel = box("Race");
    const float linesMiddle = (box("Mission").max.y + box("Time").min.y) / 2;
    EXPECT_NEAR(linesMiddle, panel.Centre().y, panel.Size().y * 0.05f);

    // The same window after a loss: the hint takes the lower part of the panel.
    Tap("RaceStats/Continue");
    Settle();
    FakeGameModes::EnterRace();
    auto lost = Race(RaceEndReason::FuelEmpty);
    lost->PackageCondition -= 12;
    Show(lost);
    Screenshot("race_stats_loss_damaged");
    EXPECT_GT(box("Damage").min.y, box("HintHeader").max.y);
    EXPECT_GT(box("Mission").min.y, panel.Centre().y);
}

TEST_F(RaceStatsWindowTest, LooksRight) {
    UnlockSecondMission();
    ExpectLooksRight("RaceStatsWin", [&] {
        auto race = Race(RaceEndReason::Finish);
        race->StarsCount = 2;
        race->CoinsRewarded = 35;
        race->PackageCondition -= 12;
        Show(race);
    });
    ExpectLooksRight("RaceStatsLoss", [&] {
        auto race = Race(RaceEndReason::FuelEmpty);
        race->CoinsRewarded = 12;
        Show(race);
    });
    // The lessons of a cause take the hint's line too.
    const std::pair<RaceEndReason, RaceEndCause> losses[] = {
        {RaceEndReason::MissingCargoOrPackage, RaceEndCause::BombWentOff},
        {RaceEndReason::MissingCargoOrPackage, RaceEndCause::CargoBroken},
        {RaceEndReason::PilotGaveUp, RaceEndCause::Stuck},
        {RaceEndReason::MissingCargoOrPackage, RaceEndCause::Acid},
        {RaceEndReason::CriticalAltitudeDown, RaceEndCause::Unknown},
        {RaceEndReason::CriticalAltitudeUp, RaceEndCause::Unknown},
        {RaceEndReason::CriticalAltitudeDown, RaceEndCause::WentUnder},
        {RaceEndReason::FuelEmpty, RaceEndCause::BatteryLost}};
    for (const auto& [reason, cause] : losses) {
        const std::string name = cause == RaceEndCause::Unknown ? Engine::EnumName(reason) : Engine::EnumName(cause);
        ExpectLooksRight("RaceStatsLoss" + name, [&] {
            auto race = Race(reason);
            race->EndCause = cause;
            Show(race);
        });
    }
}

}  // namespace
}  // namespace Testing
