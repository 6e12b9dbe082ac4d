/*
 * Reads one piece of terrain from its JSON entry, checks it, and answers by x where its face lies.
 * The constructor settles the kind, the face and the span, and fails on a path that breaks the
 * rules the other methods lean on. Lookups in a ground or a ceiling need a face sorted by x, and
 * ExtendTo keeps it so by adding points only beyond the ends.
 */
#include "world/layout/terrain_piece.h"

#include <algorithm>

#include "engine/physics/shape.h"
#include "world/layout/planet_look.h"

using namespace Engine;

namespace Quarn::Track {
namespace {

constexpr std::pair<const char*, TerrainPiece::Kind> kKindKeys[] = {{"ground", TerrainPiece::Kind::Ground},
                                                                    {"ceiling", TerrainPiece::Kind::Ceiling},
                                                                    {"island", TerrainPiece::Kind::Island}};
constexpr char kCliffSurface[] = "rock";
/// Keeps the track's faces this far from where the solid ends.
constexpr float kThinnest = 30;
constexpr float kSlopeReach = 0.4f;
constexpr float kExtensionStep = 2;

float XOf(const TerrainPoint& point) {
    return point.position.x;
}

TerrainPoint Between(const TerrainPoint& from, const TerrainPoint& to, float x) {
    return {{x, Lerp(from.position.y, to.position.y, InverseLerp(XOf(from), XOf(to), x))}, from.surface};
}

}  // namespace

TerrainPiece::TerrainPiece(const JsonReader& entry, const PlanetLook& planet)
    : _cliff(&planet.SurfaceNamed(kCliffSurface, entry)) {
    // The table's order decides: an entry with both "ground" and "island" is read as a ground.
    const auto key = std::ranges::find_if(kKindKeys, [&](const auto& kind) { return entry[kind.first].IsPresent(); });
    if (key == std::end(kKindKeys)) entry.Mismatch("a ground, a ceiling or an island");
    _kind = key->second;
    const JsonReader surface = entry[key->first];
    const JsonReader path = entry["path"];
    _face = ReadPath(path, planet.SurfaceNamed(surface.String(), surface), planet, _kind == Kind::Island);
    _left = XOf(std::ranges::min(_face, {}, XOf));
    _right = XOf(std::ranges::max(_face, {}, XOf));

    std::vector<Vec2> positions;
    for (const TerrainPoint& point : _face) {
        if (point.position.y < kFloor + kThinnest || point.position.y > kRoof - kThinnest)
            path.Fail("leaves the world");
        positions.push_back(point.position);
    }
    if (_kind == Kind::Island) {
        // The face of an island ends with its first point again, which is dropped so that each
        // corner counts once.
        positions.pop_back();
        if (SignedArea(positions) >= 0 || SplitIntoConvex(positions).empty()) {
            path.Fail("an island runs clockwise and does not cross itself");
        }
    } else if (_left == _right || !std::ranges::is_sorted(_face, {}, XOf)) {
        // Equal neighbours pass the sorting check, so upright cliffs are allowed, but not a face
        // that is upright as a whole.
        path.Fail("must run from left to right; make an overhang with an island");
    }
}

std::vector<TerrainPoint> TerrainPiece::Outline() const {
    if (_kind == Kind::Island) return _face;
    const float end = _kind == Kind::Ground ? kFloor : kRoof;
    std::vector<TerrainPoint> outline{{{_left, end}, _cliff}};
    outline.insert(outline.end(), _face.begin(), _face.end());
    // The last point of the face now starts the wall that leads to the end of the solid.
    outline.back().surface = _cliff;
    outline.push_back({{_right, end}, _cliff});
    if (_kind == Kind::Ceiling) {
        // Turned round, a ceiling has its solid on the right of the outline, as a ground does.
        std::ranges::reverse(outline);
        // Each surface lay before its point, and now lies after it.
        for (std::size_t index = 0; index + 1 < outline.size(); ++index) {
            outline[index].surface = outline[index + 1].surface;
        }
    }
    return outline;
}

std::optional<TerrainPoint> TerrainPiece::At(float x) const {
    if (x < _left || x > _right) return std::nullopt;
    if (_kind != Kind::Island) {
        // At a cliff, where points share an x, this takes the height on its right-hand side.
        const auto next = std::ranges::upper_bound(_face, x, {}, XOf);
        return next == _face.end() ? _face.back() : Between(*(next - 1), *next, x);
    }
    // An island has an underside too, so the highest stretch over x wins.
    std::optional<TerrainPoint> top;
    for (std::size_t index = 0; index + 1 < _face.size(); ++index) {
        if (x < XOf(_face[index]) || x > XOf(_face[index + 1])) continue;
        const TerrainPoint point = Between(_face[index], _face[index + 1], x);
        if (!top || point.position.y > top->position.y) top = point;
    }
    return top;
}

// Beyond either end this gives the height at that end, and the clamp means At finds a point.
float TerrainPiece::HeightAt(float x) const {
    return At(Clamp(x, _left, _right)).value().position.y;
}

float TerrainPiece::SlopeAt(float x) const {
    return AngleOf({2 * kSlopeReach, HeightAt(x + kSlopeReach) - HeightAt(x - kSlopeReach)});
}

// Adds level steps that may overshoot: from 11 to 14 it adds points at 13 and 15.
void TerrainPiece::ExtendTo(float x) {
    for (; _left > x; _left = XOf(_face.front())) {
        _face.insert(_face.begin(), {_face.front().position - Vec2(kExtensionStep, 0), _face.front().surface});
    }
    for (; _right < x; _right = XOf(_face.back())) {
        _face.push_back({_face.back().position + Vec2(kExtensionStep, 0), _face.back().surface});
    }
}

}  // namespace Quarn::Track
