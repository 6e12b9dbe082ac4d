#pragma once

#include <chrono>
#include <cstdint>

/// The game's clocks. Durations are seconds.
namespace Engine::Time {

/// Real seconds between two fixed steps, whatever the time scale.
inline constexpr float kFixedStep = 0.02f;

/// Scaled time since the start; inside a fixed step, the time of that step.
double Now();
/// Real time since the start, as of this frame.
double Real();
/// The scaled length of this frame; inside a fixed step, the length of that step.
float Delta();
float RealDelta();
/// The scaled length of a fixed step: `kFixedStep` times the time scale. No steps run at scale 0.
float FixedDelta();
bool InFixedStep();
/// How far real time has gone from the last fixed step toward the next, in 0..1.
float StepFraction();
std::int64_t FrameCount();

float Scale();
/// Negative scales count as 0.
void SetScale(float scale);

/// The frames a second that the main loop aims at.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

/// The device's clock.
std::chrono::system_clock::time_point UtcNow();
/// Local time minus UTC.
std::chrono::seconds ZoneOffset();
/// The same as it was, or will be, at another moment.
std::chrono::seconds ZoneOffsetAt(std::chrono::system_clock::time_point moment);

}  // namespace Engine::Time
