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
// The planet selector of the menu, from its skies at the back to the planet that passes the viewer.
inline constexpr char kMenuPlanetSky[] = "MenuPlanetSky";
inline constexpr char kMenuPlanetBackgroundToHide[] = "MenuPlanetBackgroundToHide";
inline constexpr char kMenuPlanetBackground[] = "MenuPlanetBackground";
inline constexpr char kMenuPlanetForeground[] = "MenuPlanetForeground";
inline constexpr char kMenuPlanetHide[] = "MenuPlanetHide";

inline void Install() {
    Engine::SetSortingLayers({kBackground, kBackDecor, kTrack, kGhost, Engine::kDefaultSortingLayer, kRover, kFluid,
                              kTerrain, kFrontDecor, kLoot, kConstructor, kEffects, kConstructorDnD, kOverlay,
                              kMenuPlanetSky, kMenuPlanetBackgroundToHide, kMenuPlanetBackground, kMenuPlanetForeground,
                              kMenuPlanetHide});
}

}  // namespace Quarn::Presets::SortingPresets
