/*
 * Holds the baked lists for their readers and resets the listed obstacles on request.
 */
#include "world/track/track_objects_controller.h"

#include "world/obstacles/base_obst.h"

using namespace Engine;

namespace Quarn::Track {

// Readers pair the lists by index, so each position must sit at its object's index. Another call
// replaces everything.
void TrackObjectsController::Bake(List<Object> objects, std::vector<float> positions, List<Object> foregroundObjects,
                                  std::vector<Vec2> foregroundPositions) {
    _objects = std::move(objects);
    _positions = std::move(positions);
    _foregroundObjects = std::move(foregroundObjects);
    _foregroundPositions = std::move(foregroundPositions);
    _isBaked = true;
}

void TrackObjectsController::ResetTrackObstacles() {
    for (const auto& obstacle : ObstaclesList) obstacle->SetDefaultState();
}

}  // namespace Quarn::Track
