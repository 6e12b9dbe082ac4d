/*
 * Turns real frame lengths into game time and cuts that time into fixed steps. BeginFrame adds a
 * frame to the clock, then BeginFixedStep has to be called until it returns false, with one step
 * run for each true. The Time functions read that same clock, and some give the step's values
 * while a step is open.
 */
#include "engine/scene/time.h"

#include <algorithm>
#include <ctime>

#include "engine/runtime.h"
#include "engine/scene/frame_clock.h"

namespace Engine {
namespace {

// After a stall the game slows down, or catching up would stall it again.
constexpr double kLongestFrame = 0.1;
// Frames of exactly one step must not lose one to rounding.
constexpr double kStepTolerance = 1e-6;

FrameClock& Clock() {
    return PerRun<FrameClock>();
}

}  // namespace

void FrameClock::BeginFrame(double realSeconds) {
    const double played = std::min(realSeconds, kLongestFrame);
    ++frame;
    real += realSeconds;
    realDelta = static_cast<float>(played);
    delta = realDelta * scale;
    now += played * scale;
    // Counted unscaled, so slow motion shortens the steps without making them rarer. A pause adds
    // nothing, or its length would burst out as steps afterwards.
    if (scale > 0) unstepped += played;
}

bool FrameClock::BeginFixedStep() {
    // Cleared first, so the call that returns false also ends the last step for InFixedStep.
    step = 0;
    if (scale <= 0 || unstepped < Time::kFixedStep - kStepTolerance) return false;
    // With nothing left over before, a 0.05 s frame gives two steps and leaves 0.01, a
    // StepFraction of 0.5.
    unstepped -= Time::kFixedStep;
    step = Time::kFixedStep * scale;
    // The remainder is converted at the present scale, so raising the scale could otherwise turn
    // fixed time back.
    fixedNow = std::max(fixedNow, now - unstepped * scale);
    return true;
}

namespace Time {

double Now() {
    return InFixedStep() ? Clock().fixedNow : Clock().now;
}
double Real() {
    return Clock().real;
}
float Delta() {
    return InFixedStep() ? Clock().step : Clock().delta;
}
float RealDelta() {
    return Clock().realDelta;
}
float FixedDelta() {
    return InFixedStep() ? Clock().step : kFixedStep * Clock().scale;
}
bool InFixedStep() {
    return Clock().step > 0;
}
float StepFraction() {
    return std::clamp(static_cast<float>(Clock().unstepped / kFixedStep), 0.0f, 1.0f);
}
std::int64_t FrameCount() {
    return Clock().frame;
}
float Scale() {
    return Clock().scale;
}
void SetScale(float scale) {
    Clock().scale = std::max(0.0f, scale);
}
int TargetFrameRate() {
    return Clock().targetFrameRate;
}
void SetTargetFrameRate(int framesPerSecond) {
    Clock().targetFrameRate = std::max(1, framesPerSecond);
}

std::chrono::system_clock::time_point UtcNow() {
    return Runtime::Current().Options().wallClock();
}

std::chrono::seconds ZoneOffset() {
    return ZoneOffsetAt(UtcNow());
}

std::chrono::seconds ZoneOffsetAt(std::chrono::system_clock::time_point moment) {
    if (const auto& fixed = Runtime::Current().Options().zoneOffset) return *fixed;
    const std::time_t time = std::chrono::system_clock::to_time_t(moment);
    std::tm local{};
    // The zone's rules for that moment apply, so summer and winter can differ.
    localtime_r(&time, &local);
    return std::chrono::seconds(local.tm_gmtoff);
}

}  // namespace Time
}  // namespace Engine
