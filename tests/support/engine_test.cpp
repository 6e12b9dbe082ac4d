/*
 * Owns one engine at a time and steps it in frames of fixed length against a clock that the test
 * controls. The constructor fills the options and starts the engine through RestartEngine, as a
 * test does for a later run. RunFor and RunUntil count engine seconds, whereas AwaitUntil is
 * bounded by the machine's clock.
 */
#include "support/engine_test.h"

#include <cmath>
#include <cstdlib>
#include <thread>

namespace Testing {

using namespace std::chrono;
using namespace std::chrono_literals;

EngineTest::EngineTest() : wallClock(sys_days(2025y / June / 10) + 12h) {
    // The default language, whatever the machine's is.
    setenv("LANGUAGE", "zh_CN", 1);
    options.contentFolder = ContentFolder();
    options.bakedFolder = BakedFolder();
    options.dataFolder = dataFolder.Path();
    options.seed = 1;
    // Reads the member at each call, so the engine sees every change to it.
    options.wallClock = [this] { return wallClock; };
    options.zoneOffset = 0s;
    RestartEngine();
}

EngineTest::~EngineTest() = default;

void EngineTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        // The clock moves by 20 ms before the frame, which thus sees the new time.
        wallClock += round<milliseconds>(duration<double>(kFrame));
        _runtime->Frame(kFrame);
    }
}

void EngineTest::RunFor(double seconds) {
    // Rounds, since a quotient just under 70 would otherwise be cut to 69 frames.
    RunFrames(static_cast<int>(std::lround(seconds / kFrame)));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, double limit) {
    for (double waited = 0; !condition(); waited += kFrame) {
        if (waited >= limit) return false;
        RunFrames();
    }
    return true;
}

bool EngineTest::AwaitUntil(const std::function<bool()>& condition, double limit) {
    const auto end = steady_clock::now() + duration<double>(limit);
    while (!condition()) {
        if (steady_clock::now() >= end) return false;
        std::this_thread::sleep_for(2ms);
        RunFrames();
    }
    return true;
}

void EngineTest::RestartEngine() {
    // Assigning alone would build the new engine while the old one still ran on the same data
    // folder.
    StopEngine();
    _runtime = std::make_unique<Engine::Runtime>(options);
}

}  // namespace Testing
