#include "play/player.h"

#include <cstdlib>

#include "data/game_state/game_mode_manager.h"
#include "data/progress/core_data.h"
#include "engine/storage/preferences.h"

namespace Testing {

void Player::Launch() {
    // A text that the tables lack shows its tag to the player.
    log.CountAsError("not found tag");
    setenv("LANGUAGE", locale.c_str(), 1);
    Engine::Preferences::Open();
    BeforeLaunch();
    Brassmoor::StartGame(launchOptions);
    RunFrames();
}

void Player::Restart(std::chrono::seconds away) {
    StopEngine();
    wallClock += away;
    RestartEngine();
    Launch();
}

Quarn::GameModes::GameModeState Player::State() {
    return Quarn::GameModes::GameModeManager::Instance()->State();
}

Quarn::Data::UserProgress& Player::Progress() {
    return Quarn::Data::CoreData::BasicUserProgress();
}

void Player::WaitForState(Quarn::GameModes::GameModeState state, double limit, Target::Line at) {
    if (RunUntil([state] { return State() == state; }, limit)) return;
    Fail({"The game", at}, "is in " + Engine::EnumName(State()) + ", not in " + Engine::EnumName(state));
}

}  // namespace Testing
