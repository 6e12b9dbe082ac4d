#include "play/campaign/plan.h"

namespace Testing::CampaignPlans {

namespace {

/// The first rover with a lamp on its nose, which the dark of the caves asks for.
std::vector<Placed> Lit() {
    return With(kFirstRover, {{"part_cave_lamp", {2.5f, -1}}});
}

/// A frame on each side of the two under the first rover, for the wheels that span two cells.
const std::vector<Placed> kWideFrames = {
    {"part_terra_frame_basic", {-2.5f, -2}},
    {"part_terra_frame_basic", {-1.5f, -2}},
    {"part_terra_frame_basic", {1.5f, -2}},
    {"part_terra_frame_basic", {2.5f, -2}},
};

/// Sticky bogies front and back, each under two frames, the battery at the back and the lamp in front.
std::vector<Placed> Sticky() {
    return With(kWideFrames, {{"part_cave_wheel_sticky", {-2, -3}},
                              {"part_cave_wheel_sticky", {2, -3}},
                              {"part_terra_battery_basic", {-1.5f, -1}},
                              {"part_cave_lamp", {2.5f, -1}}});
}

/// The sticky bogies with the crystal battery, which stands two cells tall, in place of the basic one.
std::vector<Placed> Crystal() {
    return With(kWideFrames, {{"part_cave_wheel_sticky", {-2, -3}},
                              {"part_cave_wheel_sticky", {2, -3}},
                              {"part_cave_battery_crystal", {1.5f, -0.5f}},
                              {"part_cave_lamp", {2.5f, -1}}});
}

/// The track under the back and the cockpit, a sticky bogie at the front.
std::vector<Placed> Tracked(const std::vector<Placed>& top) {
    return With(With(kWideFrames, {{"part_cave_track", {-1.5f, -3}}, {"part_cave_wheel_sticky", {2, -3}}}), top);
}

}  // namespace

// Gloam, the cave planet: l3_m1 to l3_m8. Its gravity is heavy and its moss is slick, so grip, light and a low build
// carry the planet.
Plans Gloam() {
    return {
        // The first rover still wins the first cave, and the lamp shows the way.
        {"l3_m1",
         {.idea = "into the dark, past lamp posts and bushes: the lamp",
          .rover = Lit(),
          .upgrades = {{"part_cave_lamp", 0}}}},
        // The last wall is the tallest, and the first rover slides back off it; the bogies hold on. The safe rides over
        // the front bogie, the battery over the back one. Full gas even when steep.
        {"l3_m2",
         {.idea = "a heavy safe up three mossy walls: sticky wheels",
          .rover = Sticky(),
          .cargo = {1.5f, -1},
          .driver = {.tilt = 55}}},
        // Pipes on the first rover ride on its battery and hit the low roof; here they hang low at the back, and the
        // repair kit mends the stones' dents at the finish.
        {"l3_m3",
         {.idea = "pipes carried low up rock stairs, under a low roof that drops stones",
          .rover = With(kWideFrames, {{"part_cave_wheel_sticky", {-2, -3}},
                                      {"part_cave_wheel_sticky", {2, -3}},
                                      {"part_terra_battery_basic", {1.5f, -1}},
                                      {"part_cave_repair_kit", {2.5f, -1}},
                                      {"part_cave_lamp", {3.5f, -1}}}),
          .cargo = {-2.5f, -1},
          .firstCargo = {1.5f, 0}}},
        // The track keeps its way through the swamps where wheels bog down, and two batteries feed it.
        {"l3_m4",
         {.idea = "five swamp pools: the track",
          .rover = Tracked({{"part_terra_battery_basic", {1.5f, -1}},
                            {"part_terra_battery_basic", {1.5f, 0}},
                            {"part_cave_lamp", {2.5f, -1}}}),
          .upgrades = {{"part_terra_battery_basic", 1}}}},
        // The egg stands straight on the track, a cell lower than any frame would hold it, and the tunnels are taken
        // slowly so that it does not knock against the roof.
        {"l3_m5",
         {.idea = "a fragile egg through three low, bumpy tunnels: the egg low on the track",
          .rover = {{"part_cave_track", {-1.5f, -3}},
                    {"part_terra_frame_basic", {1.5f, -2}},
                    {"part_terra_frame_basic", {2.5f, -2}},
                    {"part_cave_wheel_sticky", {2, -3}},
                    {"part_terra_battery_basic", {1.5f, -1}},
                    {"part_terra_battery_basic", {2.5f, -1}},
                    {"part_cave_lamp", {3.5f, -1}}},
          .cargo = {-2, -1.5f},
          .firstCargo = {-2, -0.5f},
          .upgrades = {{"part_cave_wheel_sticky", 1}},
          .driver = {.slow = {{{96, 162}, 22}, {{226, 300}, 22}, {{334, 400}, 22}}}}},
        // The first rover runs dry long before the last charge, on a climb too steep to roll up; the crystal battery
        // carries the bogies all the way.
        {"l3_m6", {.idea = "a ticking bomb up a long dry climb: the crystal battery", .rover = Crystal()}},
        // Walls for the bogie, swamps too deep for two bogies and with a high step out of them, so a track at the back
        // and the crystal's energy.
        {"l3_m7",
         {.idea = "a flask over steep walls and deep swamps: the track, a bogie and the crystal",
          .rover = Tracked({{"part_cave_battery_crystal", {1.5f, -0.5f}}, {"part_cave_lamp", {2.5f, -1}}}),
          .driver = {.tilt = 55}}},
        // A second track, with the coins of the road, makes a low tank that crawls through everything in time; the
        // crystal battery stands in a frame's place to keep the roof away.
        {"l3_m8",
         {.idea = "a reactor's fuse through the deep: tunnels, swamps, stones and walls",
          .rover = {{"part_terra_frame_basic", {-2.5f, -2}},
                    {"part_terra_frame_basic", {-1.5f, -2}},
                    {"part_terra_frame_basic", {1.5f, -2}},
                    {"part_cave_track", {-1.5f, -3}},
                    {"part_cave_track", {1.5f, -3}},
                    {"part_cave_battery_crystal", {2.5f, -1.5f}},
                    {"part_cave_lamp", {3.5f, -1}}},
          .cargo = {-2, -1},
          .firstCargo = {-2, -1},
          .upgrades = {{"part_cave_track", 1}},
          .driver = {.tilt = 55}}},
    };
}

}  // namespace Testing::CampaignPlans
