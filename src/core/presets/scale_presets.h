/*
 * Holds constant scale vectors, each built from a single number; in the names an underscore stands
 * for the decimal point, so ZOOM_1_95 is 1.95.
 */
#pragma once

#include "engine/base/math.h"

/// Uniform scales.
namespace Quarn::Presets::ScalePresets {

inline constexpr Engine::Vec3 NORMAL{1};
// Shrinks an object to nothing.
inline constexpr Engine::Vec3 ZERO{0};
inline constexpr Engine::Vec3 ZOOM_1_2{1.2f};
inline constexpr Engine::Vec3 ZOOM_2{2};
inline constexpr Engine::Vec3 ZOOM_1_95{1.95f};
inline constexpr Engine::Vec3 ZOOM_1_5{1.5f};
inline constexpr Engine::Vec3 ZOOM_0_7{0.7f};
inline constexpr Engine::Vec3 ZOOM_0_6{0.6f};
inline constexpr Engine::Vec3 ZOOM_0_5{0.5f};
inline constexpr Engine::Vec3 ZOOM_0_3{0.3f};
inline constexpr Engine::Vec3 ZOOM_0_1{0.1f};

}  // namespace Quarn::Presets::ScalePresets
