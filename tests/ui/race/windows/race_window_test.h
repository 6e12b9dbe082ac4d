#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "data/game_state/fake_game_modes.h"
#include "data/game_state/game_mode_manager.h"
#include "ui/window_test.h"

namespace Quarn::Physics {
class RoverBlackBox;
}

namespace Testing {

/// The race's windows over a running race on the state machine. The modes answer as the race mode does where a window
/// relies on it: `CONTINUE_GAME` lets time run again, goes back to the state before the pause
/// and closes all windows.
class RaceWindowTest : public WindowTest {
protected:
    using GameModeState = Quarn::GameModes::GameModeState;

    RaceWindowTest();
    void AddViews(Quarn::UI::UIManager& manager) override;

    static Quarn::GameModes::GameModeManager& Game() { return *Quarn::GameModes::GameModeManager::Instance(); }
    /// A rover of nothing but its black box, with an empty battery of `maxEnergy`.
    static Quarn::Physics::RoverBlackBox& AddRover(float maxEnergy = 100);

    /// Every accepted state since the race began, in order.
    std::vector<GameModeState> states;
    /// The reason of the last `FAIL`.
    std::optional<Quarn::RaceEndReason> failure;

private:
    Engine::Subscription _watching;
};

}  // namespace Testing
