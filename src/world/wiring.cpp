/*
 * Binds ports to their implementations by type, then registers the world templates.
 */
#include "world/wiring.h"

#include "world/audio/rover_sound.h"
#include "world/effects/part_effects.h"
#include "world/ghost/ghost_ports.h"
#include "world/layout/world_templates.h"
#include "world/track/track_ports.h"

namespace Quarn {

void WireWorld() {
    RoverSoundPort.Wire<Audio::RoverSound>();
    PartEffectsPort.Wire<FX::PartEffects>();
    RoverGhostsPort.Wire<ReplaySystem::RoverGhosts>();
    Data::GhostRecorderPort.Wire<ReplaySystem::GhostRecorder>();
    // These adapters sit in an unnamed namespace, so only their own source can name them.
    Track::WireTrackPorts();
    Track::RegisterWorldTemplates();
}

}  // namespace Quarn
