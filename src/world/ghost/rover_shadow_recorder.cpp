/*
 * Records a run as text that RoverShadowPlayer can replay. InitRecording notes the rover, place
 * and seed; fixed steps of a running race then append a record per item to a string kept under the
 * item's name, and StopRecording joins those strings into the finished stream. A rover rebuilt on
 * the way brings new items, whose records go on under the same names.
 */
#include "world/ghost/rover_shadow_recorder.h"

#include "data/game_state/game_mode_manager.h"
#include "data/progress/core_data.h"
#include "data/progress/user_progress.h"
#include "engine/scene/time.h"
#include "rover/garage/rover_constructor.h"

namespace Quarn::ReplaySystem {

using namespace Engine;
using GameModes::GameModeManager;

namespace {

Backend::SubclassPosition BuildOrigin() {
    return FloatRounding::ToSubclassPositionFromV3(RoverConstructor::Instance()->RoverConstructorContainerPosition());
}

}  // namespace

void RoverShadowRecorder::InitRecording(ShadowItems items) {
    if (_replayStream) return UpdateRecording(std::move(items));
    ResetRecorder();
    _shadowItems = std::move(items);
    // Makes an empty entry for each name, so an item appears in the stream even if no record is
    // taken.
    for (const RoverShadowBaseItem* item : _shadowItems) _stream[item->ItemName()];

    const Data::UserProgress& progress = Data::CoreData::BasicUserProgress();
    const Backend::SubclassPosition origin = BuildOrigin();
    _replayStream = {
        .Rover = progress.ActiveRoverConstruction(),
        .FixedDeltaTime =
            RoundToInt(Time::kFixedStep * ReplayController::REPLAY_STREM_FRAME * ReplayController::DELTA_TIME_ACCURACY),
        .Location = progress.CurrentMission()->ID,
        .Seed = progress.CurrentMission()->Seed,
        .PosX = origin.x,
        .PosY = origin.y,
        .PilotSkin = progress.PilotSkin().Value(),
    };
}

void RoverShadowRecorder::UpdateRecording(ShadowItems items) {
    if (!_replayStream) return;
    _shadowItems = std::move(items);
    const Backend::SubclassPosition origin = BuildOrigin();
    // _recordCounter is the index that the next record will have, which the player compares with
    // its own.
    _replayStream->Checkpoints.push_back({_recordCounter, origin.x, origin.y});
}

std::optional<ReplayStream> RoverShadowRecorder::StopRecording() {
    std::optional<ReplayStream> finished = std::move(_replayStream);
    if (finished) {
        // Writes "name=record|record|#", the form that the player splits.
        for (const auto& [name, records] : _stream) {
            finished->Stream += name;
            finished->Stream += '=';
            finished->Stream += records;
            finished->Stream += '#';
        }
    }
    // Needed even after the move, since an optional that was moved from still holds a value and
    // would count as a running recording.
    ResetRecorder();
    return finished;
}

void RoverShadowRecorder::ResetRecorder() {
    _recordCounter = 0;
    _shadowItems.clear();
    _stream.clear();
    _replayStream.reset();
}

void RoverShadowRecorder::OnFixedUpdate() {
    if (_shadowItems.empty() || GameModeManager::Instance()->State() != GameModeManager::GAME_RUNING) return;
    if (_frameCounter >= ReplayController::REPLAY_STREM_FRAME) {
        TakeRecord();
        _frameCounter = 0;
    }
    // Also counts the step that took a record, so the counter goes on from 1 and records stay
    // exactly REPLAY_STREM_FRAME steps apart.
    ++_frameCounter;
}

void RoverShadowRecorder::TakeRecord() {
    ++_recordCounter;
    for (const RoverShadowBaseItem* item : _shadowItems) {
        if (item) _stream[item->ItemName()] += RoverShadowBaseItem::ParamsToString(item->TakeParams()) + '|';
    }
}

}  // namespace Quarn::ReplaySystem
