/*
 * Checks the trackers that follow agenda tasks during a race: damage to the cargo, a rover rebuilt
 * at a checkpoint, and the race clock. StartTrackAgendas() creates trackers for the mission's
 * uncompleted tasks, provided that agendas are open, and each tracker turns its Failed value on
 * when its condition breaks. TerminateTracking(true) then completes the tasks that have not
 * failed, while false completes none.
 */
#include "core/time/time_manager.h"
#include "data/config/game_config.h"
#include "data/progress_test.h"
#include "data/tables/table_helper.h"
#include "economy/agendas/agendas_test.h"
#include "world/track_test.h"

namespace Testing {
namespace {

using namespace Quarn;
using namespace Testing::Agendas;
using namespace testing;
using GameModes::GameModeState;

/// Two tasks of the first mission: to win it, and to win it with intact cargo.
constexpr int kWin = 111;
constexpr int kIntact = 112;

class RaceAgendaTrackerTest : public TrackTest {
protected:
    // The period is stored first because the manager loads it at its first use. The win then opens
    // the agendas, without which nothing is tracked. Task 121 belongs to l1_m2 and is there to
    // show that a race in l1_m1 leaves it out.
    RaceAgendaTrackerTest() {
        StorePeriod({kWin, kIntact, 121});
        WinMission(GameConfig::AGENDA_OPEN_MISSION);
        Choose("l1_m1");
    }

    // Looks the tracker up anew on each call, so a test need not hold a reference across a new
    // start. An id that is not tracked throws.
    static const Agenda::RaceAgendaTracker& Tracker(int agendaId) {
        for (const auto& tracker : Manager().CurrentMissionAgendas()) {
            if (tracker->AgendaID == agendaId) return *tracker;
        }
        throw std::out_of_range("No tracker of " + std::to_string(agendaId));
    }

    /// Drops a small stone on the cargo as it goes.
    void HitCargo() {
        const Engine::Vec2 cargo(Part("cargo").Owner().Position());
        // The stone starts one unit above the cargo with the rover's own velocity plus 5
        // downwards, so it keeps pace with the rover and lands on the cargo instead of behind it.
        AddBall(cargo + Engine::Vec2(0, 1), Velocity() + Engine::Vec2(0, -5), 0.1f);
        RunFor(0.5);
        // The hit has to cost health without destroying the cargo: the task fails on any damage,
        // not only on loss.
        ASSERT_LT(Part("cargo").Health().Value(), Part("cargo").MaxHealth());
        ASSERT_TRUE(Part("cargo").IsIntact());
    }
};

TEST_F(RaceAgendaTrackerTest, AHitOnTheCargoFailsOnlyTheIntactTaskAndLeavingCompletesNothing) {
    LayFlat("");
    Race();
    Manager().StartTrackAgendas("l1_m1");
    ASSERT_THAT(TrackedIds(), ElementsAre(kWin, kIntact));
    DriveTo(15);
    EXPECT_FALSE(Tracker(kIntact).Failed.Value());
    HitCargo();
    EXPECT_TRUE(Tracker(kIntact).Failed.Value());
    EXPECT_FALSE(Tracker(kWin).Failed.Value());
    Manager().TerminateTracking(true);
    EXPECT_THAT(Manager().SaveData().Complete, ElementsAre(kWin));
    EXPECT_TRUE(TrackedIds().empty());

    const int coins = Balance(CurrencyTypes::COINS);
    Manager().ClaimAgendaReward(kWin);
    // The task's 60 coins must show both in the live balance and in the stored one.
    EXPECT_EQ(Balance(CurrencyTypes::COINS), coins + 60);
    EXPECT_EQ(Backend::LocalService::CreateOrGetCurrency(CurrencyTypes::COINS).count, coins + 60);

    // The next race watches only what is left; leaving it completes nothing, an intact finish does.
    Race();
    Manager().StartTrackAgendas("l1_m1");
    EXPECT_THAT(TrackedIds(), ElementsAre(kIntact));
    Manager().TerminateTracking(false);
    Manager().StartTrackAgendas("l1_m1");
    DriveTo(10);
    Manager().TerminateTracking(true);
    EXPECT_THAT(Manager().SaveData().Complete, ElementsAre(kWin, kIntact));
}

TEST_F(RaceAgendaTrackerTest, AfterACheckpointTheRebuiltRoversCargoIsWatched) {
    LayFlat(R"({"kind": "checkpoint", "x": 30})");
    Race();
    Manager().StartTrackAgendas("l1_m1");
    DriveTo(36);
    ASSERT_TRUE(Track().HasActiveCheckpoint());
    // Kept for its address alone, to prove that the rover was rebuilt. It must not be read after
    // the next Race().
    const auto* before = &BlackBox();
    // As the race's mode goes on from a checkpoint: a new rover, then a new start.
    Race();
    ASSERT_NE(&BlackBox(), before);
    // StartTrackAgendas() is not called again, so the tracker made for the old rover has to find
    // the new cargo by itself.
    Game().SetGameState(GameModeState::IN_GAME_SCENE);
    Game().SetGameState(GameModeState::WAITING_RUN);
    EXPECT_FALSE(Tracker(kIntact).Failed.Value());
    HitCargo();
    EXPECT_TRUE(Tracker(kIntact).Failed.Value());
    Manager().TerminateTracking(true);
    EXPECT_THAT(Manager().SaveData().Complete, ElementsAre(kWin));
}

using TimedAgendaTest = ProgressTest;

TEST_F(TimedAgendaTest, ATimedTaskAllowsOneSecondMoreThanItsRowAndMendsWhenTheTimeIsReset) {
    constexpr int kTimed = 123;
    // The row's whole seconds plus one: a row of 30 would fail at 31.
    const float limit = static_cast<float>(Tables::TableHelper::AllTables().FindTableAgendaById(kTimed).Timer) + 1;
    StorePeriod({121, kTimed});
    Manager().StartTrackAgendas("l1_m2");
    EXPECT_TRUE(TrackedIds().empty()) << "agendas are not open yet";
    WinMission(GameConfig::AGENDA_OPEN_MISSION);
    Manager().StartTrackAgendas("l1_m2");
    ASSERT_THAT(TrackedIds(), ElementsAre(121, kTimed));
    const auto& timed = *Manager().CurrentMissionAgendas()[1];

    TimeManager& clock = *TimeManager::Instance();
    // Waits on the race clock, not on a fixed number of frames, and gives up one second past the
    // time asked for.
    const auto runTo = [&](float seconds) {
        ASSERT_TRUE(RunUntil([&] { return clock.RaceTime().Value() >= seconds; }, seconds + 1));
    };
    const auto left = [&] { return std::chrono::duration<double>(timed.Timer.Value()).count(); };
    clock.StartRaceTimer(true);
    runTo(limit - 0.1f);
    EXPECT_FALSE(timed.Failed.Value());
    EXPECT_NEAR(left(), limit - clock.RaceTime().Value(), 1e-3);
    runTo(limit);
    EXPECT_TRUE(timed.Failed.Value());
    // The remaining time is exactly at the limit here, and further frames take it below zero.
    RunFrames();
    EXPECT_LT(left(), 0);

    clock.ResetRaceTimer();
    // Checked before another frame runs, so the reset itself must clear the failure.
    EXPECT_FALSE(timed.Failed.Value());
    // Running out of time again after the reset fails the task again, which is why only 121 is
    // completed.
    runTo(limit);
    Manager().TerminateTracking(true);
    EXPECT_THAT(Manager().SaveData().Complete, ElementsAre(121));
}

}  // namespace
}  // namespace Testing
