#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/math.h"

namespace Testing::CampaignPlans {

using Engine::Vec2;

// How a mission is won: the rover to build for it, what the player buys first, and how to drive it.

/// A part on the garage's grid, by the cell of its centre: x forward and y up, from the grid's middle.
struct Placed {
    std::string id;
    Vec2 cell;
};

/// The rover of the first profile, without its cargo, as the garage holds it.
inline const std::vector<Placed> kFirstRover = {
    {"part_terra_frame_basic", {-1.5f, -2}},  {"part_terra_frame_basic", {1.5f, -2}},
    {"part_terra_wheel_basic", {-1.5f, -3}},  {"part_terra_wheel_basic", {1.5f, -3}},
    {"part_terra_battery_basic", {1.5f, -1}},
};
/// Where the first rover carries its cargo.
inline constexpr Vec2 kFirstCargo{-1.5f, -1};

/// What the driver sees of the rover, once a tick.
struct Ride {
    float x = 0;
    /// Degrees, nose up.
    float pitch = 0;
    /// km/h.
    float speed = 0;
    /// Of the full charge.
    float energy = 1;
};

/// The race's three controls.
struct Pedals {
    bool gas = false;
    bool brake = false;
    bool boost = false;
    bool operator==(const Pedals&) const = default;
};

/// A stretch of the track, in metres of x.
struct Stretch {
    float from;
    float to;
    bool Holds(float x) const { return x >= from && x < to; }
};

/// A simple driver: full gas, off the gas when the nose rises past `tilt` and on the brake well past it, no faster than
/// `slow` km/h on its stretches, and the boost held on its own.
struct Driver {
    float tilt = 35;
    std::vector<Stretch> boost;
    std::vector<std::pair<Stretch, float>> slow;

    Pedals Decide(const Ride& ride) const {
        Pedals pedals{.gas = true};
        for (const auto& [stretch, limit] : slow) {
            if (stretch.Holds(ride.x) && ride.speed > limit) pedals = {.brake = ride.speed > limit + 8};
        }
        if (ride.pitch > tilt) pedals = {.brake = ride.pitch > tilt + 20};
        if (ride.pitch < -tilt) pedals = {.gas = true};
        for (const Stretch& stretch : boost) pedals.boost = pedals.boost || stretch.Holds(ride.x);
        return pedals;
    }
};

inline std::vector<Placed> With(std::vector<Placed> rover, const std::vector<Placed>& more) {
    rover.insert(rover.end(), more.begin(), more.end());
    return rover;
}

struct Plan {
    /// For the table: what the mission asks of the player.
    std::string idea;
    /// Empty for the first rover.
    std::vector<Placed> rover;
    Vec2 cargo = kFirstCargo;
    /// Where the first rover carries it.
    Vec2 firstCargo = kFirstCargo;
    /// Parts raised to these levels in the garage first, in order. A level that the player has already is passed by.
    std::vector<std::pair<std::string, int>> upgrades;
    Driver driver;
};

using Plans = std::map<std::string, Plan>;

// Each planet's missions, in a file of its own.
Plans Verdance();
Plans Ochra();
Plans Gloam();
Plans Rime();
Plans Vitriol();

/// Every mission that has a track, by its id.
const Plans& All();

}  // namespace Testing::CampaignPlans
