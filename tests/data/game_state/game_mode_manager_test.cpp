/*
 * Drives the game's state machine with requests and checks which it accepts, what it broadcasts
 * and which side effects it has. The fixture starts the SDK, wires note-taking modes in place of
 * the real ones and records each broadcast state in a list. Most tests walk to a running race,
 * clear that list and then make the requests under test. Fails requested for the next frame take
 * effect only when frames are run.
 */
#include "data/data_test.h"
#include "data/game_state/fake_game_modes.h"
#include "data/wiring.h"
#include "engine/scene/time.h"
#include "sdk/analytics/zozavo_rirar.h"
#include "sdk/start_sdk.h"

namespace Testing {
namespace {

using namespace Quarn;
using namespace Quarn::GameModes;
using enum GameModeState;
using testing::ElementsAre;

class GameStateTest : public DataTest {
protected:
    // The members below are initialised before this body, in the order of their declaration: the
    // SDK is started and the modes are wired before the state machine is fetched.
    GameStateTest() {
        WireData();
        _listening =
            game.OnGameStateChangeAction.Subscribe([this](GameModeState state, auto) { heard.push_back(state); });
    }

    // Clears the list after the walk, so a test hears only the states that follow its entry into
    // the race.
    void EnterRace(bool isRunning = true) {
        FakeGameModes::EnterRace(isRunning);
        heard.clear();
    }
    void FailNextFrame(RaceEndReason reason) {
        game.SetGameState(FAIL_NEXT_FRAME, std::make_shared<FailStateContext>(reason));
    }

    SdkReports& reports = StartSdk();
    FakeGameModes& modes = FakeGameModes::Wire();
    GameModeManager& game = *GameModeManager::Instance();
    Lumo::ZozavoRirar& analytics = Lumo::ZozavoRirar::Instance();
    std::vector<GameModeState> heard;

private:
    // Declared after the list that its callback writes to, and so destroyed before it.
    Engine::Subscription _listening;
};

TEST_F(GameStateTest, TheStateAlreadyHeldIsLoggedOnceAndNotBroadcast) {
    EnterRace();
    // The walk came to GAME_RUNING from RUN_GAME, so the counted line can stem only from these
    // three requests.
    for (int i = 0; i < 3; ++i) game.SetGameState(GAME_RUNING);
    EXPECT_EQ(log.Count("-= try set <GAME_RUNING> from <GAME_RUNING> with context: ()=-"), 1);
    EXPECT_TRUE(heard.empty());
}

TEST_F(GameStateTest, ARefusedRequestKeepsItsEffects) {
    EnterRace();
    game.SetGameState(PAUSE);
    // Finishing from a pause is refused, so nobody hears of it, yet the win is already noted in
    // the analytics. Effects therefore do not prove that a state was entered.
    game.SetGameState(FINISH);
    EXPECT_THAT(heard, ElementsAre(PAUSE));
    EXPECT_TRUE(analytics.IsWin);
    EXPECT_EQ(reports.EventsNamed("game").size(), 1u);
}

TEST_F(GameStateTest, OnlyTheStatesThatBeginAMenuOrARaceSwitchTheModeAndResetTime) {
    // An unusual scale serves as a marker: it outlasts IN_MAIN_MENU and gives way to 1 at the next
    // request.
    Engine::Time::SetScale(0.3f);
    game.SetGameState(IN_MAIN_MENU);
    EXPECT_EQ(Engine::Time::Scale(), 0.3f);
    // Compares addresses, which works because a std::map never moves its entries and Find hands
    // out pointers into this same map.
    EXPECT_EQ(&game.ActiveGameMode(), &modes.modes[GameModeId::None]);

    game.SetGameState(TO_GAME_SCENE_ON_FIRST_MISSION);
    EXPECT_EQ(Engine::Time::Scale(), 1);
    EXPECT_TRUE(modes.modes[GameModeId::MAIN_MENU].isActive);

    game.SetGameState(TO_GAME_SCENE_FROM_CONSTRUCTOR);
    EXPECT_FALSE(modes.modes[GameModeId::MAIN_MENU].isActive);
    EXPECT_TRUE(modes.modes[GameModeId::RACE_NORMAL].isActive);
    EXPECT_EQ(reports.EventsNamed("gudie_level_start").size(), 1u);
}

TEST_F(GameStateTest, TheFirstMissionShortcutClosesOnceTheSecondIsOpen) {
    game.SetGameState(IN_MAIN_MENU);
    // With l1_m2 open, the request below is refused and the state stays where it was.
    Progress().UnlockMissions({"l1_m2"});
    game.SetGameState(TO_GAME_SCENE_ON_FIRST_MISSION);
    EXPECT_EQ(game.State(), IN_MAIN_MENU);
}

TEST_F(GameStateTest, FailsOfOneFrameBecomeOneFailWithTheLastReason) {
    EnterRace();
    // Even a mileage this large must be reported as a share of 1 and not more.
    modes.mileage = 1e6f;
    FailNextFrame(RaceEndReason::PilotDown);
    FailNextFrame(RaceEndReason::MissingCargoOrPackage);
    // Neither request is broadcast at once; both wait for the frames below, where the later reason
    // replaces the earlier.
    EXPECT_TRUE(heard.empty());
    RunFrames(3);
    EXPECT_THAT(heard, ElementsAre(FAIL));
    EXPECT_EQ(analytics.FailReason, RaceEndReason::MissingCargoOrPackage);
    EXPECT_EQ(analytics.MissionPercent, 1);
}

TEST_F(GameStateTest, APendingFailIsRefusedAfterTheFinish) {
    EnterRace();
    FailNextFrame(RaceEndReason::PilotDown);
    // The finish comes before the waiting fail is carried out, so the fail meets a state that no
    // longer admits it and is dropped.
    game.SetGameState(FINISH);
    RunFrames(3);
    EXPECT_THAT(heard, ElementsAre(FINISH));
}

TEST_F(GameStateTest, EachStateFollowsOnlyThoseThatItMay) {
    struct Case {
        std::vector<GameModeState> path;
        GameModeState request;
        bool isAccepted;
    };
    const std::vector<GameModeState> running{TO_GAME_SCENE, IN_GAME_SCENE, WAITING_RUN, RUN_GAME, GAME_RUNING};
    // Takes its argument by value and puts the walk to a running race in front, so then({PAUSE})
    // is six states long.
    const auto then = [&running](std::vector<GameModeState> more) {
        more.insert(more.begin(), running.begin(), running.end());
        return more;
    };
    for (const Case& test : {
             Case{{TO_GAME_SCENE, IN_GAME_SCENE}, PAUSE, false},
             Case{{TO_GAME_SCENE, IN_GAME_SCENE, WAITING_RUN}, TO_MAIN_MENU_FROM_INNACTIVE, true},
             Case{then({PAUSE}), TO_MAIN_MENU_FROM_INNACTIVE, false},
             Case{then({PAUSE}), TO_MAIN_MENU_FROM_LOADER, true},
             Case{then({FINISH}), TO_GAME_SCENE_WITH_CONSTRUCTOR_SKIP, false},
             Case{then({FINISH}), FAIL_NEXT_FRAME, false},
             Case{then({}), CONTINUE_GAME, false},
             Case{then({}), NONE, true},
             Case{then({REPAIRING}), PAUSE, true},
             Case{{CLOSE_CHECKPOINT}, FUEL_EMPTY, true},
             Case{{IN_MAIN_MENU, TO_PLANETSELECT_FROM_MAIN_MENU}, TO_MAIN_MENU_FROM_PLANET_SELECT, true},
             Case{{IN_MAIN_MENU}, TO_MAIN_MENU_FROM_PLANET_SELECT, false},
         }) {
        SCOPED_TRACE(Engine::EnumName(test.request) + " after " + Engine::EnumName(test.path.back()));
        // NONE is accepted from each state that a case can end in, which lets every case start
        // over on the one shared state machine.
        game.SetGameState(NONE);
        for (const GameModeState state : test.path) game.SetGameState(state);
        // Makes sure that the path itself was accepted; otherwise the request would be tried from
        // the wrong state.
        ASSERT_EQ(game.State(), test.path.back());
        EXPECT_EQ(game.CanSet(test.request), test.isAccepted);
        heard.clear();
        game.SetGameState(test.request);
        // FAIL_NEXT_FRAME is only a request and not a state to stay in, so even an accepted one
        // would change and broadcast nothing before the next frame.
        EXPECT_EQ(game.State(), test.isAccepted && test.request != FAIL_NEXT_FRAME ? test.request : test.path.back());
        EXPECT_EQ(heard.size(), test.isAccepted && test.request != FAIL_NEXT_FRAME ? 1u : 0u);
    }
}

TEST_F(GameStateTest, EachAcceptedPauseRecordsWhatItInterrupted) {
    EnterRace(false);
    game.SetGameState(PAUSE);
    EXPECT_EQ(game.StateBeforePause(), WAITING_RUN);
    // The second PAUSE asks for the state already held. It must not overwrite the record, or the
    // game would remember PAUSE as what it interrupted.
    for (const auto state : {CONTINUE_GAME, GAME_RUNING, PAUSE, PAUSE}) game.SetGameState(state);
    EXPECT_EQ(game.StateBeforePause(), GAME_RUNING);
}

}  // namespace
}  // namespace Testing
