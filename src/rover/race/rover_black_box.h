#pragma once

#include <optional>
#include <vector>

#include "engine/base/ordered_map.h"
#include "rover/race/rover_physics_element.h"

class PilotController;

namespace Quarn {
class IPartDirt;
class RoverAudio;
}  // namespace Quarn

namespace Quarn::Physics {

class RoverPartBatterySpecialPhysics;
class RoverPartCargoBombSpecialPhysics;
class RoverPartNitroSpecialPhysics;
class RoverPartRepairKitSpecialPhysics;
class RoverPartWheelSpecialPhysics;

enum class RoverAutopilotMode { None, OnFinishBraking };

/// The controller of the race rover, on its cockpit, and the one place where the game asks about the rover. It knows
/// which parts are still attached, owns the energy and the repair points, and measures the ride. It gives no commands:
/// each driving part reads the driver's input itself, and pays here.
class RoverBlackBox : public Engine::Component {
public:
    template <class T>
    using List = std::vector<Engine::Ref<T>>;

    /// World units to the metre.
    static constexpr float METRIC_COEFF = 1;
    static constexpr float LowFuelAlarmPercent = 0.2f;
    static constexpr float StuckTimeBeforeStuckEvent = 2;
    static constexpr float StuckStartDistance = 0.5f;
    static constexpr float StuckFinishDistance = 1.5f;

    /// Absent outside a race.
    static Engine::Ref<RoverBlackBox> Instance();

    // The builder calls these in this order. Between the second and the third it initialises and joins the parts.
    void AttachToCockpit(RoverPhysicsElement& cockpit);
    void CollectPhysicsModels(List<RoverPhysicsElement> elements);
    void SetupProperties();
    /// Cuts off what is not joined to the cockpit, and holds the rest still until the driver's first input.
    void InitPhysicElements();

    // The parts

    /// Those still in the rover, in the order they were built.
    const List<RoverPhysicsElement>& GetRoverPhysicsModel() const { return _roverPhysicsModel; }
    RoverPhysicsElement* RoverCockpitPE() const { return _cockpit; }
    Engine::Body* BlackBoxRigidbody() const;
    ::PilotController* PilotController() const;
    RoverAudio& AudioController() const;
    /// These two keep the parts that were lost.
    const List<RoverPartWheelSpecialPhysics>& Wheels() const { return _roverWheels; }
    const List<RoverPartCargoBombSpecialPhysics>& CargoBombs() const { return _roverCargoBombs; }
    /// Every package the rover set off with, also those cut off since; broken ones hold no health.
    const List<RoverPhysicsElement>& PackagesAsBuilt() const { return _packagesAsBuilt; }
    /// An intact part of the rover touches acid.
    bool IsInAcid() const;
    /// Records the cause of the failure that this rover asks the race for.
    void NoteFailure(RaceEndCause cause) { _failure = cause; }
    /// The cause of the failure it asked for last; else `BatteryLost` for a rover whose last battery was lost while it
    /// still held energy, or `Stuck` for a rover that stands stuck.
    RaceEndCause EndCause() const;
    /// Every nitro bottle that was built, lost or not.
    const List<RoverPartNitroSpecialPhysics>& Nitro() const { return _roverNitro; }
    /// The bottles still on the rover that have power and are not spent.
    List<RoverPartNitroSpecialPhysics> AvailablesNitro() const;
    /// Whether some bottle is healthy enough to be fired.
    bool CanUseNitro() const;
    /// The batteries that have a capacity.
    const List<RoverPartBatterySpecialPhysics>& RoverBattery() const { return _roverBattery; }
    List<RoverPhysicsElement> Packages() const;
    /// Of the parts that were attached at the start and have a dirt effect.
    Engine::OrderedMap<RoverPhysicsElement*, IPartDirt*> RoverDirtFXModel() const;
    RoverPhysicsElement* FindFirstPartByID(const std::string& partID) const;
    /// Whether the rover carries the cargo that this kind of race needs.
    bool CheckRaceAvalibleByCurrentUserActivity() const;
    /// What the modifiers of all parts together make of a property, for the parts of one category.
    float GetPropertyMultiplier(RoverPartProperties property, RoverPartCategories category) const;
    void RemoveNotConnectedElements(bool needEffect);
    void StartBombTimerIfExists();
    void StopBombTimerIfExists();
    /// The buttons that the attached parts need.
    Engine::Observable<GUI_ROVER_CONTROLLERS> GuiRoverControllers;

    // Energy

    /// When a battery is lost, the energy keeps its share of the maximum.
    Engine::Observable<float> MaxEnergy;
    /// May end a little below 0.
    Engine::Observable<float> RealEnergy;
    /// True at each spending that finds nothing left, false at a refuel.
    Engine::Event<bool> OnFuelEmpty;
    /// Counts only while the race runs or waits for its start.
    void SpendEnergy(float amount);
    bool IsEnergyInRedZone() const;
    /// Fills up, while the race runs or is being continued. The sparks spread from the part that `start` belongs to.
    void Refuel(const Engine::Object& start);
    /// The paid refuel, to a fraction of the maximum.
    void RefuelEnergy(float percent);
    /// Until the paid refuel has been used, and while some battery can hold what it would pay for.
    bool CanRefuel() const { return _canRefuel && MaxEnergy.Value() > 0; }

    // Repairs

    /// What the intact kits hold. Kits that were lost still pay.
    Engine::Observable<int> RepairPoints;
    int MaxRepairPoints() const { return _maxRepairPoints; }
    bool IsRepairAvailable() const { return RepairPoints.Value() > 0; }
    /// From all kits, in proportion to their stores.
    void Repair(RoverPhysicsElement& rpe);
    /// Shares what is left among the damaged packages.
    void RepairAllEvenly();

    // The ride, measured in each fixed step

    Engine::Observable<Engine::Vec3> CockpitPosition;
    /// In metres from the track's start, never below 0.
    Engine::Observable<float> RealMileage;
    Engine::Observable<float> MaxMileage;
    Engine::Observable<float> Altitude;
    /// Smoothed, in km/h; negative on the way back.
    Engine::Observable<float> RealSpeedGlobal;
    /// Means over the intact wheels: their speed as a fraction of their limit, and their throttle.
    Engine::Observable<float> RealRPM;
    Engine::Observable<float> RealAccelerate;
    /// The best distance, and the height now.
    Engine::Vec2 MaxPosition() const;
    /// False also comes in every frame in which being stuck does not count.
    Engine::Event<bool> OnRoverStuck;

    RoverAutopilotMode CurrentAutopilotMode() const { return _autopilotMode; }
    /// Going back to `None` stops the rover dead.
    void SetAutopilotMode(RoverAutopilotMode mode);
    void ResetPhysics();

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnFixedUpdate() override;
    void OnUpdate() override;

    void Watch(RoverPhysicsElement& element);
    void ProcessPartBreaking(RoverPhysicsElement& part);
    void ProcessJointBreaking() { RemoveNotConnectedElements(true); }
    void ReleaseParts();

    void SetupEnergy();
    void CheckBatteriesEnergy(float totalPercent);
    void FillTo(float energy, const Engine::Object& start);

    void SetupRepairPoints();
    int RepairStore() const;

    void MeasureSpeed(Engine::Vec2 position);
    void MeasureWheels();

    Engine::Ref<RoverPhysicsElement> _cockpit;
    Engine::Ref<::PilotController> _pilot;
    Engine::Ref<RoverAudio> _audioController;
    List<RoverPhysicsElement> _roverPhysicsModel;
    List<RoverPhysicsElement> _dirtyParts;
    List<RoverPartWheelSpecialPhysics> _roverWheels;
    List<RoverPartBatterySpecialPhysics> _roverBattery;
    List<RoverPartRepairKitSpecialPhysics> _roverRepairKit;
    List<RoverPartCargoBombSpecialPhysics> _roverCargoBombs;
    List<RoverPhysicsElement> _packagesAsBuilt;
    List<RoverPhysicsElement> _partsAsBuilt;
    std::optional<RaceEndCause> _failure;
    /// Set off with a battery and lost the last one while it still held energy, once none is left.
    bool _hadBattery = false;
    List<RoverPartNitroSpecialPhysics> _roverNitro;
    Engine::OrderedMap<std::pair<RoverPartProperties, RoverPartCategories>, float> _propertyBonuses;

    Engine::Subscriptions _firstInput;
    bool _isPartsPhysicsDisabled = false;
    bool _canRefuel = true;
    int _maxRepairPoints = 0;
    RoverAutopilotMode _autopilotMode = RoverAutopilotMode::None;

    std::optional<Engine::Vec2> _previousPosition;
    /// From `InitPhysicElements` on.
    std::optional<float> _lastNonStuckPosition;
    bool _isRoverStuck = false;
    float _stuckTimer = 0;
};

}  // namespace Quarn::Physics
