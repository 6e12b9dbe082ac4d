/*
 * Runs the life of a track: a template is set, entering Menu spawns it, and entering Level resets
 * that same track for the race. Each frame of Level wakes the objects that come within reach,
 * while the foreground is shifted against the camera in either mode. Two id sets, cleared on each
 * mode change, decide what may still wake. Pickups raise per-currency counters, and a checkpoint
 * records those counters together with the rover's state, so that a respawn can roll them back
 * after Level has been entered.
 */
#include "world/track/track_controller.h"

#include "core/presets/layer_presets.h"
#include "core/presets/physic_presets.h"
#include "data/progress/core_data.h"
#include "data/progress/user_progress.h"
#include "engine/base/log.h"
#include "engine/draw/camera.h"
#include "engine/physics/physics.h"
#include "rover/garage/rover_constructor.h"
#include "rover/parts/roofed_cockpits.h"
#include "rover/race/rover_black_box.h"
#include "world/camera/background_parallax.h"
#include "world/camera/camera_manager.h"
#include "world/light/light_controller.h"
#include "world/loot/coin_loot_obst.h"
#include "world/loot/energy_loot_obst.h"
#include "world/loot/loot_obst_group.h"
#include "world/obstacles/tooltip_obst.h"
#include "world/platforms/checkpoint_obst.h"
#include "world/track/pointer_looks.h"
#include "world/track/track_pointer.h"

using namespace Engine;
using namespace Quarn::GameObstacles;

namespace Quarn::Track {
namespace {

using GameCurrency::CurrencyItem;
using Physics::RoverBlackBox;

/// The foreground slides by up to this many metres, which it reaches at `kForegroundRange` from the camera.
constexpr float kForegroundShift = 5;
constexpr float kForegroundRange = 20;
constexpr float kForegroundGrowth = 0.01f;
/// A last failure nearer than this to the best distance gets no pointer of its own.
constexpr float kPointerGap = 2.5f;
constexpr float kShortestBestMileage = 5;

// Throws instead of returning null, so callers use the result unchecked.
const Data::ProfileItems::UserMission& CurrentMission() {
    const auto* mission = Data::CoreData::BasicUserProgress().CurrentMission();
    if (!mission) throw std::logic_error("TrackController: no mission is chosen");
    return *mission;
}

/// The x of the race rover, or else of the garage.
std::optional<float> ReferenceX() {
    if (const auto rover = RoverBlackBox::Instance()) return rover->CockpitPosition.Value().x;
    if (const auto garage = RoverConstructor::Find()) return garage->RoverConstructorContainerPosition().x;
    return std::nullopt;
}

// Searches from the newest entry back and skips those whose x is 0: ends at 40, 72 and 0 give 72.
// With none left it returns zero, which CheckPointerShouldEnable takes as no failure to show.
Vec2 LastFailure(const Data::ProfileItems::UserMission& mission) {
    const auto& ends = mission.LastMileagePositions;
    const auto last = std::find_if(ends.rbegin(), ends.rend(), [](Vec3 end) { return end.x != 0; });
    return last == ends.rend() ? Vec2(0) : Vec2(*last);
}

}  // namespace

// Gives every currency an entry with zeroed counters, so the later loops over the map cover them
// all. Needs a chosen mission, and OnAttach must have made the light controller.
void TrackController::Init() {
    for (const CurrencyTypes currency : EnumValues<CurrencyTypes>()) _raceCurrency[currency] = {};
    if (const auto* location = CurrentMission().Location) Engine::Physics::SetGravity({0, location->Gravity()});
    SetTrackMode(TrackMode::Menu);
    _lastCheckpointID = -1;
    _lightController->Init();
}

// The old track has to go first: SpawnTrack does nothing while one exists, so the new template
// would otherwise never be used.
void TrackController::SetTrackPrefab(Object* trackTemplate) {
    DestroyTrack();
    _trackTemplate = trackTemplate;
}

void TrackController::SetTrackMode(TrackMode mode) {
    if (mode == TrackMode::Menu) {
        // The order matters. The reset clears the id sets, so it must precede the tooltips that
        // add to them, and the tooltips must be marked before the waking pass, which would
        // otherwise show them. A track that already exists is reset and kept, not spawned again.
        ResetTrack();
        SpawnTrack();
        HideUnreachableTooltips();
        ActivateNearObjects();
        _raceCurrency[CurrencyTypes::COINS].Collected = 0;
    } else if (mode == TrackMode::Level) {
        // Level spawns nothing and relies on the track that Menu left. Near objects are woken by
        // the next OnUpdate.
        ResetTrack();
        HideUnreachableTooltips();
        CameraManagment::CameraManager::Instance()->SetCameraBounds();
        CheckPointerShouldEnable(TrackPointers::BestMileage);
        CheckPointerShouldEnable(TrackPointers::LastFail);
        _startTrackPosition = Vec2(0);
        // Only the race count restarts here. Pending amounts survive a mode change until
        // GetPendingCurrencyAndReset takes them.
        for (auto& [currency, state] : _raceCurrency) state.Collected = 0;
    }
    _currentTrackMode = mode;
}

void TrackController::HideTrackGameItems() {
    if (!_trackObjectsController) return;
    const auto hide = [this](Object& item) {
        item.SetActive(false);
        // Remembering the id keeps ActivateNearObjects from waking the item again on the next
        // frame.
        _hidedTrackGameItems.insert(item.InstanceId());
    };
    for (const auto& coin : _trackObjectsController->CoinsList) {
        // Coins share a group, so once the first coin has hidden it, the others find it inactive
        // and pass. A coin with no group above it is passed over too.
        const auto* group = coin->Owner().GetInParents<LootObstGroup>();
        if (group && group->Owner().IsActive()) hide(group->Owner());
    }
    for (const auto& energy : _trackObjectsController->LootEnergyList) hide(energy->Owner());
}

// Adds to the scale the object has now, so calls accumulate: a factor of 3 adds 0.03, and a later
// -3 takes it off again.
void TrackController::ScaleObjectsByFov(float factor) {
    if (_currentTrackMode != TrackMode::Level || !_trackObjectsController) return;
    for (const auto& object : _trackObjectsController->ForegroundObjects()) {
        object->SetLocalScale(Vec2(object->LocalScale()) + factor * kForegroundGrowth);
    }
}

// Needs a live race rover. Everything is stored before the event is raised, so listeners can read
// the complete snapshot and the new checkpoint id.
void TrackController::CheckpointReached(const CheckpointObst& checkpoint) {
    const RoverBlackBox& rover = *RoverBlackBox::Instance();
    // Clearing first keeps parts and roof damage of an earlier checkpoint from lingering in the
    // new snapshot.
    ClearSnapshot();
    _cpSaveData.Energy = rover.RealEnergy.Value();
    _cpSaveData.CollectedRaceCoins = GetCollectedCurrency(CurrencyTypes::COINS);
    for (auto& [currency, state] : _raceCurrency) state.PendingAtCheckpoint = state.Pending;
    // Taken, and not merely asleep: a pickup that the rover has not reached yet still acts.
    _takenAtCheckpoint.clear();
    ForEachLoot([this](LootObst& loot) {
        if (loot.Owner().IsActive() && !loot.IsActive()) _takenAtCheckpoint.insert(loot.Owner().InstanceId());
    });
    const auto* cockpit = rover.RoverCockpitPE();
    if (const auto* roofed = cockpit ? cockpit->Owner().Get<Physics::RoofedCockpit>() : nullptr) {
        _cpSaveData.IceCockpitRoofBroken = roofed->RoofBroken();
    }
    for (const auto& part : rover.GetRoverPhysicsModel()) {
        // Only intact parts get an entry, so a part whose name is absent was not intact at the
        // checkpoint.
        if (part && part->IsIntact()) _cpSaveData.PartsHealth[part->Name()] = part->Health().Value();
    }

    // The id is the checkpoint's index in the list, and stays -1 when the checkpoint is not found
    // there.
    _lastCheckpointID = -1;
    if (_trackObjectsController) {
        const auto& list = _trackObjectsController->CheckpointsList;
        const auto place = std::ranges::find(list, &checkpoint, &Ref<CheckpointObst>::Get);
        if (place != list.end()) _lastCheckpointID = static_cast<int>(place - list.begin());
    }
    OnCheckpointReached.Raise();
}

void TrackController::ResetCheckpoint() {
    _lastCheckpointID = -1;
    ClearSnapshot();
    _takenAtCheckpoint.clear();
}

float TrackController::ActiveCheckpointMileage() const {
    return ActiveCheckpointPosition().value_or(Vec2(0)).x;
}

// Moves right by half the grid's width: a checkpoint at x 300 with a grid 8 wide gives 304.
Vec2 TrackController::GetCheckpointRespawnPosition() const {
    const auto position = ActiveCheckpointPosition();
    return position ? *position + Vec2(RoverConstructor::Instance()->GridBounds().Width() / 2, 0) : Vec2(0);
}

// Must follow the switch to Level, which zeroes the collected count and resets the loot that this
// marks as taken again.
std::vector<CurrencyItem> TrackController::ApplyCheckpointCoins() {
    _raceCurrency[CurrencyTypes::COINS].Collected = _cpSaveData.CollectedRaceCoins;
    std::vector<CurrencyItem> forfeited;
    for (auto& [currency, state] : _raceCurrency) {
        // With 7 pending at the checkpoint and 10 now, 3 are forfeited and Pending falls to 7. A
        // second call straight after then finds a difference of 0 and forfeits nothing.
        if (const int after = state.Pending - state.PendingAtCheckpoint; after > 0)
            forfeited.emplace_back(after, currency);
        state.Pending = std::min(state.Pending, state.PendingAtCheckpoint);
    }
    // The track was laid out afresh for the race: without this, a rover that backs up would take them a second time.
    ForEachLoot([this](LootObst& loot) {
        if (_takenAtCheckpoint.contains(loot.Owner().InstanceId())) loot.LeaveTaken();
    });
    return forfeited;
}

// Collected is the race's own count, while Pending is what is still to be credited. They part ways
// when a mode change zeroes the first or a handover empties the second.
void TrackController::IncreaseCollectedCurrencyByOne(CurrencyTypes currency) {
    TrackCurrencyState& state = _raceCurrency[currency];
    ++state.Collected;
    ++state.Pending;
}

// Looks the currency up without adding it, so an unknown one answers 0.
int TrackController::GetCollectedCurrency(CurrencyTypes currency) const {
    const auto state = _raceCurrency.find(currency);
    return state == _raceCurrency.end() ? 0 : state->second.Collected;
}

// Reading empties the counter, so each pickup is handed over once and an immediate second call
// answers 0.
int TrackController::GetPendingCurrencyAndReset(CurrencyTypes currency) {
    return std::exchange(_raceCurrency[currency].Pending, 0);
}

GroundedTrackPointer* TrackController::BestMileagePointer() const {
    return _bestMileagePointer;
}

GroundedTrackPointer* TrackController::LastFailPointer() const {
    return _lastFailPointer;
}

LayerMask TrackController::TerrainMaskLayer() {
    using namespace Presets::LayerPresets;
    return MaskOf({TerrainDust, TerrainDirt, TerrainGrass, Water});
}

// The lights and pointers hang on the controller's own object, not on the track, so they outlast
// DestroyTrack.
void TrackController::OnAttach() {
    _lightController = Owner().AddChild("Lights").Add<LightController>();
    _bestMileagePointer = AddBestMileagePointer(Owner());
    _lastFailPointer = AddLastFailPointer(Owner());
}

// Menu wakes objects once, on entry. Only in Level does waking go on each frame as the rover
// moves.
void TrackController::OnUpdate() {
    if (_currentTrackMode == TrackMode::Level) ActivateNearObjects();
    MoveForeground();
}

void TrackController::OnDestroy() {
    DestroyTrack();
    // Gravity is shared by the whole physics world, so the planet's value must not outlive this
    // controller.
    Engine::Physics::SetGravity(Presets::PhysicPresets::DefaultGravity);
    _trackTemplate = nullptr;
    const auto parallax = CameraManagment::Parallax::BackgroundParallax::Find();
    if (parallax && parallax->IsActive()) parallax->Clear();
}

void TrackController::SpawnTrack() {
    if (_spawnedTrack || !_trackTemplate) return;
    _spawnedTrack = Instantiate(*_trackTemplate, &Owner(), [](Object& track) { track.SetPosition(Vec3(0)); });
    _trackObjectsController = _spawnedTrack->Get<Track::TrackObjectsController>();
}

void TrackController::DestroyTrack() {
    if (_trackObjectsController) {
        // Collected coins hang under the camera, and would outlive their track.
        for (const auto& coin : _trackObjectsController->CoinsList) {
            if (coin) coin->Owner().Destroy();
        }
    }
    if (_spawnedTrack) _spawnedTrack->Destroy();
    _trackObjectsController = nullptr;
    _spawnedTrack = nullptr;
}

// Resets obstacles on active objects only, since sleeping ones are reset as ActivateNearObjects
// wakes them. Clearing the sets lets objects wake again in the new mode.
void TrackController::ResetTrack() {
    _alreadyCullingObjects.clear();
    _hidedTrackGameItems.clear();
    if (!_trackObjectsController) return;
    for (const auto& object : _trackObjectsController->Objects()) {
        auto* obstacle = object->IsActive() ? object->Get<BaseObst>() : nullptr;
        if (obstacle) obstacle->SetDefaultState();
    }
    _trackObjectsController->ResetTrackObstacles();
}

void TrackController::HideUnreachableTooltips() {
    if (!_trackObjectsController) return;
    const float best = CurrentMission().BestMileagePosition.x;
    for (const auto& tooltip : _trackObjectsController->TooltipsList) {
        if (tooltip->Owner().Position().x <= best) continue;
        tooltip->Hide();
        _alreadyCullingObjects.insert(tooltip->Owner().InstanceId());
    }
}

void TrackController::ActivateNearObjects() {
    if (!_spawnedTrack) return;
    if (!_trackObjectsController || !_trackObjectsController->IsBaked()) return Log::Error("Track Baked error!");
    const auto reference = ReferenceX();
    if (!reference) return;

    // Converts the reference to the track's coordinates, in which positions were baked: a rover at
    // 30 on a track at 0 reaches 150. There is no lower bound, so objects behind the rover wake as
    // well.
    const float reach = kCullingOffset + *reference - _spawnedTrack->Position().x;
    const auto& positions = _trackObjectsController->Positions();
    for (std::size_t index = 0; index < positions.size(); ++index) {
        if (reach <= positions[index]) continue;
        Object& object = *_trackObjectsController->Objects()[index];
        const int id = object.InstanceId();
        // An object that was woken and has since gone inactive stays so until the next reset,
        // because its id is already in the set.
        if (object.IsActive() || _alreadyCullingObjects.contains(id) || _hidedTrackGameItems.contains(id)) continue;
        object.SetActive(true);
        if (auto* obstacle = object.Get<BaseObst>()) obstacle->SetDefaultState();
        _alreadyCullingObjects.insert(id);
    }
    CullingTrackPointers(reach);
}

void TrackController::MoveForeground() {
    const Camera* camera = Camera::Main();
    if (!_trackObjectsController || !camera) return;
    // Added to a home x, this gives the distance from the camera. At 10 metres ahead the shift is
    // 2.5, from 20 on it is 5, and behind the camera it turns negative, so the foreground sweeps
    // past faster than the track.
    const float origin = _spawnedTrack->Position().x - camera->Owner().Position().x;
    const auto& objects = _trackObjectsController->ForegroundObjects();
    for (std::size_t index = 0; index < objects.size(); ++index) {
        const Vec2 home = _trackObjectsController->ForegroundPositions()[index];
        const float shift = kForegroundShift * Clamp((home.x + origin) / kForegroundRange, -1.0f, 1.0f);
        objects[index]->SetLocalPosition(Vec3(home.x + shift, home.y, 0));
    }
}

void TrackController::CheckPointerShouldEnable(TrackPointers pointer) {
    const auto& mission = CurrentMission();
    const Vec2 best = mission.BestMileagePosition;
    if (pointer == TrackPointers::BestMileage) {
        _bestMileagePointer->Prepare(best, best.x > 0 && !mission.IsCompleted);
    } else {
        const Vec2 failure = LastFailure(mission);
        const bool onTrack = failure.x > 0 && failure.x < mission.DataItem->Length();
        // With the best at 100, a failure at 97 is shown, but one at 98 or at exactly 97.5 is not.
        _lastFailPointer->Prepare(failure, onTrack && std::abs(failure.x - best.x) > kPointerGap);
    }
}

// Called after the waking loop, so objects within reach have had their turn before the pointer
// casts for ground. PutOnPosition ends the waiting, so each pointer is placed at most once per
// Prepare.
void TrackController::CullingTrackPointers(float reach) {
    const auto isDue = [reach](const GroundedTrackPointer& pointer) {
        return pointer.WaitingForShow() && reach > pointer.PointerPosition().x;
    };
    if (isDue(*_lastFailPointer)) _lastFailPointer->PutOnPosition();
    if (isDue(*_bestMileagePointer) && _bestMileagePointer->PointerPosition().x > kShortestBestMileage) {
        _bestMileagePointer->PutOnPosition();
    }
}

std::optional<Vec2> TrackController::ActiveCheckpointPosition() const {
    if (!HasActiveCheckpoint() || !_trackObjectsController) return std::nullopt;
    const auto& list = _trackObjectsController->CheckpointsList;
    return Vec2(list.at(static_cast<std::size_t>(_lastCheckpointID))->Owner().Position());
}

void TrackController::ForEachLoot(const std::function<void(LootObst&)>& visit) const {
    if (!_trackObjectsController) return;
    for (const auto& coin : _trackObjectsController->CoinsList) {
        if (coin) visit(*coin);
    }
    for (const auto& energy : _trackObjectsController->LootEnergyList) {
        if (energy) visit(*energy);
    }
}

void TrackController::ClearSnapshot() {
    // The initializer reads the old coin count before the assignment overwrites it. All other
    // fields return to their defaults.
    _cpSaveData = {.CollectedRaceCoins = _cpSaveData.CollectedRaceCoins};
}

}  // namespace Quarn::Track
