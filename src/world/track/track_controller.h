#pragma once

#include <functional>
#include <map>
#include <unordered_set>
#include <vector>

#include "core/kinds/currency_types.h"
#include "core/singletons/mb_singleton.h"
#include "data/currency/currency_item.h"
#include "engine/physics/layer_mask.h"
#include "engine/reactive/event.h"
#include "rover/race/checkpoint_save_data.h"
#include "world/track/track_objects_controller.h"

class LightController;

namespace Quarn::GameObstacles {
class LootObst;
}  // namespace Quarn::GameObstacles

namespace Quarn::Track {

class GroundedTrackPointer;

/// The game asks only for `Menu` and `Level`.
enum class TrackMode { None, Menu, Level, Infinity, Hide, Show };

/// Owns the chosen mission's track: it wakes the track's objects as the rover nears them, counts what the rover picks
/// up, and keeps the snapshot of the last checkpoint.
class TrackController : public CoreToolkit::MBSingleton<TrackController> {
public:
    enum class TrackPointers { BestMileage, LastFail };
    /// Objects by their `InstanceId`.
    using ObjectSet = std::unordered_set<int>;

    /// A respawn keeps the checkpoint, so the player can continue from it again.
    static constexpr bool EndlessCheckpoints = true;
    /// How many metres ahead of the rover objects wake. The race screen can point only at what is awake.
    static constexpr float kCullingOffset = 120;

    /// After the snapshot is stored.
    Engine::Event<> OnCheckpointReached;

    /// Takes the gravity and the light of the chosen mission's planet, and enters `Menu`.
    void Init();
    /// Destroys the track that is there. The next `Menu` spawns the new one, unless it is null.
    void SetTrackPrefab(Engine::Object* trackTemplate);
    /// `Menu` and `Level` both put every object back as it was.
    void SetTrackMode(TrackMode mode);
    TrackMode CurrentTrackMode() const { return _currentTrackMode; }
    Engine::Vec2 StartTrackPosition() const { return _startTrackPosition; }
    /// Null while no track is spawned.
    Track::TrackObjectsController* TrackObjectsController() const { return _trackObjectsController; }

    /// Woken since the mode was entered, or hidden for the rest of it.
    const ObjectSet& AlreadyCullingObjects() const { return _alreadyCullingObjects; }
    /// Hides the coin groups and the energy until the next mode.
    void HideTrackGameItems();
    /// Grows the foreground by a hundredth for each unit that the camera has zoomed in.
    void ScaleObjectsByFov(float factor);

    // Checkpoints
    void CheckpointReached(const GameObstacles::CheckpointObst& checkpoint);
    void ResetCheckpoint();
    bool HasActiveCheckpoint() const { return _lastCheckpointID >= 0; }
    /// -1 for none.
    int LastCheckpointID() const { return _lastCheckpointID; }
    float ActiveCheckpointMileage() const;
    /// Where the garage goes so that its grid is centred on the checkpoint. Zero without one.
    Engine::Vec2 GetCheckpointRespawnPosition() const;
    const CheckpointSaveData& CPSaveData() const { return _cpSaveData; }
    /// Sets the race's coins back to the snapshot's. What was picked up after the checkpoint is no longer owed, since
    /// the track lays it out again for the rover to pick up once more: answers that amount of each currency, which was
    /// paid into the live balance as it was picked up. The coins and the energy taken before the checkpoint stay taken,
    /// as they are in the snapshot's count and charge already.
    std::vector<GameCurrency::CurrencyItem> ApplyCheckpointCoins();

    // What was picked up
    void IncreaseCollectedCurrencyByOne(CurrencyTypes currency);
    int GetCollectedCurrency(CurrencyTypes currency) const;
    /// What has not been handed over for crediting yet.
    int GetPendingCurrencyAndReset(CurrencyTypes currency);

    // Pointers
    GroundedTrackPointer* BestMileagePointer() const;
    GroundedTrackPointer* LastFailPointer() const;
    /// What a pointer can stand on.
    static Engine::LayerMask TerrainMaskLayer();

private:
    struct TrackCurrencyState {
        int Collected = 0;
        int Pending = 0;
        /// `Pending` when the last checkpoint was reached.
        int PendingAtCheckpoint = 0;
    };

    void OnAttach() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void SpawnTrack();
    void DestroyTrack();
    void ResetTrack();
    void HideUnreachableTooltips();
    void ActivateNearObjects();
    void MoveForeground();
    void CheckPointerShouldEnable(TrackPointers pointer);
    void CullingTrackPointers(float reach);
    std::optional<Engine::Vec2> ActiveCheckpointPosition() const;
    void ClearSnapshot();
    /// Calls `visit` with each coin and each energy pickup of the track.
    void ForEachLoot(const std::function<void(GameObstacles::LootObst&)>& visit) const;

    Engine::Ref<LightController> _lightController;
    Engine::Ref<GroundedTrackPointer> _bestMileagePointer;
    Engine::Ref<GroundedTrackPointer> _lastFailPointer;
    ObjectSet _alreadyCullingObjects;
    ObjectSet _hidedTrackGameItems;
    TrackMode _currentTrackMode = TrackMode::None;
    Engine::Vec2 _startTrackPosition{0};
    Engine::Ref<Engine::Object> _trackTemplate;
    Engine::Ref<Engine::Object> _spawnedTrack;
    Engine::Ref<Track::TrackObjectsController> _trackObjectsController;
    int _lastCheckpointID = -1;
    CheckpointSaveData _cpSaveData;
    /// The coins and the energy that the rover had taken when it reached the last checkpoint.
    ObjectSet _takenAtCheckpoint;
    std::map<CurrencyTypes, TrackCurrencyState> _raceCurrency;
};

}  // namespace Quarn::Track
