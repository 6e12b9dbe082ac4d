#include "world/wiring.h"

#include "world/audio/rover_sound.h"
#include "world/ghost/ghost_ports.h"

namespace Quarn {

void WireWorld() {
    RoverSoundPort.Wire<Audio::RoverSound>();
    RoverGhostsPort.Wire<ReplaySystem::RoverGhosts>();
    Data::GhostRecorderPort.Wire<ReplaySystem::GhostRecorder>();
}

}  // namespace Quarn
