#include "data/game_state/game_mode_manager.h"
#include "rover/parts/batteries.h"
#include "rover/ports.h"
#include "rover/race/rover_black_box.h"

namespace Quarn::Physics {

using namespace Engine;
using GameModes::GameModeManager;

namespace {

/// Seconds that the sparks take from one part to the next.
constexpr float kChargingHopTime = 0.3f;

bool IsInEither(GameModeManager::GameModeState one, GameModeManager::GameModeState other) {
    // A battery still reports while the game quits, when the manager may be gone.
    const Ref<GameModeManager> modes = GameModeManager::Instance();
    return modes && (modes->State() == one || modes->State() == other);
}

void SpreadCharge(RoverPhysicsElement& start) {
    OrderedMap<RoverPhysicsElement*, int> hops{{&start, 0}};
    for (std::size_t next = 0; next < hops.size(); ++next) {
        const auto [part, count] = hops.begin()[static_cast<std::ptrdiff_t>(next)];
        for (RoverPhysicsElement* neighbour : part->Neighbours()) {
            if (!hops.contains(neighbour)) hops.Add(neighbour, count + 1);
        }
    }
    for (const auto& [part, count] : hops) part->PlayChargingFX(static_cast<float>(count) * kChargingHopTime);
}

}  // namespace

void RoverBlackBox::SetupEnergy() {
    // Every battery is watched, not the first alone: a lost battery that was not the first would otherwise go on
    // counting towards the energy until the first one changed.
    for (const auto& battery : _roverBattery) {
        Keep(battery->Capacity().SubscribeToChanges([this](float) {
            CheckBatteriesEnergy(MaxEnergy.Value() > 0 ? RealEnergy.Value() / MaxEnergy.Value() : 0);
        }));
    }
    CheckBatteriesEnergy(1);
    _hadBattery = !_roverBattery.empty();
    if (const Track::CheckpointSaveData* checkpoint = RoverTrackPort->ActiveCheckpoint()) {
        RealEnergy.Set(checkpoint->Energy);
    }
}

void RoverBlackBox::CheckBatteriesEnergy(float totalPercent) {
    std::erase_if(_roverBattery, [](const auto& battery) { return !battery || battery->Capacity().Value() <= 0; });
    // A rover that had already run dry when its last battery went ran dry for want of energy, not for the loss.
    if (_roverBattery.empty() && RealEnergy.Value() <= 0) _hadBattery = false;
    float capacity = 0;
    for (const auto& battery : _roverBattery) capacity += battery->Capacity().Value();
    MaxEnergy.Set(capacity);
    RealEnergy.Set(capacity * totalPercent);
    SpendEnergy(0);
}

void RoverBlackBox::SpendEnergy(float amount) {
    if (!IsInEither(GameModeManager::GAME_RUNING, GameModeManager::WAITING_RUN)) return;
    RealEnergy.Set(RealEnergy.Value() - amount);
    if (RealEnergy.Value() > 0) return;
    RoverSoundPort->StopEngine(true);
    RoverSoundPort->EnableBackgroundPitchEffect();
    RoverSoundPort->PlayAudioEffect(Audio::AudioClipTypes::Sfx, Audio::AudioClipsEnum::OutOfFuel);
    OnFuelEmpty.Raise(true);
}

bool RoverBlackBox::IsEnergyInRedZone() const {
    return MaxEnergy.Value() > 0 && RealEnergy.Value() / MaxEnergy.Value() < LowFuelAlarmPercent;
}

void RoverBlackBox::Refuel(const Object& start) {
    if (IsInEither(GameModeManager::GAME_RUNING, GameModeManager::CONTINUE_WITH_REFUEL)) {
        FillTo(MaxEnergy.Value(), start);
    }
}

void RoverBlackBox::RefuelEnergy(float percent) {
    _canRefuel = false;
    FillTo(MaxEnergy.Value() * percent, Owner());
}

void RoverBlackBox::FillTo(float energy, const Object& start) {
    RealEnergy.Set(energy);
    if (energy <= 0) return;
    OnFuelEmpty.Raise(false);
    if (auto* part = start.GetInParents<RoverPhysicsElement>()) SpreadCharge(*part);
    RoverSoundPort->StartEngine();
    RoverSoundPort->DisableBackgroundPitchEffect();
}

}  // namespace Quarn::Physics
