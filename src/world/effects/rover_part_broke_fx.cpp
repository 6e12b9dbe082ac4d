/*
 * Turns a part's health and state events into particle effects. OnEnable subscribes to them, and
 * OnHealth turns each health change into fractions of the maximum, starts or stops smoke and
 * lightning as thresholds are crossed, and adjusts the smoke's rate and colour. Breaking plays the
 * explosions and ends all subscriptions, so nothing reacts again until the component is next
 * enabled.
 */
#include "world/effects/rover_part_broke_fx.h"

#include <algorithm>

#include "core/kinds/part_kinds.h"
#include "engine/scene/object.h"
#include "rover/race/rover_physics_element.h"

namespace Quarn::FX {

using namespace Engine;
using Physics::RoverPhysicsElement;

namespace {

constexpr float kSmokeFrom = 0.75f;
constexpr float kLightningFrom = 0.5f;

}  // namespace

RoverPartBrokeFX::RoverPartBrokeFX(RoverPhysicsElement& element, const Systems& systems, SpriteMask* mask)
    : BasePartFX(element),
      _smokeParticles(systems.smoke),
      _lightingParticles(systems.lightning),
      _energyExplosionParticles(systems.explosion),
      _energyExplosionParticles2(systems.explosion2),
      _bigSmokeParticles(systems.bigSmoke),
      _acidBigSmokeParticles(systems.acidBigSmoke),
      spriteMask(mask) {}

void RoverPartBrokeFX::OnCreate() {
    // OnHealth overwrites the live colour, so the original is kept here; blending from the live
    // one would darken it further with each change. Without a second colour the dark one equals
    // the light one, and the smoke keeps its shade.
    _smokeLight = _smokeParticles->settings.color;
    _smokeDark = _smokeParticles->settings.otherColor.value_or(_smokeLight);
}

void RoverPartBrokeFX::OnEnable() {
    // The most health is read at each change: it is set after the effect wakes, with the health itself.
    _healthSubscription += _rpe->Health().SubscribeToChanges([this,
                                                              previous = _rpe->Health().Value()](int health) mutable {
        // A maximum of 0 counts as 1, which avoids dividing by zero.
        const float maximum = static_cast<float>(std::max(_rpe->MaxHealth(), 1));
        OnHealth(static_cast<float>(std::exchange(previous, health)) / maximum, static_cast<float>(health) / maximum);
    });
    _events += _rpe->PartWasBroken.Subscribe([this](RoverPhysicsElement&) { OnBroken(); });
    _events += _rpe->PartWasDisabled.Subscribe([this](RoverPhysicsElement& part) {
        if (part.Category() != RoverPartCategories::Battery) return;
        _bigSmokeParticles->Owner().SetActive(true);
        _bigSmokeParticles->Play();
    });
    _events += _rpe->PartWasAcidEnter.Subscribe([this](RoverPhysicsElement&) { _acidBigSmokeParticles->Play(); });
    _events += _rpe->PartWasAcidExit.Subscribe([this](RoverPhysicsElement&) { _acidBigSmokeParticles->Stop(); });
}

void RoverPartBrokeFX::OnDisable() {
    _healthSubscription.Clear();
    _events.Clear();
}

void RoverPartBrokeFX::OnHealth(float previous, float current) {
    const auto cross = [&](ParticleSystem& system, float threshold) {
        // Acts on the crossing and not on the level, so a system that is already playing is not
        // restarted by each hit. With a maximum of 100, a fall from 80 to 70 starts the smoke, a
        // further fall to 60 leaves it running, and a rise from 70 to 80 stops it.
        if (current <= threshold && previous > threshold) system.Play();
        if (current >= threshold && previous < threshold) system.Stop();
    };
    cross(*_smokeParticles, kSmokeFrom);
    cross(*_lightingParticles, kLightningFrom);
    _smokeParticles->settings.rate = (1 - current) * kFullSmokeRate;
    // The lightest puff darkens as the part nears its end, until all of them are the dark colour.
    _smokeParticles->settings.color = Lerp(_smokeLight, _smokeDark, Darkness(current));
}

float RoverPartBrokeFX::Darkness(float health) {
    if (health > kSmokeFrom) return 0.99f;
    // Between 0.75 and 0.5 the result stays at 0.01, then it climbs: health 0.4 gives 0.4, and
    // from 0.25 down it is 1.
    return std::clamp((kLightningFrom - health) * 4, 0.01f, 1.0f);
}

void RoverPartBrokeFX::OnBroken() {
    _energyExplosionParticles->Play();
    _energyExplosionParticles2->Play();
    _smokeParticles->Stop();
    _lightingParticles->Stop();
    _bigSmokeParticles->Stop();
    // Only the heavy smoke has an object to switch off; the other systems are merely stopped.
    _bigSmokeParticles->Owner().SetActive(false);
    if (spriteMask) spriteMask->SetEnabled(false);
    _healthSubscription.Clear();
    _events.Clear();
}

}  // namespace Quarn::FX
