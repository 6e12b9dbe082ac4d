#include <cstdlib>

#include <gmock/gmock.h>

#include "engine/base/log.h"
#include "engine/device/device.h"

int main(int argc, char** argv) {
    // Tests need no display and no sound card.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("ALSOFT_DRIVERS", "null", 1);
    // The software rasteriser draws on the calling thread and keeps no shader cache in the home folder. Its pool of a
    // thread per core in every test process only oversubscribes a parallel run, and the leak check at exit has to stop
    // each of those threads, which it does not always survive.
    setenv("LP_NUM_THREADS", "0", 0);
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
    Engine::Device::DetachFromDesktop();
    const bool verbose = std::getenv("BRASSMOOR_TEST_LOG") != nullptr;
    Engine::Log::SetPrintLevel(verbose ? Engine::Log::Level::Debug : Engine::Log::Level::Error);
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
