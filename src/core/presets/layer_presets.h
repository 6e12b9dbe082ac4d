#pragma once

/// The layers of objects, for physics and drawing.
namespace Quarn::Presets::LayerPresets {

inline constexpr int Default = 0;
inline constexpr int TransparentFX = 1;
inline constexpr int IgnoreRaycast = 2;
/// What fluids cover, drawn only by the cameras that stain the rover's parts.
inline constexpr int FluidMask = 3;
inline constexpr int Water = 4;
inline constexpr int UI = 5;
inline constexpr int TerrainDust = 11;
inline constexpr int RoverPhysicWheelElements = 14;
inline constexpr int RoverPhysicTracks = 16;
inline constexpr int DamageNumbers = 17;
inline constexpr int RoverPhysicFender = 18;
inline constexpr int DeathTrigger = 19;
inline constexpr int ConnectionPoint = 20;
inline constexpr int RoverModelElement = 21;
inline constexpr int RoverPhysicParts = 22;
inline constexpr int RoverPhysicWheels = 23;
inline constexpr int EasyTouchScroll = 24;
inline constexpr int TrackDecor = 25;
inline constexpr int BrokenRoverPhysicParts = 26;
inline constexpr int RoverShadowElement = 27;
inline constexpr int DisabledRoverPhysicParts = 28;
inline constexpr int Hero = 29;
inline constexpr int TerrainDirt = 30;
inline constexpr int TerrainGrass = 31;

}  // namespace Quarn::Presets::LayerPresets
