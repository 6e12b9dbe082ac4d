#pragma once

#include "engine/draw/sorting.h"

/// The layers in which the world is drawn, from back to front.
namespace Quarn::Presets::SortingPresets {

inline constexpr char kBackground[] = "Background";
inline constexpr char kBackDecor[] = "BackDecor";
/// Platforms and obstacles.
inline constexpr char kTrack[] = "Track";
inline constexpr char kGhost[] = "Ghost";
inline constexpr char kRover[] = "Rover";
inline constexpr char kFluid[] = "Fluid";
inline constexpr char kTerrain[] = "Terrain";
inline constexpr char kFrontDecor[] = "FrontDecor";
inline constexpr char kLoot[] = "Loot";
/// The garage's grid and the parts on it.
inline constexpr char kConstructor[] = "Constructor";
inline constexpr char kEffects[] = "Effects";
/// The part that is being dragged.
inline constexpr char kConstructorDnD[] = "ConstructorDnD";
/// Marks and numbers.
inline constexpr char kOverlay[] = "Overlay";

inline void Install() {
    Engine::SetSortingLayers({kBackground, kBackDecor, kTrack, kGhost, Engine::kDefaultSortingLayer, kRover, kFluid,
                              kTerrain, kFrontDecor, kLoot, kConstructor, kEffects, kConstructorDnD, kOverlay});
}

}  // namespace Quarn::Presets::SortingPresets
