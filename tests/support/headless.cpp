#include "support/headless.h"

#include <cstdlib>

#include "engine/device/device.h"

namespace Testing {

void RunHeadless() {
    // No display and no sound card.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("ALSOFT_DRIVERS", "null", 1);
    // The software rasteriser draws on the calling thread and keeps no shader cache in the home folder. Its pool of a
    // thread per core in every test process only oversubscribes a parallel run, and the leak check at exit has to stop
    // each of those threads, which it does not always survive. Both can be set from outside, as the bench's figures
    // for the game's own way of drawing are.
    setenv("LP_NUM_THREADS", "0", 0);
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
    Engine::Device::DetachFromDesktop();
}

}  // namespace Testing
