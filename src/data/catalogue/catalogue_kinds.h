#pragma once

#include "core/kinds/part_kinds.h"
#include "engine/base/enum_names.h"

namespace Quarn {

/// The landscape of a planet, and the family of the parts found there. The last four have no planet.
NAMED_ENUM(BiomeType, Terra = 1, Sand, Ice, Cave, Acid, Aqua, Xmas = 998, Halloween, InDevelop, Speed);
NAMED_ENUM(InGameEvents, None, halloween_2020, xmas_2020);
NAMED_ENUM(Difficulty, Easy, Normal, Hard);

NAMED_ENUM(RoverPartProperties, Mass = 1, Health, Power, Consumption, MaxSpeed, Friction, Capacity, Amount, Timer,
           ToolbarComponent);
/// The garage lists only the `Visible` parts.
NAMED_ENUM(RoverPartVisibility, Visible = 1, Hidden, StarterPack, Xmas, Halloween);

/// Flags: the race buttons that a part needs.
NAMED_ENUM(GUI_ROVER_CONTROLLERS, None = 0, Gas = 2, Brake = 4, Boost = 8, Repair = 16, Nitro = 32, BombTimer = 64);
/// Flags: the tools that the garage offers for a part.
NAMED_ENUM(ModelElementToolbarComponents, None = 0, Delete = 2, Rotate = 4, HorizontalFlip = 8, D_n_D = 16);

template <class E>
concept PartFlags = std::is_same_v<E, GUI_ROVER_CONTROLLERS> || std::is_same_v<E, ModelElementToolbarComponents>;

template <PartFlags E>
constexpr E operator|(E a, E b) {
    return static_cast<E>(static_cast<int>(a) | static_cast<int>(b));
}
template <PartFlags E>
constexpr bool HasFlag(E flags, E flag) {
    return (static_cast<int>(flags) & static_cast<int>(flag)) == static_cast<int>(flag);
}

/// The slot that a pilot skin dresses.
NAMED_ENUM(SkinPartClothes, None, Helm, Chest, Pants);
/// A limb of the pilot.
NAMED_ENUM(SkinPartElement, None = -1, Arm, Ass, BackArm, BackFoot, BackForearm, BackLeg, Belly, Foot, ForeArm, Head,
           Leg, Neck, Torso);

}  // namespace Quarn
