/*
 * Supplies the plans that the campaign test builds, upgrades and drives for l1_m1 to l1_m8. The
 * rovers are layered with With: Boosted extends kFirstRover and Gyroscoped extends Boosted, so a
 * part changed low in the chain changes every rover above it. Fields left out keep Plan's
 * defaults, such as the first rover's cargo cell.
 */
#include "play/campaign/plan.h"

namespace Testing::CampaignPlans {

namespace {

/// The first rover with a second battery, and a turbine on a frame at the back.
std::vector<Placed> Boosted() {
    // The test drags parts in list order, so the frame is down before the turbine one cell above
    // it.
    return With(kFirstRover, {{"part_terra_battery_basic", {1.5f, 0}},
                              {"part_terra_frame_basic", {-2.5f, -2}},
                              {"part_terra_turbine_basic", {-2.5f, -1}}});
}

/// Three wheels, the turbine, and a gyroscope beside the batteries.
std::vector<Placed> Gyroscoped() {
    // The wheel hangs under the frame that Boosted adds at {-2.5, -2}.
    return With(Boosted(), {{"part_terra_wheel_basic", {-2.5f, -3}}, {"part_terra_gyroscope_basic", {2.5f, -1}}});
}

}  // namespace

// Verdance, the first planet: l1_m1 to l1_m8.
Plans Verdance() {
    // The campaign test expects the first three missions to name no rover. Upgrades last from
    // mission to mission: l1_m7 lists just the gyroscope, as l1_m5 has already unlocked the
    // turbine. In l1_m8, at x = 210 the limit is 18 km/h: above it the gas is let go, and above 26
    // the brake goes on.
    return {
        {"l1_m1", {.idea = "rolling meadow, first race"}},
        {"l1_m2", {.idea = "dirt washboard and a ridge"}},
        {"l1_m3", {.idea = "two jumps and a low arch"}},
        {"l1_m4",
         {.idea = "a long dry stretch: a second battery",
          .rover = With(kFirstRover, {{"part_terra_battery_basic", {1.5f, 0}}}),
          .cargo = {-2.5f, -1},
          .firstCargo = {-2.5f, -1},
          .upgrades = {{"part_terra_battery_basic", 1}}}},
        {"l1_m5",
         {.idea = "three steep climbs: the turbine",
          .rover = Boosted(),
          .upgrades = {{"part_terra_turbine_basic", 0}},
          .driver = {.boost = {{84, 118}, {238, 272}, {412, 440}}}}},
        {"l1_m6",
         {.idea = "a heavy safe over steep humps: the turbine, on three wheels",
          .rover = With(Boosted(), {{"part_terra_wheel_basic", {-2.5f, -3}}}),
          .upgrades = {{"part_terra_wheel_basic", 2}},
          .driver = {.boost = {{76, 96}, {126, 146}, {186, 208}, {280, 300}, {338, 358}, {402, 424}, {464, 486}}}}},
        {"l1_m7",
         {.idea = "a ticking bomb, three pits and a wall to climb",
          .rover = Gyroscoped(),
          .upgrades = {{"part_terra_gyroscope_basic", 0}},
          .driver = {.boost = {{120, 200}, {300, 380}, {404, 434}, {506, 578}}}}},
        {"l1_m8",
         {.idea = "a fragile egg on a washboard, under a low arch",
          .rover = With(kFirstRover, {{"part_terra_battery_basic", {1.5f, 0}},
                                      {"part_terra_frame_basic", {-2.5f, -2}},
                                      {"part_terra_wheel_basic", {-2.5f, -3}},
                                      {"part_terra_gyroscope_basic", {2.5f, -1}}}),
          .cargo = {-2, -0.5f},
          .firstCargo = {2, 0.5f},
          .driver = {.slow = {{{70, 112}, 20}, {{200, 240}, 18}, {{400, 432}, 20}, {{530, 560}, 20}}}}},
    };
}

}  // namespace Testing::CampaignPlans
