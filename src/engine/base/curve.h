#pragma once

#include <initializer_list>
#include <vector>

#include "engine/base/math.h"

namespace Engine {

/// A designer's curve: cubic Hermite between keys, and the end keys' values outside them. Without keys it is 0.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float inTangent = 0;
        float outTangent = 0;
    };

    Curve() = default;
    Curve(std::initializer_list<Key> keys);

    /// Straight lines through (time, value) points, given in order of time.
    static Curve Linear(const std::vector<Vec2>& points);
    /// A smooth line through (time, value) points, flat at its ends and its turning points.
    static Curve Smooth(const std::vector<Vec2>& points);
    static Curve Constant(float value) { return {{0, value}}; }

    /// Keeps the keys in order of time. A key at a time that already has one is dropped.
    void AddKey(Key key);
    const std::vector<Key>& Keys() const { return _keys; }
    float Evaluate(float time) const;

private:
    std::vector<Key> _keys;
};

}  // namespace Engine
