// The black box's parts. Its energy, repairs and measurements have a file each beside this one.
#include "rover/race/rover_black_box.h"

#include <algorithm>

#include "data/catalogue/rover_parts_manager.h"
#include "data/game_state/game_mode_manager.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "rover/input/input_controller.h"
#include "rover/layer_helper.h"
#include "rover/parts/batteries.h"
#include "rover/parts/cargo_bomb.h"
#include "rover/parts/nitro.h"
#include "rover/parts/repair_kit.h"
#include "rover/pilot/pilot_controller.h"
#include "rover/ports.h"
#include "rover/race/connected_elements.h"
#include "rover/race/race_failure.h"
#include "rover/wheels/wheel_part.h"

namespace Quarn::Physics {

using namespace Engine;

namespace {

// Holds the current rover's black box for this run; empty until one is created.
struct CurrentBlackBox {
    Ref<RoverBlackBox> instance;
};

// Adds the element's component of this kind to the list, or nothing if its object has none.
template <class Kind>
void Collect(const RoverPhysicsElement& element, RoverBlackBox::List<Kind>& list) {
    if (Kind* kind = element.Owner().Get<Kind>()) list.emplace_back(kind);
}

// Null for a part without special physics, so callers test the result.
RoverPartBaseSpecialPhysics* MainKindOf(const RoverPhysicsElement& element) {
    return element.Owner().Get<RoverPartBaseSpecialPhysics>();
}

}  // namespace

// May be null when there is no rover, which callers such as `RequestRaceFail` check for. A newly
// created box takes the place of the former one.
Ref<RoverBlackBox> RoverBlackBox::Instance() {
    return PerRun<CurrentBlackBox>().instance;
}

void RoverBlackBox::OnCreate() {
    // Must come before `AddAudioController`, whose contract is that the box can already be found
    // through `Instance`.
    PerRun<CurrentBlackBox>().instance = this;
    _audioController = RoverSoundPort->AddAudioController(Owner());
    // Nothing else is sure to have made the controller, and it is what raises the event.
    InputController::Instance();
    // The parts stay held until the driver's first press; one release is enough, hence the single
    // subscription.
    _firstInput += InputController::OnInputPressed().SubscribeOnce([this] { ReleaseParts(); });
    Keep(Data::RoverPartsManager::Instance().UsePropertyMultiplier(
        [this](RoverPartProperties property, RoverPartCategories category) {
            return GetPropertyMultiplier(property, category);
        }));
}

// A box that is disabled before the first press no longer releases its parts on it.
void RoverBlackBox::OnDisable() {
    _firstInput.Clear();
}

// Has to come before `InitPhysicElements`: the cockpit is where the search for connected parts
// starts, and its loss is what fails the race.
void RoverBlackBox::AttachToCockpit(RoverPhysicsElement& cockpit) {
    _cockpit = cockpit;
}

bool RoverBlackBox::IsInAcid() const {
    // Only what still holds counts: a broken or lost part may lie in the pool long after the rover has left it.
    return std::ranges::any_of(_partsAsBuilt,
                               [](const auto& part) { return part && part->IsIntact() && part->IsInAcid(); });
}

// The causes are tried in order of weight: a failure noted when it happened, then a lost battery,
// then being stuck. A rover that was built without a battery is not reported as having lost one.
RaceEndCause RoverBlackBox::EndCause() const {
    if (_failure) return *_failure;
    // Before being stuck: a rover with no battery stands still because it has nothing to drive on.
    if (_hadBattery && _roverBattery.empty()) return RaceEndCause::BatteryLost;
    return _isRoverStuck ? RaceEndCause::Stuck : RaceEndCause::Unknown;
}

// Takes over the parts of a finished rover and sorts them by kind. The two as-built lists keep
// what the rover began with, while `_roverPhysicsModel` shrinks as parts are lost. The lists by
// kind and the bonuses are added to and not cleared, so a second call would count on top of the
// first.
void RoverBlackBox::CollectPhysicsModels(List<RoverPhysicsElement> elements) {
    _roverPhysicsModel = std::move(elements);
    // `Packages` filters `_roverPhysicsModel`, so the model has to be in place by now.
    _packagesAsBuilt = Packages();
    _partsAsBuilt = _roverPhysicsModel;
    for (const RoverPhysicsElement* element : _roverPhysicsModel) {
        Collect(*element, _roverWheels);
        Collect(*element, _roverBattery);
        Collect(*element, _roverRepairKit);
        Collect(*element, _roverCargoBombs);
        Collect(*element, _roverNitro);
        // The box sits on one of the parts' objects, and the pilot is looked for under that one
        // alone.
        if (&element->Owner() == &Owner()) _pilot = Owner().GetInChildren<::PilotController>();

        for (const RoverPartProperties property : EnumValues<RoverPartProperties>()) {
            // Passed along to be filled in with the category that the bonus applies to; `None`
            // stands for a bonus that is not tied to one.
            auto category = RoverPartCategories::None;
            const float bonus = Data::RoverPartsManager::Instance().GetCurrentPropertyMultiplierValue(
                element->GetElementID(), property, category);
            // Bonuses for the same property and category add up: parts with 0.1 and 0.05 give
            // 0.15.
            _propertyBonuses[{property, category}] += bonus;
        }
    }
}

// Lists the nitro that is still on an intact part, has power and has not been used. Empty
// references are skipped, and the result is a fresh list that the caller may change.
RoverBlackBox::List<RoverPartNitroSpecialPhysics> RoverBlackBox::AvailablesNitro() const {
    List<RoverPartNitroSpecialPhysics> available;
    for (const auto& nitro : _roverNitro) {
        if (nitro && nitro->RPE().IsIntact() && nitro->Power() > 0 && !nitro->Used()) available.push_back(nitro);
    }
    return available;
}

bool RoverBlackBox::CanUseNitro() const {
    return std::ranges::any_of(_roverNitro, [](const auto& nitro) { return nitro && nitro->CanUse(); });
}

// The general bonus and the category's own are added, not multiplied: 0.1 for all and 0.2 for
// wheels make 1.3 for wheels. A property without bonuses gives 1.
float RoverBlackBox::GetPropertyMultiplier(RoverPartProperties property, RoverPartCategories category) const {
    return 1 + _propertyBonuses.ValueOr({property, RoverPartCategories::None}) +
           _propertyBonuses.ValueOr({property, category});
}

void RoverBlackBox::SetupProperties() {
    SetupEnergy();
    SetupRepairPoints();
}

// Readies the collected parts for the start. Loose parts are dropped first and without an
// explosion, so they are neither watched nor held, and the same call sets the buttons that the
// remaining parts need. The stuck check starts afresh from the present mileage.
void RoverBlackBox::InitPhysicElements() {
    GuiRoverControllers.Set(GUI_ROVER_CONTROLLERS::None);
    _dirtyParts.clear();
    RemoveNotConnectedElements(false);
    for (RoverPhysicsElement* element : _roverPhysicsModel) {
        if (element->Owner().Get<IPartDirt>()) _dirtyParts.emplace_back(element);
        Watch(*element);
        if (auto* kind = MainKindOf(*element)) kind->DisablePartPhysicsUntilInput();
        _isPartsPhysicsDisabled = true;
    }
    _isRoverStuck = false;
    _stuckTimer = 0;
    _lastNonStuckPosition = RealMileage.Value();
}

// Subscribes to the part's breaking, its joints and its contact with fluids. `stain` holds its own
// reference to the part, because the handlers outlive this call.
void RoverBlackBox::Watch(RoverPhysicsElement& element) {
    Keep(element.PartWasBroken.Subscribe([this](RoverPhysicsElement& part) { ProcessPartBreaking(part); }));
    Keep(element.OnJointBreak.Subscribe([this](RoverPhysicsElement&) { ProcessJointBreaking(); }));

    const auto stain = [part = Ref(element)](bool inFluid) {
        if (auto* dirt = part->Owner().Get<IPartDirt>()) dirt->SetRenderEnabled(inFluid);
    };
    Keep(element.OnTriggerEnterRPE.Subscribe([this, stain](Collider& other) {
        if (!LayerHelper::IsFluid(other.Owner())) return;
        // The sound takes the speed and place of the cockpit, not those of the part that went in.
        const Body& body = *BlackBoxRigidbody();
        AudioController().PlayPartHitEffect(Audio::SpecialAudioFX::PartGroundHit, other, body.Velocity(),
                                            Vec3(body.Position(), 0));
        stain(true);
    }));
    Keep(element.OnTriggerExitRPE.Subscribe([stain](Collider& other) {
        if (LayerHelper::IsFluid(other.Owner())) stain(false);
    }));
}

void RoverBlackBox::ReleaseParts() {
    // Clears the flag and tests its old value in one step, so a repeated call, or one before any
    // part was held, does nothing.
    if (!std::exchange(_isPartsPhysicsDisabled, false)) return;
    for (const RoverPhysicsElement* element : _roverPhysicsModel) {
        if (auto* kind = MainKindOf(*element)) kind->EnablePartPhysicsOnInput();
    }
}

void RoverBlackBox::ProcessPartBreaking(RoverPhysicsElement& part) {
    // Losing the cockpit ends the race. The pilot's joints are broken before he is thrown, as they
    // would still tie him to it. The cockpit is asked about acid on its own because `IsInAcid`
    // counts intact parts, and this one has just broken.
    if (&part == _cockpit) {
        if (_pilot) {
            _pilot->BreakJoints();
            _pilot->CatapultPilot();
        }
        // A cockpit eaten by acid teaches to cross acid quickly, not to shield the pilot's head from blows.
        RequestRaceFail(RaceEndReason::PilotDown,
                        part.IsInAcid() || IsInAcid() ? RaceEndCause::Acid : RaceEndCause::Unknown);
    }
    std::erase(_roverPhysicsModel, &part);
    RoverCameraPort->ExplosionCamera();
}

// Drops every part that no chain of mutual links joins to the cockpit, then sets the buttons from
// what is left. `needEffect` is for losses during the race.
void RoverBlackBox::RemoveNotConnectedElements(bool needEffect) {
    const auto reachable =
        GetAllConnectedElements(_cockpit.Get(), [](const RoverPhysicsElement* part) { return part->Neighbours(); });
    // The loop runs over a copy, since `ProcessPartBreaking` erases from `_roverPhysicsModel` and
    // must not disturb it.
    const List<RoverPhysicsElement> before = _roverPhysicsModel;
    List<RoverPhysicsElement> attached;
    auto buttons = GUI_ROVER_CONTROLLERS::None;
    for (RoverPhysicsElement* element : before) {
        if (std::ranges::find(reachable, element) == reachable.end()) {
            element->MakePartDisabled(true);
        } else {
            attached.emplace_back(element);
            // Each attached part adds the controls that it needs, so a button goes once the last
            // part that uses it is gone.
            buttons = buttons | element->PartDataItem().NeededGuiController();
        }
    }
    // One explosion covers the whole loss: going from 12 parts to 9 shakes the picture once, not
    // three times.
    if (needEffect && attached.size() < before.size()) RoverCameraPort->ExplosionCamera();
    _roverPhysicsModel = std::move(attached);
    GuiRoverControllers.Set(buttons);
}

// Null until `AttachToCockpit` has been called.
Body* RoverBlackBox::BlackBoxRigidbody() const {
    return _cockpit ? &_cockpit->PartRigidbody2D() : nullptr;
}

::PilotController* RoverBlackBox::PilotController() const {
    return _pilot;
}

RoverAudio& RoverBlackBox::AudioController() const {
    return *_audioController;
}

// A filtered copy of the present model, so packages that have come off are missing from it.
RoverBlackBox::List<RoverPhysicsElement> RoverBlackBox::Packages() const {
    List<RoverPhysicsElement> packages = _roverPhysicsModel;
    std::erase_if(packages, [](const auto& part) { return part->Category() != RoverPartCategories::Package; });
    return packages;
}

// Built anew on each call from the parts that `InitPhysicElements` found to have dirt; losing a
// part does not take it off that list here.
OrderedMap<RoverPhysicsElement*, IPartDirt*> RoverBlackBox::RoverDirtFXModel() const {
    OrderedMap<RoverPhysicsElement*, IPartDirt*> model;
    for (RoverPhysicsElement* part : _dirtyParts) model[part] = part->Owner().Get<IPartDirt>();
    return model;
}

// Gives the first match in the model's order, or null if no running part has that id.
RoverPhysicsElement* RoverBlackBox::FindFirstPartByID(const std::string& partID) const {
    for (RoverPhysicsElement* part : _roverPhysicsModel) {
        if (part->GetElementID() == partID && part->IsRunning()) return part;
    }
    return nullptr;
}

// Tells whether the rover still carries what the activity is about: an intact package for the
// campaign, an intact cargo box for a delivery. Farming needs no cargo.
bool RoverBlackBox::CheckRaceAvalibleByCurrentUserActivity() const {
    using Activity = GameModes::GameModeManager::UserActivityGameState;
    const auto carries = [this](RoverPartCategories category) {
        return std::ranges::any_of(_roverPhysicsModel,
                                   [&](const auto& part) { return part->IsIntact() && part->Category() == category; });
    };
    switch (GameModes::GameModeManager::Instance()->CurrentUserActivityState()) {
        case Activity::Campaign: return carries(RoverPartCategories::Package);
        case Activity::Delivery: return carries(RoverPartCategories::CargoBox);
        case Activity::Farming: return true;
    }
    return false;
}

// Does nothing for a rover without bombs, as the list is then empty.
void RoverBlackBox::StartBombTimerIfExists() {
    for (const auto& bomb : _roverCargoBombs) bomb->StartTimer();
}

void RoverBlackBox::StopBombTimerIfExists() {
    for (const auto& bomb : _roverCargoBombs) bomb->StopTimer();
}

}  // namespace Quarn::Physics
