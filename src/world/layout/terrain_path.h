#pragma once

#include <vector>

#include "engine/base/math.h"

namespace Engine {
class JsonReader;
}

namespace Quarn::Track {

struct PlanetLook;
struct Surface;

/// A point on the terrain's outline, and what lies between it and the next.
struct TerrainPoint {
    Engine::Vec2 position;
    const Surface* surface = nullptr;
};

/// Reads a hand-written path such as "0 0, 12 1.5, rock, 20 4!, 20 0!" (see docs/tracks.md), and gives points along the
/// smooth line through it. That line never swings beyond its points, so they are its crests and its troughs. A closed
/// one ends with its first point again.
std::vector<TerrainPoint> ReadPath(const Engine::JsonReader& path, const Surface& firstSurface,
                                   const PlanetLook& planet, bool closed);

}  // namespace Quarn::Track
