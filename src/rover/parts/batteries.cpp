/*
 * Keeps a battery's capacity as an observable value. The plain battery takes it from the part's
 * properties and, when the part is lost, sets it to zero and hides the charge. The speed pack
 * variant raises it while acceleration is above a threshold, checked each fixed step once input is
 * enabled, and drives its surge animator from the same switch.
 */
#include "rover/parts/batteries.h"

#include <algorithm>

#include "core/presets/physic_presets.h"
#include "engine/draw/animator.h"
#include "engine/draw/sprite_renderer.h"
#include "rover/race/rover_black_box.h"
#include "rover/templates/part_template.h"

namespace Quarn::Physics {

using namespace Engine;
using namespace Presets::PhysicPresets;

namespace {

constexpr char kBonusParameter[] = "_isBonusEnergyActive";

Animator& AddSurgeAnimator(SpriteRenderer& surge) {
    surge.Owner().SetActive(true);
    surge.SetAlpha(0);
    surge.SetMaterial(Material(Lighting::Unlit));
    const auto rest = [](Object& object, float) { object.Get<SpriteRenderer>()->SetAlpha(0); };
    const auto pulse = [](Object& object, float progress) {
        // Swell runs 0, 1, 0 as progress goes 0, 0.5, 1, so alpha goes from 0.55 to 1 and back,
        // and the loop closes without a jump.
        const float swell = PingPong(progress * 2, 1);
        object.Get<SpriteRenderer>()->SetAlpha(Lerp(0.55f, 1.0f, swell));
        object.SetLocalScale(Lerp(0.95f, 1.1f, swell));
    };
    return surge.Owner().Add<Animator>(
        std::vector<AnimatorState>{{"Rest", rest}, {.name = "Surge", .clip = pulse, .duration = 0.35f, .loop = true}},
        std::vector<AnimatorTransition>{{"Rest", "Surge", kBonusParameter, 1}, {"Surge", "Rest", kBonusParameter, 0}});
}

}  // namespace

RoverPartBatterySpecialPhysics::RoverPartBatterySpecialPhysics(const PartTemplate& part)
    : RoverPartBaseSpecialPhysics(part), _objectsToDisableOnBroke{part.Node("charge")} {
    // The charge glows whatever the light, in each of its segments.
    for (SpriteRenderer* glow : part.Node("charge").GetAllInChildren<SpriteRenderer>(Inactive::Include)) {
        glow->SetMaterial(Material(Lighting::Unlit));
    }
}

void RoverPartBatterySpecialPhysics::OnCreate() {
    WhenLost([this] { DisableBattery(); });
}

void RoverPartBatterySpecialPhysics::SetupProperties() {
    _capacity.Set(RPE().PropertyValue(RoverPartProperties::Capacity));
}

void RoverPartBatterySpecialPhysics::DisableBattery() {
    const Ref<RoverBlackBox> blackBox = RoverBlackBox::Instance();
    if (!blackBox || blackBox->MaxEnergy.Value() == 0) return;
    // Only a battery that the black box counts is emptied; one that it does not list keeps its
    // capacity and its glow.
    const auto& counted = blackBox->RoverBattery();
    if (std::find(counted.begin(), counted.end(), this) == counted.end()) return;
    _capacity.Set(0);
    for (Object* object : _objectsToDisableOnBroke) object->SetActive(false);
}

RoverPartSpeedPackBatterySpecialPhysics::RoverPartSpeedPackBatterySpecialPhysics(const PartTemplate& part)
    : RoverPartBatterySpecialPhysics(part),
      _batteryGreenEnergyAnimator(AddSurgeAnimator(part.Get<SpriteRenderer>("surge"))) {}

// The bonus has to end first: that step can write the plain capacity back, which would refill a
// lost battery if it came after the zero.
void RoverPartSpeedPackBatterySpecialPhysics::DisableBattery() {
    EndBonus();
    RoverPartBatterySpecialPhysics::DisableBattery();
}

void RoverPartSpeedPackBatterySpecialPhysics::OnFixedUpdate() {
    if (!_followsThrottle) return;
    SetBonus(RoverBlackBox::Instance()->RealAccelerate.Value() > SPEED_PACK_BATTERY_ACTIVATION_ACCELERATE);
}

void RoverPartSpeedPackBatterySpecialPhysics::SetBonus(bool active) {
    // Without a change nothing is written, so a further EndBonus leaves the zero of a lost battery
    // alone.
    if (std::exchange(_isBonusEnergyActive, active) == active) return;
    const float factor = active ? 1 + SPEED_PACK_BATTERY_CAPACITY_BONUS_MULTIPLIER : 1;
    // Worked out from the property, not from the current value, so repeated switches do not pile
    // up.
    _capacity.Set(RPE().PropertyValue(RoverPartProperties::Capacity) * factor);
    _batteryGreenEnergyAnimator->SetBool(kBonusParameter, active);
}

void RoverPartSpeedPackBatterySpecialPhysics::EndBonus() {
    _followsThrottle = false;
    SetBonus(false);
}

}  // namespace Quarn::Physics
