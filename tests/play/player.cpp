#include "play/player.h"

#include "engine/storage/preferences.h"

namespace Testing {

void Player::Launch() {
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

}  // namespace Testing
