/*
 * Plays a recorded run back by seeking tweens. InitPlayer splits the stream into one lane of
 * records per item; fixed steps then add up the time played, and each frame turns that time into a
 * record number and a place within the record. BeginNextRecord makes the tweens of a new record,
 * and OnUpdate seeks them. StartPlayer has no effect unless InitPlayer succeeded.
 */
#include "world/ghost/rover_shadow_player.h"

#include <algorithm>

#include "data/catalogue/skins_manager.h"
#include "engine/base/log.h"
#include "engine/draw/renderer.h"
#include "engine/scene/time.h"
#include "rover/pilot/pilot_skinner.h"

namespace Quarn::ReplaySystem {

using namespace Engine;

namespace {

constexpr Color kGhostTint{0.62f, 1, 1, 0.38f};

}  // namespace

void RoverShadowPlayer::InitPlayer(const ShadowItems& items, const ReplayStream& stream) {
    _stepTimer = static_cast<float>(stream.FixedDeltaTime) / ReplayController::DELTA_TIME_ACCURACY;
    _respawns = stream.Checkpoints;
    _isInit = ReadStream(items, stream.Stream);
    if (_isInit) {
        Dress(stream);
    } else {
        Log::Warning("RoverShadowPlayer.InitPlayer: Deserialization has a problem");
    }
    // Comes after Dress, so renderers that the skins bring are tinted too, and runs even when the
    // stream could not be read.
    FadeToGhost();
}

// Clears _isInit as well, so StartPlayer cannot resume a stopped ghost.
void RoverShadowPlayer::StopPlayer() {
    for (const Lane& lane : std::exchange(_lanes, {})) lane.segment.Kill();
    _isInit = _isPlaying = false;
}

bool RoverShadowPlayer::ReadStream(const ShadowItems& items, const std::string& text) {
    OrderedMap<std::string, RoverShadowBaseItem*> byName;
    for (RoverShadowBaseItem* item : items) byName[item->ItemName()] = item;

    bool isCorrect = true;
    // The text "a=1|2|#" gives one block with the name "a" and the records "1" and "2". An item
    // without a block simply gets no lane, which is no error.
    for (const std::string& block : SplitNonEmpty(text, '#')) {
        const std::vector<std::string> pieces = Split(block, '=');
        // Each item is given out once, so a file cannot pile blocks on it.
        RoverShadowBaseItem* item = std::exchange(byName[pieces.front()], nullptr);
        if (item && pieces.size() > 1) {
            _lanes.push_back({item, SplitNonEmpty(pieces[1], '|')});
        } else {
            Log::Warning("Absent shadow item: " + pieces.front());
            isCorrect = false;
        }
    }
    return isCorrect;
}

void RoverShadowPlayer::Dress(const ReplayStream& stream) const {
    auto* skinner = Owner().GetInChildren<BasePilotSkinner>();
    if (!skinner) return;
    for (const auto& [slot, id] : stream.PilotSkin)
        skinner->ApplySkin(Data::SkinsManager::Instance().GetGameItemByID(id));
}

void RoverShadowPlayer::FadeToGhost() const {
    for (Renderer* renderer : Owner().GetAllInChildren<Renderer>(Inactive::Include)) {
        renderer->SetTint(kGhostTint);
        renderer->EditMaterial().SetLightingMode(Lighting::Unlit);
    }
}

void RoverShadowPlayer::OnFixedUpdate() {
    if (_isPlaying) _played += Time::FixedDelta();
}

void RoverShadowPlayer::OnUpdate() {
    if (!_isPlaying) return;
    // Between the last two steps, as the real rover is drawn.
    const double now = std::max(0.0, _played - Time::FixedDelta() * (1 - Time::StepFraction()));
    // Record n begins at n * _stepTimer, so a slow frame may begin several, in order. With steps
    // of 0.2 s and now at 0.45, records 0, 1 and 2 have begun.
    try {
        while (static_cast<double>(_recordsBegun) * _stepTimer <= now) BeginNextRecord();
    } catch (const std::exception& error) {
        Log::Warning(std::string("The ghost has a record that cannot be read: ") + error.what());
        StopPlayer();
        return Owner().SetActive(false);
    }
    // The newest record has the index _recordsBegun - 1; in the example above this gives 0.05 s.
    const auto intoRecord = static_cast<float>(now - static_cast<double>(_recordsBegun - 1) * _stepTimer);
    for (const Lane& lane : _lanes) lane.segment.Seek(intoRecord);
}

void RoverShadowPlayer::BeginNextRecord() {
    const std::size_t index = _recordsBegun++;
    for (Lane& lane : _lanes) {
        // Brings the old segment to its end pose first, so the next one starts from there even if
        // the last frame fell short of it.
        lane.segment.Complete();
        if (index < lane.records.size()) {
            // Paused, because OnUpdate alone moves it on, through Seek.
            lane.segment = lane.item->MakeSequence(lane.records[index], _stepTimer).Pause();
        } else if (index == lane.records.size()) {
            lane.item->OnSequenceComplete();
        }
    }
    for (const Checkpoint& respawn : _respawns) {
        // The recorder stores how many records it had taken at the respawn, which is the index of
        // the first record after it.
        if (std::cmp_not_equal(respawn.DelayRecordNum, index)) continue;
        Owner().SetLocalPosition(Vec2(FloatRounding::ToV3FromSubPosition({respawn.PosX, respawn.PosY})));
    }
}

}  // namespace Quarn::ReplaySystem
