#pragma once

#include "world/effects/wheel_particle_system_holder.h"

namespace Quarn {
class PartTemplate;
}

namespace Quarn::FX {

/// The emitters of every surface that a tyre can throw up, on a new child of `part`, with the table that picks them.
WheelParticleSystemHolder& AddWheelSprays(Engine::Object& part);
/// Sprays and skid sounds on a wheel part's race template; other parts are left alone.
void AddWheelEffects(const PartTemplate& part);

}  // namespace Quarn::FX
