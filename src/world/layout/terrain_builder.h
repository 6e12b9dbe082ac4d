#pragma once

#include "engine/scene/object.h"
#include "world/layout/terrain_piece.h"

namespace Quarn::Track {

/// Gives a piece its colliders, one for each stretch of a surface, and draws it: the strata, the topsoil and the edge.
void BuildTerrain(Engine::Object& parent, const TerrainPiece& piece, const PlanetLook& planet);

/// Where things lie in the terrain's sorting layer.
namespace TerrainOrder {
inline constexpr int kFill = 0, kTopsoil = 1, kStones = 2, kCliff = 3, kEdge = 4, kInk = 5;
}

}  // namespace Quarn::Track
