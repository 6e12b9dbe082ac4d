#pragma once

#include <optional>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/curve.h"
#include "engine/draw/renderer.h"
#include "engine/draw/sprite.h"

namespace Engine {

/// A number that each particle draws for itself: `{1, 3}`, or just `2`.
struct Between {
    Between(float value = 0) : min(value), max(value) {}
    Between(float low, float high) : min(low), max(high) {}

    float min;
    float max;
};

/// Where particles start and which way they fly, in the coordinates of the system's object.
struct EmitterShape {
    /// Directions within `spread` degrees in all around `direction`.
    static EmitterShape Cone(float direction, float spread, float radius = 0) {
        return {.angle = direction - spread / 2, .arc = spread, .radius = radius};
    }

    Vec2 position;
    /// Directions run from `angle` counter-clockwise over `arc` degrees.
    float angle = 0;
    float arc = 360;
    /// A particle starts up to this far along its direction,
    float radius = 0;
    /// from a point in a box of this size around `position`.
    Vec2 box;
};

/// What a particle system emits. Times are seconds, angles degrees, and lengths units of its `space`.
struct ParticleSettings {
    /// Each particle takes one at random. Without any they are plain squares.
    std::vector<Sprite> sprites;

    /// Particles a second while it plays.
    float rate = 0;
    /// Particles at the start of each round.
    int burst = 0;
    /// Of one round.
    float duration = 1;
    bool loop = false;
    /// One that also loops is scenery, and rests while it is far from the main camera's view.
    bool playOnEnable = false;
    /// Starts as if it had been playing for a lifetime already.
    bool prewarm = false;
    int maxParticles = 300;
    EmitterShape shape;

    Between lifetime = 1;
    Between speed = 1;
    /// The width; the height follows from the sprite.
    Between size = 0.25f;
    Between angle;
    /// Degrees a second.
    Between spin;
    /// Each particle starts somewhere between `color` and `otherColor`, and turns to `endColor` as it ages.
    Color color;
    std::optional<Color> otherColor;
    std::optional<Color> endColor;

    /// An acceleration.
    Vec2 gravity;
    /// The rate at which speed decays, per second.
    float drag = 0;
    /// Multiplies how far a particle's velocity carries it.
    float speedFactor = 1;
    /// Factors by age in 0..1. A curve without keys changes nothing.
    Curve sizeOverLife;
    Curve alphaOverLife;
    /// Turns the sprite's x axis into the direction of flight.
    bool alignToVelocity = false;

    /// In the interface, use `Space::Local`.
    Space space = Space::World;
    bool unscaledTime = false;
};

}  // namespace Engine
