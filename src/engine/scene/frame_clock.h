#pragma once

#include <cstdint>

namespace Engine {

/// The state behind `Time`, which the runtime advances. The game reads it through time.h.
struct FrameClock {
    void BeginFrame(double realSeconds);
    /// Ends the step before it, and says whether another is due in this frame.
    bool BeginFixedStep();

    double now = 0;
    double real = 0;
    double fixedNow = 0;
    /// Real time that fixed steps have not used yet.
    double unstepped = 0;
    float delta = 0;
    float realDelta = 0;
    /// The length of the running fixed step, or 0 outside one.
    float step = 0;
    float scale = 1;
    std::int64_t frame = 0;
    int targetFrameRate = 60;
};

}  // namespace Engine
