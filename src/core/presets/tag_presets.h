/*
 * Holds constant tag texts, each spelled like its constant. They are plain character pointers, so
 * == between two of them compares addresses; compare them through a string or string_view instead.
 */
#pragma once

/// The tags of objects.
namespace Quarn::Presets::TagPresets {

inline constexpr const char* Level = "Level";
inline constexpr const char* Hero = "Hero";
inline constexpr const char* Ice = "Ice";
inline constexpr const char* Lava = "Lava";
inline constexpr const char* BrokenObject = "BrokenObject";
inline constexpr const char* DisabledRoverPhysicParts = "DisabledRoverPhysicParts";
inline constexpr const char* Cabin = "Cabin";
inline constexpr const char* Item = "Item";
inline constexpr const char* SoundActive = "SoundActive";
inline constexpr const char* SoundFree = "SoundFree";

}  // namespace Quarn::Presets::TagPresets
