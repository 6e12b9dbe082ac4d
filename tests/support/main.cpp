#include <cstdlib>

#include <gmock/gmock.h>

#include "engine/base/log.h"
#include "engine/device/device.h"

int main(int argc, char** argv) {
    // Tests need no display and no sound card.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("ALSOFT_DRIVERS", "null", 1);
    Engine::Device::DetachFromDesktop();
    const bool verbose = std::getenv("BRASSMOOR_TEST_LOG") != nullptr;
    Engine::Log::SetPrintLevel(verbose ? Engine::Log::Level::Debug : Engine::Log::Level::Error);
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
