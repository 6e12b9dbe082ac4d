/*
 * Runs the life of a ghost, from recording a race to playing the stored run back. A recording goes
 * from the recorder through ReplayFile into one file, and InitNewPlayers reads that file and
 * builds a player if the run fits the current mission. Players are then started, paused and
 * finally removed by StopPlayer, which empties the list that the other calls walk through.
 * Failures around the ghost are logged, so that a race can go on without it.
 */
#include "world/ghost/replay_controller.h"

#include "data/config/game_config.h"
#include "data/game_state/game_mode_manager.h"
#include "data/progress/core_data.h"
#include "data/progress/user_profile.h"
#include "data/progress/user_progress.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/storage/files.h"
#include "rover/rover_builder.h"
#include "world/ghost/replay_file.h"
#include "world/ghost/rover_shadow_player.h"
#include "world/ghost/rover_shadow_recorder.h"

namespace Quarn::ReplaySystem {

using namespace Engine;

namespace {

// A missing file gives an empty result without a word, while a file that cannot be decoded also
// leaves a warning. The try block spans the whole function, so errors from reading are caught too.
std::optional<ReplayStream> ReadGhostFile() try {
    const auto text = Files::Read(ReplayController::LocalReplayPath(), ReplayFile::kSizeLimit);
    return text ? std::optional(ReplayFile::Decode(*text)) : std::nullopt;
} catch (const std::runtime_error& error) {
    Log::Warning(std::string("The ghost file cannot be used: ") + error.what());
    return std::nullopt;
}

}  // namespace

bool ReplayController::UseReplaySystem() {
    return Data::CoreData::BasicUserProfile().IsReplaysOn() && GameConfig::ReplayValid();
}

std::filesystem::path ReplayController::LocalReplayPath() {
    // The name of the activity state is part of the file name, so each state keeps a ghost of its
    // own.
    const auto activity = GameModes::GameModeManager::Instance()->CurrentUserActivityState();
    return Files::DataFolder() / Format("LocalReplay_{0}", EnumName(activity));
}

void ReplayController::StartNewRecord(ShadowItems items) {
    // The recorder is made once and used again by every later recording.
    if (!_roverShadowRecorder) _roverShadowRecorder = Owner().AddChild("ShadowRecorder").Add<RoverShadowRecorder>();
    _roverShadowRecorder->InitRecording(std::move(items));
}

void ReplayController::StopRecording(bool sendRecord) {
    if (!_roverShadowRecorder) return;
    if (!sendRecord) return _roverShadowRecorder->ResetRecorder();
    const std::optional<ReplayStream> stream = _roverShadowRecorder->StopRecording();
    // No stream means there is nothing to store, and the earlier file stays.
    if (!stream) return;
    // A ghost that cannot be written must not cost the race its result, nor the earlier ghost its file.
    Log::Guard([&] {
        try {
            Files::WriteAtomically(LocalReplayPath(), ReplayFile::Encode(*stream));
        } catch (const ReplayFile::TooLong& error) {
            Log::Warning(std::string(error.what()) + ", so the earlier one stays");
        }
    });
}

void ReplayController::InitNewPlayers(const std::function<void()>& onShadowsReady) {
    // The guard keeps a failed load from holding back the callback below, which the caller waits
    // for.
    if (UseReplaySystem()) Log::Guard([this] { LoadPlayer(); });
    if (onShadowsReady) onShadowsReady();
}

void ReplayController::LoadPlayer() {
    const std::optional<ReplayStream> stream = ReadGhostFile();
    const auto* mission = Data::CoreData::BasicUserProgress().CurrentMission();
    // A ghost only makes sense on the ground it was driven on, so both the location and the seed
    // have to match.
    if (!stream || !mission || stream->Location != mission->ID || stream->Seed != mission->Seed) return;

    auto& player = Owner().AddChild("ShadowPlayer").Add<RoverShadowPlayer>();
    const ShadowItems items = RoverBuilder::Instance()->BuildShadowRover(&*stream, player.Owner());
    // Without items there is nothing to move, so the new child is removed before anything refers
    // to it.
    if (items.empty()) return player.Owner().Destroy();
    // Listed before InitPlayer runs: if that throws, StopPlayer can still find the player and
    // remove it.
    _roverShadowPlayers.emplace_back(player);
    player.InitPlayer(items, *stream);
}

void ReplayController::StartAppPlayers() {
    if (!UseReplaySystem()) return;
    for (RoverShadowPlayer* player : _roverShadowPlayers) player->StartPlayer();
}

void ReplayController::PausePlayers() {
    for (RoverShadowPlayer* player : _roverShadowPlayers) player->PausePlayer();
}

// Whatever the setting says now: a ghost that was built before it was switched off has to go too.
void ReplayController::StopPlayer() {
    // The exchange empties the member before the loop begins, so a second call finds no players
    // and does nothing.
    for (RoverShadowPlayer* player : std::exchange(_roverShadowPlayers, {})) {
        player->StopPlayer();
        player->Owner().Destroy();
    }
}

}  // namespace Quarn::ReplaySystem
