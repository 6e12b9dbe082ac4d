#pragma once

#include <optional>

#include "world/layout/terrain_path.h"

namespace Quarn::Track {

/// One solid mass of a track.
class TerrainPiece {
public:
    enum class Kind { Ground, Ceiling, Island };

    /// Ground reaches down to this, and a ceiling up to that: beyond what the race camera may see.
    static constexpr float kFloor = -100;
    static constexpr float kRoof = 300;

    /// From an entry of a track's "terrain". It points into `planet`.
    TerrainPiece(const Engine::JsonReader& entry, const PlanetLook& planet);

    Kind GetKind() const { return _kind; }
    /// The side that faces the rover, from left to right; for an island, all the way round, clockwise.
    const std::vector<TerrainPoint>& Face() const { return _face; }
    /// The face and the cliffs at its ends, in the order that has the solid on the right-hand side.
    std::vector<TerrainPoint> Outline() const;
    /// -1 when the solid lies below the face, and 1 for a ceiling.
    float Inward() const { return _kind == Kind::Ceiling ? 1 : -1; }
    float Left() const { return _left; }
    float Right() const { return _right; }

    /// The face at `x`, which for an island is its top. Nothing beyond its ends.
    std::optional<TerrainPoint> At(float x) const;
    /// The same for an `x` that is first brought between the ends.
    float HeightAt(float x) const;
    /// In degrees.
    float SlopeAt(float x) const;
    /// Continues the face level to `x`, when that is beyond one of its ends.
    void ExtendTo(float x);

private:
    Kind _kind = Kind::Ground;
    std::vector<TerrainPoint> _face;
    const Surface* _cliff = nullptr;
    float _left = 0;
    float _right = 0;
};

}  // namespace Quarn::Track
