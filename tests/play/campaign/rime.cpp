#include "play/campaign/plan.h"

namespace Testing::CampaignPlans {

namespace {

/// The first rover on spiked wheels, which grip where ice lets the plain ones slide.
std::vector<Placed> Spiked() {
    return {
        {"part_terra_frame_basic", {-1.5f, -2}},  {"part_terra_frame_basic", {1.5f, -2}},
        {"part_ice_wheel_spiked", {-1.5f, -3}},   {"part_ice_wheel_spiked", {1.5f, -3}},
        {"part_terra_battery_basic", {1.5f, -1}},
    };
}

/// The spiked rover with the saw in front of its front frame, at the height of an ice wall's foot.
std::vector<Placed> Sawing() {
    return With(Spiked(), {{"part_ice_chainsaw", {3, -2}}});
}

/// The spiked rover with a second battery, and the turbine on a frame at the back, for the long jumps.
std::vector<Placed> Leaping() {
    return With(Spiked(), {{"part_terra_battery_basic", {1.5f, 0}},
                           {"part_terra_frame_basic", {-2.5f, -2}},
                           {"part_terra_turbine_basic", {-2.5f, -1}}});
}

/// The spiked rover on three wheels, so that an ice block never lifts it off its driven wheels.
std::vector<Placed> ThreeSpikes() {
    return With(Spiked(), {{"part_terra_battery_basic", {1.5f, 0}},
                           {"part_terra_frame_basic", {-2.5f, -2}},
                           {"part_ice_wheel_spiked", {-2.5f, -3}}});
}

}  // namespace

// Rime, the ice planet: l4_m1 to l4_m8.
Plans Rime() {
    return {
        {"l4_m1",
         {.idea = "three icy climbs: spiked wheels", .rover = Spiked(), .upgrades = {{"part_ice_wheel_spiked", 0}}}},
        {"l4_m2",
         {.idea = "ice walls across the road: the saw",
          .rover = Sawing(),
          .cargo = {-2.5f, -1},
          .firstCargo = {-2.5f, -1},
          .upgrades = {{"part_ice_wheel_spiked", 0}, {"part_ice_chainsaw", 0}}}},
        {"l4_m3",
         {.idea = "a ticking bomb over three wide pits: the turbine",
          .rover = Leaping(),
          .upgrades = {{"part_ice_wheel_spiked", 0}, {"part_terra_battery_basic", 1}, {"part_terra_turbine_basic", 0}},
          .driver = {.boost = {{104, 142}, {226, 262}, {356, 394}}}}},
        {"l4_m4",
         {.idea = "frozen lakes strewn with ice blocks: three spiked wheels",
          .rover = ThreeSpikes(),
          .upgrades = {{"part_ice_wheel_spiked", 1}, {"part_terra_battery_basic", 1}}}},
    };
}

}  // namespace Testing::CampaignPlans
