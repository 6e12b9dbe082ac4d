/*
 * Builds ready-made tweens for an object's position, scale and Euler angles, and a shake of its
 * position. A public function picks a pair of accessors, `Axes` turns it into a channel that reads
 * and writes neighbouring axes, and `Tween::Of` makes the tween with the object as its owner. The
 * channels hold the object by reference, so they rely on the tween dying with that owner. Shortest
 * turns and shakes replace the straight line with a path of their own.
 */
#include "engine/tween/tweens.h"

#include <algorithm>

#include "engine/base/random.h"

namespace Engine::Tweens {
namespace {

/// One of an object's vectors.
struct Accessors {
    Vec3 (Object::*get)() const;
    void (Object::*set)(Vec3);
};

constexpr Accessors kPosition{&Object::Position, &Object::SetPosition};
constexpr Accessors kLocalPosition{&Object::LocalPosition, &Object::SetLocalPosition};
constexpr Accessors kScale{&Object::LocalScale, &Object::SetLocalScale};
constexpr Accessors kAngles{&Object::EulerAngles, &Object::SetEulerAngles};
constexpr Accessors kLocalAngles{&Object::LocalEulerAngles, &Object::SetLocalEulerAngles};

/// Moves `count` axes from `first` on, and leaves the others to whoever else moves them.
Tween::Channel Axes(Object& object, Accessors vector, int first, int count) {
    const auto get = [=, &object] {
        const Vec3 whole = (object.*vector.get)();
        Vec4 parts;
        // The chosen axes are packed from the first part on, where a `TweenValue` made from a
        // float keeps its number. For y alone, `whole[1]` goes to `parts[0]`.
        for (int i = 0; i < count; ++i) parts[i] = whole[first + i];
        return TweenValue(parts);
    };
    const auto set = [=, &object](TweenValue value) {
        // Read afresh at each write, so that a tween of x does not undo what another one has done
        // to y in the meantime.
        Vec3 whole = (object.*vector.get)();
        for (int i = 0; i < count; ++i) whole[first + i] = value.parts[i];
        (object.*vector.set)(whole);
    };
    return {get, set};
}

template <class Vector>
Tween Whole(Object& object, Accessors vector, Vector to, float duration) {
    // The length of the vector type sets the number of axes: 2 for a `Vec2`, which leaves z out,
    // and 3 for a `Vec3`.
    return Tween::Of(object, Axes(object, vector, 0, Vector::length()), to, duration);
}

Tween OneAxis(Object& object, Accessors vector, int axis, float to, float duration) {
    return Tween::Of(object, Axes(object, vector, axis, 1), to, duration);
}

Tween Turning(Object& object, Accessors angles, Vec3 to, float duration, Turn turn) {
    Tween::Channel channel = Axes(object, angles, 0, 3);
    if (turn == Turn::Shortest) {
        channel.path = [](Vec4 from, Vec4 end, float progress) {
            // Each axis takes the short way by itself. From 350 to 10 the difference is 20, so
            // halfway gives 360, where a straight line would pass through 180.
            for (int i = 0; i < 3; ++i) from[i] += DeltaAngle(from[i], end[i]) * progress;
            return from;
        };
    }
    return Tween::Of(object, std::move(channel), to, duration);
}

}  // namespace

Tween Move(Object& object, Vec3 to, float duration) {
    return Whole(object, kPosition, to, duration);
}
Tween Move(Object& object, Vec2 to, float duration) {
    return Whole(object, kPosition, to, duration);
}
Tween MoveX(Object& object, float to, float duration) {
    return OneAxis(object, kPosition, 0, to, duration);
}
Tween MoveY(Object& object, float to, float duration) {
    return OneAxis(object, kPosition, 1, to, duration);
}
Tween LocalMove(Object& object, Vec3 to, float duration) {
    return Whole(object, kLocalPosition, to, duration);
}
Tween LocalMove(Object& object, Vec2 to, float duration) {
    return Whole(object, kLocalPosition, to, duration);
}
Tween LocalMoveY(Object& object, float to, float duration) {
    return OneAxis(object, kLocalPosition, 1, to, duration);
}

Tween Scale(Object& object, Vec3 to, float duration) {
    return Whole(object, kScale, to, duration);
}
Tween Scale(Object& object, Vec2 to, float duration) {
    return Whole(object, kScale, to, duration);
}
Tween Scale(Object& object, float to, float duration) {
    // Scales z as well, unlike the `Vec2` version.
    return Whole(object, kScale, Vec3(to), duration);
}
Tween ScaleX(Object& object, float to, float duration) {
    return OneAxis(object, kScale, 0, to, duration);
}
Tween ScaleY(Object& object, float to, float duration) {
    return OneAxis(object, kScale, 1, to, duration);
}

Tween Rotate(Object& object, Vec3 to, float duration, Turn turn) {
    return Turning(object, kAngles, to, duration, turn);
}

Tween LocalRotate(Object& object, Vec3 to, float duration, Turn turn) {
    return Turning(object, kLocalAngles, to, duration, turn);
}

Tween ShakePosition(Object& object, float duration, const Shake& shake) {
    // At least two swings, since the first and last offsets stay zero and a single swing would
    // have nothing between them. A vibrato of 10 over 0.5 seconds gives 5 swings and 6 offsets.
    const int swings = std::max(2, RoundToInt(static_cast<float>(shake.vibrato) * duration));
    std::vector<Vec2> offsets(static_cast<std::size_t>(swings) + 1);
    float angle = CosmeticRandom().Range(0.0f, 360.0f);
    for (int i = 1; i < swings; ++i) {
        // With 5 swings the reach fades through 1, 0.8, 0.6 and 0.4 before the final zero.
        const float reach = shake.fadeOut ? 1 - static_cast<float>(i - 1) / static_cast<float>(swings) : 1;
        offsets[static_cast<std::size_t>(i)] = Rotated({reach, 0}, angle) * shake.strength;
        // Heads back across the centre, give or take the randomness; at 0 the shake stays on one
        // line.
        angle += 180 + CosmeticRandom().Range(-shake.randomness, shake.randomness);
    }

    Tween::Channel channel = Axes(object, kLocalPosition, 0, 2);
    // The offsets are copied into the path and drawn only once, so each loop repeats the same
    // shake.
    channel.path = [offsets, swings](Vec4 from, Vec4, float progress) {
        const float place = Clamp01(progress) * static_cast<float>(swings);
        // At progress 1 the place equals `swings`, and the index after it would be past the end.
        // With 5 swings the index is held at 4 and the fraction becomes 1, which gives the last
        // offset, zero.
        const auto index = static_cast<std::size_t>(std::min(FloorToInt(place), swings - 1));
        return from + Vec4(Lerp(offsets[index], offsets[index + 1], place - static_cast<float>(index)), 0, 0);
    };
    // The path ignores the end value. Linear easing keeps the swings equally long, where the
    // default would crowd them at the start.
    return Tween::Of(object, std::move(channel), Vec2(), duration).SetEase(Ease::Linear);
}

}  // namespace Engine::Tweens
