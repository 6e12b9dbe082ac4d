#include "play/campaign/plan.h"

namespace Testing::CampaignPlans {

namespace {

/// The first rover on marsh striders, whose grip climbs the slime banks that plain wheels slide back down.
std::vector<Placed> Striding() {
    return {{"part_terra_frame_basic", {-1.5f, -2}},
            {"part_terra_frame_basic", {1.5f, -2}},
            {"part_acid_wheel_multi", {-2, -3}},
            {"part_acid_wheel_multi", {2, -3}},
            {"part_terra_battery_basic", {1.5f, -1}}};
}

/// Striders under armour plates, heavy enough to keep the wheels on the floor of a shallow pool, and slow for the
/// acid to eat.
std::vector<Placed> Armoured() {
    return {{"part_acid_frame_armor", {-1.5f, -2}},
            {"part_acid_frame_armor", {1.5f, -2}},
            {"part_acid_wheel_multi", {-2, -3}},
            {"part_acid_wheel_multi", {2, -3}},
            {"part_terra_battery_basic", {1.5f, -1}}};
}

}  // namespace

// Vitriol, the acid planet: l5_m1 to l5_m8.
Plans Vitriol() {
    return {
        {"l5_m1", {.idea = "slime banks and the first acid puddles"}},
        {"l5_m2",
         {.idea = "steep slime banks out of acid pools: the marsh striders",
          .rover = Striding(),
          .upgrades = {{"part_acid_wheel_multi", 0}},
          // The banks rise at about 50°: the player keeps the gas down on them, where the usual driver lets go at 35°.
          .driver = {.tilt = 60}}},
        {"l5_m3",
         {.idea = "a long acid channel: armour plates weigh the striders down",
          .rover = Armoured(),
          .upgrades = {{"part_acid_frame_armor", 0}}}},
        {"l5_m4",
         {.idea = "steep slime climbs out of the acid: the two-way jet",
          .rover = With(Armoured(), {{"part_terra_battery_basic", {2.5f, -2}}, {"part_acid_autoturbo", {2, 0}}}),
          .upgrades = {{"part_terra_battery_basic", 1}, {"part_acid_autoturbo", 0}}}},
        {"l5_m5",
         {.idea = "deep acid pools: the jet pushes a floating rover across",
          .rover = With(Armoured(), {{"part_acid_autoturbo", {2, 0}}}),
          .upgrades = {{"part_acid_autoturbo", 0}}}},
        {"l5_m6",
         {.idea = "acid pits to leap: the turbo broom",
          .rover = With(Striding(), {{"part_terra_frame_basic", {-2.5f, -2}}, {"part_acid_broom", {-2.5f, -1}}}),
          .cargo = {1.5f, 0},
          .upgrades = {{"part_acid_broom", 0}},
          .driver = {.boost = {{70, 116}, {206, 254}, {350, 400}, {462, 516}}}}},
        {"l5_m7",
         {.idea = "geysers, bushes and four wide acid pools: the jet on two batteries",
          .rover = With(Armoured(), {{"part_terra_battery_basic", {2.5f, -2}},
                                     {"part_acid_autoturbo", {2, 0}},
                                     {"part_terra_frame_basic", {-1.5f, -1}}}),
          .cargo = {-1.5f, 0},
          .upgrades = {{"part_acid_wheel_multi", 0},
                       {"part_acid_frame_armor", 0},
                       {"part_terra_battery_basic", 1},
                       {"part_acid_autoturbo", 0}}}},
        {"l5_m8",
         {.idea = "the finale: pits, climbs, pools and geysers with a fragile egg",
          .rover = With(Striding(), {{"part_terra_frame_basic", {-2.5f, -2}},
                                     {"part_acid_broom", {-2.5f, -1}},
                                     {"part_terra_battery_basic", {2.5f, -2}},
                                     {"part_acid_autoturbo", {3, -1}}}),
          .cargo = {1.5f, 0},
          .upgrades = {{"part_acid_wheel_multi", 0},
                       {"part_terra_battery_basic", 1},
                       {"part_acid_autoturbo", 0},
                       {"part_acid_broom", 0}},
          .driver = {.boost = {{64, 104}, {400, 442}, {664, 708}}}}},
    };
}

}  // namespace Testing::CampaignPlans
