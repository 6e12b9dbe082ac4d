/*
 * Sets up the race window tests: it fakes the rover ports and game modes, enters a race and
 * records the states the machine reports. One subscription both records and plays the mode's
 * answer to a resume, so a test can tap a window's button and then check the resulting states.
 */
#include "economy/shortage/pop_up_not_enough_resources.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "rover/fake_rover_ports.h"
#include "rover/race/rover_black_box.h"
#include "ui/race/windows/checkpoint_proposal_window.h"
#include "ui/race/windows/pause_window.h"
#include "ui/race/windows/pop_up_refuel_energy.h"
#include "ui/race/windows/pre_finish_window.h"
#include "ui/race/windows/race_stats_window.h"
#include "ui/race/windows/race_window_test.h"

namespace Testing {

using namespace Quarn;
using namespace Quarn::UI;
using GameModes::GameModeState;
using enum GameModeState;

RaceWindowTest::RaceWindowTest() {
    FakeRoverPorts::Wire();
    FakeGameModes::Wire();
    _watching = Game().OnGameStateChangeAction.Subscribe(
        [this](GameModeState state, const GameModes::BaseGameModeStateContext* context) {
            // Recorded before the answer below, whose own state change comes back through this
            // handler: resuming from WAITING_RUN lists CONTINUE_GAME first, then WAITING_RUN.
            states.push_back(state);
            // The cast gives null for a missing or different context, so later states leave the
            // last reason standing.
            if (const auto* fail = dynamic_cast<const GameModes::FailStateContext*>(context)) failure = fail->Reason;
            if (state == CONTINUE_GAME) {
                Engine::Time::SetScale(1);
                const GameModeState before = Game().StateBeforePause();
                Game().SetGameState(before == WAITING_RUN ? WAITING_RUN : GAME_RUNING);
                Manager().CloseAllWindows();
            }
        });
    FakeGameModes::EnterRace();
    // Entering the race was recorded too; tests start from an empty list.
    states.clear();
}

void RaceWindowTest::AddViews(UIManager& manager) {
    manager.AddWindow<PauseWindow>(UiWindows::Pause);
    manager.AddWindow<PreFinishWindow>(UiWindows::PreFinishWindow);
    manager.AddWindow<PopUpRefuelEnergy>(UiWindows::PopRefuelEnergy);
    manager.AddWindow<RaceStatsWindow>(UiWindows::RaceStats);
    manager.AddWindow<CheckpointProposalWindow>(UiWindows::ContinueFromCheckPoint);
    manager.AddWindow<PopUpNotEnoughResources>(UiWindows::PopUpNotEnoughResources);
}

Physics::RoverBlackBox& RaceWindowTest::AddRover(float maxEnergy) {
    auto& rover = Engine::Object::Create("Rover").Add<Physics::RoverBlackBox>();
    rover.MaxEnergy.Set(maxEnergy);
    rover.RealEnergy.Set(0);
    return rover;
}

}  // namespace Testing
