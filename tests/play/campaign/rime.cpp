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

/// The spiked rover on three wheels and two batteries.
std::vector<Placed> ThreeSpikes() {
    return With(Spiked(), {{"part_terra_battery_basic", {1.5f, 0}},
                           {"part_terra_frame_basic", {-2.5f, -2}},
                           {"part_ice_wheel_spiked", {-2.5f, -3}}});
}

/// Three spiked wheels with the turbine above the hindmost, to haul a heavy load up the ice: without the turbine the
/// safe stops it on the second climb.
std::vector<Placed> Hauling() {
    return With(ThreeSpikes(), {{"part_terra_turbine_basic", {-2.5f, -1}}});
}

/// The ring turbine at the front, whose thrust stays level however the rover pitches in the air, and room for the egg
/// low at the back.
std::vector<Placed> RingTurbine() {
    return With(Spiked(), {{"part_terra_battery_basic", {1.5f, 0}},
                           {"part_terra_frame_basic", {-2.5f, -2}},
                           {"part_terra_frame_basic", {2.5f, -2}},
                           {"part_ice_gyroturbine", {2.5f, -1}}});
}

/// The saw on a rover that carries the crystal battery, for a long way without a charge.
std::vector<Placed> Enduring() {
    return {
        {"part_terra_frame_basic", {-1.5f, -2}},      {"part_terra_frame_basic", {1.5f, -2}},
        {"part_ice_wheel_spiked", {-1.5f, -3}},       {"part_ice_wheel_spiked", {1.5f, -3}},
        {"part_cave_battery_crystal", {1.5f, -0.5f}}, {"part_ice_chainsaw", {3, -2}},
    };
}

/// Everything Rime has asked for: spikes, the saw, and the turbine on a second battery, with the reactor at the back.
std::vector<Placed> AllOfRime() {
    return With(Sawing(), {{"part_terra_battery_basic", {1.5f, 0}},
                           {"part_terra_turbine_basic", {1.5f, 1}},
                           {"part_terra_frame_basic", {-2.5f, -2}}});
}

}  // namespace

// Rime, the ice planet: l4_m1 to l4_m8.
Plans Rime() {
    return {
        {"l4_m1",
         {.idea = "a long climb up a glacier: spiked wheels",
          .rover = Spiked(),
          .upgrades = {{"part_ice_wheel_spiked", 0}}}},
        {"l4_m2",
         {.idea = "ice walls across the road: the saw",
          .rover = Sawing(),
          .cargo = {-2.5f, -1},
          .firstCargo = {-2.5f, -1},
          .upgrades = {{"part_ice_wheel_spiked", 0}, {"part_ice_chainsaw", 0}}}},
        {"l4_m3",
         {.idea = "a ticking bomb over three wide pits: the turbine",
          .rover = Leaping(),
          .upgrades = {{"part_ice_wheel_spiked", 1}, {"part_terra_battery_basic", 1}, {"part_terra_turbine_basic", 0}},
          .driver = {.boost = {{100, 164}, {228, 284}, {358, 416}}}}},
        {"l4_m4",
         {.idea = "frozen lakes strewn with ice blocks, and a glacier out: spiked wheels",
          .rover = Spiked(),
          .upgrades = {{"part_ice_wheel_spiked", 0}}}},
        {"l4_m5",
         {.idea = "a heavy safe up three long icy climbs: the turbine on three spikes",
          .rover = Hauling(),
          .upgrades = {{"part_ice_wheel_spiked", 2}, {"part_terra_battery_basic", 1}, {"part_terra_turbine_basic", 0}},
          .driver = {.boost = {{80, 118}, {228, 268}, {394, 436}}}}},
        {"l4_m6",
         {.idea = "a fragile egg over three pits: the ring turbine",
          .rover = RingTurbine(),
          .cargo = {-2, -0.5f},
          .firstCargo = {2, 0.5f},
          .upgrades = {{"part_ice_wheel_spiked", 0}, {"part_terra_battery_basic", 1}, {"part_ice_gyroturbine", 0}},
          .driver = {.boost = {{112, 146}, {248, 282}, {384, 418}}}}},
        {"l4_m7",
         {.idea = "a long road through four ice walls: the saw, on the crystal battery",
          .rover = Enduring(),
          .upgrades = {{"part_ice_wheel_spiked", 0}, {"part_ice_chainsaw", 0}, {"part_cave_battery_crystal", 0}}}},
        {"l4_m8",
         {.idea = "a ticking reactor over climbs, walls and pits: all of it",
          .rover = AllOfRime(),
          .cargo = {-2, -1},
          .firstCargo = {-2, -1},
          .upgrades = {{"part_ice_wheel_spiked", 2},
                       {"part_ice_chainsaw", 0},
                       {"part_terra_battery_basic", 1},
                       {"part_terra_turbine_basic", 0}},
          .driver = {.boost = {{80, 114}, {160, 188}, {376, 412}, {556, 584}}}}},
    };
}

}  // namespace Testing::CampaignPlans
