/*
 * Builds curves as keys sorted by time and evaluates them piece by piece. `Linear` gives each key
 * the slopes of its neighbouring lines, and `Smooth` then merges the two slopes of each key into
 * one. `Evaluate` relies on the order and the distinct times that `AddKey` keeps.
 */
#include "engine/base/curve.h"

#include <algorithm>

namespace Engine {
namespace {

float Slope(Vec2 from, Vec2 to) {
    return (to.y - from.y) / (to.x - from.x);
}

}  // namespace

Curve::Curve(std::initializer_list<Key> keys) {
    for (const Key& key : keys) AddKey(key);
}

Curve Curve::Linear(const std::vector<Vec2>& points) {
    Curve curve;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const float in = i > 0 ? Slope(points[i - 1], points[i]) : 0;
        const float out = i + 1 < points.size() ? Slope(points[i], points[i + 1]) : 0;
        curve.AddKey({points[i].x, points[i].y, in, out});
    }
    return curve;
}

Curve Curve::Smooth(const std::vector<Vec2>& points) {
    Curve curve = Linear(points);
    for (Key& key : curve._keys) {
        // The harmonic mean of the two slopes never overshoots the neighbouring keys.
        const float product = key.inTangent * key.outTangent;
        // Slopes of 1 and 3 become 2 * 3 / 4 = 1.5. Slopes of opposite sign, or a zero as at the
        // ends, make the key flat.
        key.inTangent = key.outTangent = product > 0 ? 2 * product / (key.inTangent + key.outTangent) : 0;
    }
    return curve;
}

void Curve::AddKey(Key key) {
    const auto place = std::ranges::lower_bound(_keys, key.time, {}, &Key::time);
    // The place found is the first key not earlier than the new one, so a key at the same time can
    // only be there.
    if (place == _keys.end() || place->time != key.time) _keys.insert(place, key);
}

float Curve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    // Written as a negation so that a NaN time also ends here, and not in the search below.
    if (!(time > _keys.front().time)) return _keys.front().value;
    if (time >= _keys.back().time) return _keys.back().value;

    // The time now lies strictly inside the curve, so there is a key on both sides.
    const auto to = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    const auto from = to - 1;
    // An infinite tangent draws a step.
    if (!std::isfinite(from->outTangent) || !std::isfinite(to->inTangent)) return from->value;
    // Never zero, as no two keys share a time. It also scales the tangents, which are slopes per
    // unit of time, to the 0..1 range of `t`.
    const float span = to->time - from->time;
    const float t = (time - from->time) / span;
    const float t2 = t * t;
    const float t3 = t2 * t;
    return (2 * t3 - 3 * t2 + 1) * from->value + (t3 - 2 * t2 + t) * span * from->outTangent +
           (3 * t2 - 2 * t3) * to->value + (t3 - t2) * span * to->inTangent;
}

}  // namespace Engine
