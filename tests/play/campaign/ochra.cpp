#include "play/campaign/plan.h"

namespace Testing::CampaignPlans {

namespace {

/// Two big wheels under a frame a row up, at each end of the first rover: the wheels are two cells tall and take the
/// bottom rows, so the rover is long and its wheels roll over rock steps.
std::vector<Placed> BigWheeled(const std::string& rear = "part_terra_frame_basic",
                               const std::string& front = "part_terra_frame_basic") {
    return {
        {"part_terra_frame_basic", {-1.5f, -2}},
        {"part_terra_frame_basic", {1.5f, -2}},
        {"part_terra_frame_basic", {-1.5f, -1}},
        {"part_terra_battery_basic", {1.5f, -1}},
        {rear, {-2.5f, -1}},
        {front, {2.5f, -1}},
        {"part_sand_wheel_big", {-3, -2.5f}},
        {"part_sand_wheel_big", {3, -2.5f}},
    };
}

/// A low rover for low roofs: the first rover on three small wheels, with a turbine on a frame at each end and the
/// solar battery over the cockpit.
std::vector<Placed> Low() {
    return With(kFirstRover, {{"part_terra_frame_basic", {-2.5f, -2}},
                              {"part_terra_frame_basic", {2.5f, -2}},
                              {"part_terra_wheel_basic", {-2.5f, -3}},
                              {"part_terra_turbine_basic", {-2.5f, -1}},
                              {"part_terra_turbine_basic", {2.5f, -1}},
                              {"part_sand_battery_solar", {1, 0}}});
}

/// The big wheels hung from dampers, which soften the blows of steps and landings.
std::vector<Placed> Damped() {
    return BigWheeled("part_sand_damper", "part_sand_damper");
}

/// Both big wheels on dampers, the exhaust at the back, the propeller over the rear damper and the solar battery over
/// the cockpit: the rover for the jumps and the whole desert.
std::vector<Placed> Winged() {
    return With(Damped(), {{"part_sand_exhaust", {-3.5f, -1}},
                           {"part_sand_propeller", {-2.5f, 0.5f}},
                           {"part_sand_battery_solar", {1, 0}}});
}

/// What the winged rover needs raised or unlocked.
const std::vector<std::pair<std::string, int>> kWingedUpgrades = {
    {"part_sand_wheel_big", 1}, {"part_sand_damper", 1}, {"part_sand_battery_solar", 0}, {"part_sand_propeller", 0}};

}  // namespace

// Ochra, the sand planet: l2_m1 to l2_m8.
Plans Ochra() {
    return {
        {"l2_m1", {.idea = "long dunes and two shallow pools of quicksand"}},
        {"l2_m2",
         {.idea = "pools of quicksand and a rock step: the big wheels",
          .rover = BigWheeled(),
          .cargo = {-2.5f, 0},
          .firstCargo = {-2.5f, -1},
          .upgrades = {{"part_terra_frame_basic", 1}, {"part_sand_wheel_big", 0}}}},
        {"l2_m3",
         {.idea = "a long dry stretch of dunes: the solar battery",
          .rover = With(kFirstRover, {{"part_sand_battery_solar", {1, 0}}}),
          .upgrades = {{"part_sand_battery_solar", 0}}}},
        {"l2_m4",
         {.idea = "a flask up rocky steps, past loose boulders: big wheels, the rear one on a damper",
          .rover = BigWheeled("part_sand_damper"),
          .cargo = {-1.5f, 0},
          .upgrades = {{"part_terra_frame_basic", 1}, {"part_sand_wheel_big", 0}, {"part_sand_damper", 0}}}},
        {"l2_m5",
         {.idea = "a heavy safe up a stair of sand slopes and rock ledges: the exhaust",
          .rover = With(Damped(), {{"part_sand_exhaust", {-3.5f, -1}}}),
          .cargo = {-1.5f, 0},
          .upgrades = {{"part_sand_wheel_big", 1}, {"part_sand_damper", 1}, {"part_sand_exhaust", 0}}}},
        {"l2_m6",
         {.idea = "a ticking bomb, two long jumps and bridges that drop into quicksand: the propeller",
          .rover = Winged(),
          .cargo = {-1.5f, 0},
          .upgrades = kWingedUpgrades}},
        {"l2_m7",
         {.idea = "a sapling up steep ramps under a low roof, where rocks fall: two turbines on a low rover",
          .rover = Low(),
          .cargo = {-1.5f, -0.5f},
          .firstCargo = {-1.5f, -0.5f},
          .upgrades = {{"part_terra_frame_basic", 1},
                       {"part_terra_wheel_basic", 2},
                       {"part_sand_battery_solar", 0},
                       {"part_terra_turbine_basic", 2}},
          .driver = {.boost = {{80, 110}, {230, 260}, {390, 420}}}}},
        {"l2_m8",
         {.idea = "a safe across the whole desert: quicksand, ledges, a jump, a dropping bridge and a long dry climb",
          .rover = Winged(),
          .cargo = {-1.5f, 0},
          .upgrades = kWingedUpgrades}},
    };
}

}  // namespace Testing::CampaignPlans
