#pragma once

#include <type_traits>
#include <utility>

#include "engine/scene/object.h"
#include "engine/tween/tween.h"

/// Makes the tween of one value. Each dies with the first argument, its owner.
namespace Engine::Tweens {

/// Any float, int, vector or colour, by a getter and a setter.
template <class T>
Tween To(const Entity& owner, std::type_identity_t<std::function<T()>> get,
         std::type_identity_t<std::function<void(T)>> set, T end, float duration) {
    return Tween::Of(owner,
                     {[get = std::move(get)] { return TweenValue(get()); },
                      [set = std::move(set)](TweenValue value) { set(value.As<T>()); }},
                     end, duration);
}

/// A value that exists only in the tween: `Tweens::Value(*this, 0.0f, 1.0f, 0.5f, [this](float t) { ... })`.
template <class T>
Tween Value(const Entity& owner, T from, T to, float duration, std::type_identity_t<std::function<void(T)>> set) {
    return To<T>(owner, [from] { return from; }, std::move(set), to, duration);
}

/// A component's accessor pair: `Tweens::Property(source, &AudioSource::Volume, &AudioSource::SetVolume, 0, 0.5f)`.
template <class Target, class Getter, class Setter, class T = std::decay_t<std::invoke_result_t<Getter, Target&>>>
Tween Property(Target& target, Getter get, Setter set, const std::type_identity_t<T>& end, float duration) {
    return To<T>(
        target, [&target, get] { return (target.*get)(); }, [&target, set](T value) { (target.*set)(value); }, end,
        duration);
}

// As with the object's own setters, a `Vec2` leaves z alone.

Tween Move(Object& object, Vec3 to, float duration);
Tween Move(Object& object, Vec2 to, float duration);
Tween MoveX(Object& object, float to, float duration);
Tween MoveY(Object& object, float to, float duration);
Tween LocalMove(Object& object, Vec3 to, float duration);
Tween LocalMove(Object& object, Vec2 to, float duration);
Tween LocalMoveY(Object& object, float to, float duration);

Tween Scale(Object& object, Vec3 to, float duration);
Tween Scale(Object& object, Vec2 to, float duration);
Tween Scale(Object& object, float to, float duration);
Tween ScaleX(Object& object, float to, float duration);
Tween ScaleY(Object& object, float to, float duration);

enum class Turn {
    Shortest,
    /// Straight from the current angle, read in 0..360, to the given one, so it can go round many times.
    Full,
};

/// To Euler angles in degrees.
Tween Rotate(Object& object, Vec3 to, float duration, Turn turn = Turn::Shortest);
Tween LocalRotate(Object& object, Vec3 to, float duration, Turn turn = Turn::Shortest);

struct Shake {
    /// How far it strays along each axis.
    Vec2 strength{1};
    /// Swings a second.
    int vibrato = 10;
    /// How many degrees a swing may differ from straight back.
    float randomness = 90;
    bool fadeOut = true;
};

/// Shakes the local position, and ends where it began.
Tween ShakePosition(Object& object, float duration, const Shake& shake);

}  // namespace Engine::Tweens
