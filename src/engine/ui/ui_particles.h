#pragma once

#include "engine/draw/particle_system.h"
#include "engine/ui/graphic.h"

namespace Engine {

/// Adds a particle system to its object and draws it in the interface's order, under its groups and masks. It is no
/// hit target. Lengths are canvas units in `Space::Local`, and screen pixels in `Space::World`, which leaves a trail
/// behind a moving object.
class UiParticles final : public Graphic {
public:
    explicit UiParticles(ParticleSettings settings = {}, Space space = Space::Local);

    ParticleSystem& System() const { return *_system; }

    void Paint(Painter& painter, Color tint) const override;

private:
    void OnAttach() override;

    /// Handed to the system when that is made.
    ParticleSettings _initial;
    Ref<ParticleSystem> _system;
};

}  // namespace Engine
