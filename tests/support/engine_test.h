#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/runtime.h"
#include "support/folders.h"
#include "support/log_watch.h"

namespace Testing {

/// A running engine on a temporary data folder, with a virtual clock, a fixed seed and no window. An error in the log
/// fails the test unless `log.ExpectError` allows it.
class EngineTest : public testing::Test {
protected:
    /// As long as a fixed step, so that each frame holds exactly one.
    static constexpr double kFrame = 0.02;

    EngineTest();
    ~EngineTest() override;

    void RunFrames(int count = 1);
    /// Real seconds, whatever the time scale.
    void RunFor(double seconds);
    /// False when `condition` still fails after `limit` seconds.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double limit = 10);
    /// The same for work on other threads: frames are paced, and `limit` is time on the machine's clock.
    [[nodiscard]] bool AwaitUntil(const std::function<bool()>& condition, double limit = 10);

    /// Quits, and starts a new run on the same data folder with the current `options`.
    void RestartEngine();
    void StopEngine() { _runtime.reset(); }

    LogWatch log;
    TemporaryFolder dataFolder;
    /// The device's clock. Frames advance it, and a test may move it.
    std::chrono::system_clock::time_point wallClock;
    Engine::RuntimeOptions options;

private:
    std::unique_ptr<Engine::Runtime> _runtime;
};

}  // namespace Testing
