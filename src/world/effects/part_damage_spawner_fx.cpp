/*
 * Collects the damage a part takes and shows it as flying numbers. Each hit goes through
 * Accumulate, which publishes a large enough total at once and otherwise leaves it to a short
 * timer. Publish copies the prototype, which must be set by then, and the derived classes choose
 * the direction.
 */
#include "world/effects/part_damage_spawner_fx.h"

#include "core/presets/color_presets.h"
#include "engine/scene/object.h"
#include "rover/race/rover_physics_element.h"
#include "world/effects/damage_text.h"

namespace Quarn::FX {

using namespace Engine;
using Physics::RoverPhysicsElement;

namespace {

constexpr int kShownAtOnce = 10;
constexpr float kCombineTime = 0.15f;

}  // namespace

void AbstractPartDamageSpawnerFX::OnCreate() {
    _rpe = Owner().Get<RoverPhysicsElement>();
    Keep(_rpe->Damaged.Subscribe([this](RoverPhysicsElement&, int damage) { Accumulate(damage); }));
}

void AbstractPartDamageSpawnerFX::OnDestroy() {
    for (const Ref<Object>& text : _spawnedTexts) {
        if (text) text->Destroy();
    }
}

void AbstractPartDamageSpawnerFX::Accumulate(int damage) {
    _damageAccomulator += damage;
    if (_damageAccomulator >= kShownAtOnce) {
        // Hits of 4 and 3 wait, and a further 5 makes 12, which is shown at once. The timer is
        // stopped first, or it would later publish a total that has already been emptied.
        _coCombine.Stop();
        Publish();
    } else if (!_coCombine.IsRunning()) {
        // Further small hits do not restart the timer, so none waits much longer than 0.15
        // seconds.
        _coCombine = StartRoutine(Combine());
    }
}

Routine AbstractPartDamageSpawnerFX::Combine() {
    co_await Seconds(kCombineTime);
    Publish();
}

void AbstractPartDamageSpawnerFX::Publish() {
    DamageText& text = Instantiate(*Prototype, nullptr, [this](Object& copy) { copy.SetPosition(Owner().Position()); });
    text.Init(NumbersDirection(), std::exchange(_damageAccomulator, 0),
              Presets::ColorPresets::GetHPTextColor(_rpe->HPPercent()));
    // Numbers destroy themselves, so references that have become null are dropped here to keep the
    // list from growing.
    std::erase(_spawnedTexts, nullptr);
    _spawnedTexts.emplace_back(text.Owner());
}

void DefaultPartDamageSpawnerFX::OnCreate() {
    // The base goes first because it sets _rpe, which the next line uses.
    AbstractPartDamageSpawnerFX::OnCreate();
    Keep(_rpe->OnCollisionEnterRPE.Subscribe([this](const Contact& hit) { _lastCollisionNormal = hit.normal; }));
}

Vec2 WheelPartDamageSpawnerFX::NumbersDirection() const {
    return Owner().Up();
}

}  // namespace Quarn::FX
