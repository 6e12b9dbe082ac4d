#pragma once

#include <filesystem>
#include <functional>
#include <vector>

#include "core/singletons/mb_singleton.h"
#include "rover/ghost/rover_shadow_base_item.h"

namespace Quarn::ReplaySystem {

class RoverShadowPlayer;
class RoverShadowRecorder;

using ShadowItems = std::vector<Engine::Ref<RoverShadowBaseItem>>;

/// Records every race, keeps the best run in the ghost file, and lets that run drive beside the next attempt.
class ReplayController : public CoreToolkit::MBSingleton<ReplayController> {
public:
    /// Fixed steps in one record.
    static constexpr int REPLAY_STREM_FRAME = 10;
    /// A record's length is stored in these parts of a second.
    static constexpr int DELTA_TIME_ACCURACY = 1000;

    /// Whether ghosts drive. Races are recorded either way.
    static bool UseReplaySystem();
    /// One file serves all missions.
    static std::filesystem::path LocalReplayPath();

    /// While a recording runs, this marks a respawn in it.
    void StartNewRecord(ShadowItems items);
    /// With `sendRecord` the recording replaces the ghost file; otherwise it is dropped.
    void StopRecording(bool sendRecord);

    /// Builds the ghost, when the file holds a run of the chosen mission, and calls back in any case.
    void InitNewPlayers(const std::function<void()>& onShadowsReady);
    void StartAppPlayers();
    void PausePlayers();
    /// Also removes them.
    void StopPlayer();

private:
    void LoadPlayer();

    std::vector<Engine::Ref<RoverShadowPlayer>> _roverShadowPlayers;
    Engine::Ref<RoverShadowRecorder> _roverShadowRecorder;
};

}  // namespace Quarn::ReplaySystem
