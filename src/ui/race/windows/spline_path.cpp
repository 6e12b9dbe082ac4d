#include "ui/race/windows/spline_path.h"

#include <algorithm>

#include "engine/scene/object.h"

namespace Quarn {

using namespace Engine;

namespace {

/// Straight pieces per span between two points: fine enough that placed scenery does not visibly kink.
constexpr int kSamplesPerSpan = 24;

/// The centripetal-free, uniform curve through b and c, shaped by their neighbours a and d.
Vec2 CatmullRom(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    return 0.5f *
           (2.0f * b + (c - a) * t + (2.0f * a - 5.0f * b + 4.0f * c - d) * t2 + (3.0f * b - a - 3.0f * c + d) * t3);
}

}  // namespace

void SplinePath::SetPoints(std::vector<Vec2> points) {
    _points = std::move(points);
    _isStale = true;
}

void SplinePath::OnUpdate() {
    if (AutoUpdate && _isStale) Rebuild();
}

void SplinePath::Rebuild() {
    _isStale = false;
    _samples.clear();
    _lengths.clear();
    if (_points.size() >= 2) {
        const std::size_t last = _points.size() - 1;
        // The ends are mirrored, so that the curve leaves its first point and reaches its last one straight on.
        const auto at = [&](std::ptrdiff_t i) {
            if (i < 0) return 2.0f * _points.front() - _points[1];
            if (i > static_cast<std::ptrdiff_t>(last)) return 2.0f * _points.back() - _points[last - 1];
            return _points[static_cast<std::size_t>(i)];
        };
        _samples.push_back(Owner().TransformPoint(_points.front()));
        for (std::ptrdiff_t span = 0; span < static_cast<std::ptrdiff_t>(last); ++span) {
            for (int step = 1; step <= kSamplesPerSpan; ++step) {
                const float t = static_cast<float>(step) / kSamplesPerSpan;
                _samples.push_back(
                    Owner().TransformPoint(CatmullRom(at(span - 1), at(span), at(span + 1), at(span + 2), t)));
            }
        }
        _lengths.push_back(0);
        for (std::size_t i = 1; i < _samples.size(); ++i) {
            _lengths.push_back(_lengths.back() + glm::distance(_samples[i - 1], _samples[i]));
        }
    }
    OnSetup.Raise();
}

Vec2 SplinePath::PointAtDistance(float distance) const {
    if (_samples.empty()) return Owner().Position();
    if (_samples.size() == 1 || distance <= 0) return _samples.front();
    if (distance >= Length()) return _samples.back();
    const std::size_t after = static_cast<std::size_t>(std::ranges::upper_bound(_lengths, distance) - _lengths.begin());
    const float from = _lengths[after - 1];
    const float span = _lengths[after] - from;
    const float t = span > 0 ? (distance - from) / span : 0;
    return glm::mix(_samples[after - 1], _samples[after], t);
}

}  // namespace Quarn
