/*
 * Runs the tests headless, printing only errors from the log unless BRASSMOOR_TEST_LOG is set,
 * even to nothing.
 */
#include <cstdlib>

#include <gmock/gmock.h>

#include "engine/base/log.h"
#include "support/headless.h"

int main(int argc, char** argv) {
    Testing::RunHeadless();
    const bool verbose = std::getenv("BRASSMOOR_TEST_LOG") != nullptr;
    Engine::Log::SetPrintLevel(verbose ? Engine::Log::Level::Debug : Engine::Log::Level::Error);
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
