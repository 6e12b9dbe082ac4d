#pragma once

#include "engine/base/random.h"
#include "engine/scene/object.h"
#include "world/layout/terrain_piece.h"

namespace Quarn::Track {

/// Sets stones into a piece of terrain, and the planet's decorations onto it. Nothing grows in a clearing, which runs
/// from its x to its y.
void ScatterScenery(Engine::Object& parent, const TerrainPiece& piece, const PlanetLook& planet,
                    const std::vector<Engine::Vec2>& clearings, Engine::RandomSource& random);

}  // namespace Quarn::Track
