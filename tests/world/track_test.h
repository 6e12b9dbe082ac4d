#pragma once

#include "data/game_state/fake_game_modes.h"
#include "data/progress/user_mission.h"
#include "rover/rover_test.h"
#include "world/camera/camera_manager.h"
#include "world/track/track_controller.h"

namespace Testing {

/// A running race in the real world scene, with the real track and camera under the rover.
class TrackTest : public RoverTest {
protected:
    TrackTest();

    /// Unlocks a mission and makes it the current one.
    static void Choose(const std::string& missionId);
    /// The current mission's results, for a test to change.
    static Quarn::Data::ProfileItems::UserMission& Mission();
    /// Lays out a track's document before the current mission's background, in the menu's mode.
    void Lay(const std::string& document);
    /// Level grass up to a finish at 220 m, with these entries as its objects.
    void LayFlat(const std::string& objects);
    /// Enters the race's mode as the game does: with a new rover at the start, or at the checkpoint.
    void Race(const Construction& rover = BasicRover());
    /// Holds the gas until the cockpit has passed `x`, or fails the test.
    void DriveTo(float x);

    static Quarn::Track::TrackController& Track() { return *Quarn::Track::TrackController::Instance(); }
    static Quarn::Track::TrackObjectsController& Objects() { return *Track().TrackObjectsController(); }
    static Quarn::CameraManagment::CameraManager& Cameras() {
        return *Quarn::CameraManagment::CameraManager::Instance();
    }
    static Quarn::GameModes::GameModeManager& Game() { return *Quarn::GameModes::GameModeManager::Instance(); }
    /// What the race mode was told of.
    static const std::vector<FakeGameModes::Mode::Loot>& Loot() {
        return dynamic_cast<FakeGameModes::Mode&>(Game().ActiveGameMode()).loot;
    }

    /// Stands for every currency's counter. Without it coins have nowhere to fly.
    Engine::Ref<Engine::Object> counter;
};

}  // namespace Testing
