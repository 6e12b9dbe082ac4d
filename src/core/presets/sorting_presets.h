#pragma once

#include "engine/draw/sorting.h"

/// The layers in which the world is drawn, from back to front.
namespace Quarn::Presets::SortingPresets {

inline constexpr char kBackground[] = "Background";
inline constexpr char kBackDecor[] = "BackDecor";
/// Platforms, obstacles and the garage's grid.
inline constexpr char kTrack[] = "Track";
inline constexpr char kGhost[] = "Ghost";
inline constexpr char kRover[] = "Rover";
inline constexpr char kFluid[] = "Fluid";
inline constexpr char kTerrain[] = "Terrain";
inline constexpr char kFrontDecor[] = "FrontDecor";
inline constexpr char kLoot[] = "Loot";
inline constexpr char kEffects[] = "Effects";
/// Marks, numbers and the part that is being dragged.
inline constexpr char kOverlay[] = "Overlay";

inline void Install() {
    Engine::SetSortingLayers({kBackground, kBackDecor, kTrack, kGhost, Engine::kDefaultSortingLayer, kRover, kFluid,
                              kTerrain, kFrontDecor, kLoot, kEffects, kOverlay});
}

}  // namespace Quarn::Presets::SortingPresets
