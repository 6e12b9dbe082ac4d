#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace Quarn::GameObstacles {
class BaseObst;
class CheckpointObst;
class CoinLootObst;
class EnergyLootObst;
class TooltipObst;
}  // namespace Quarn::GameObstacles

namespace Quarn::Track {

/// On the root of every track: the lists of what stands on it, so that a race never searches the scene.
class TrackObjectsController : public Engine::Component {
public:
    template <class T>
    using List = std::vector<Engine::Ref<T>>;

    /// Takes one position for each object. Positions are in the track's own coordinates.
    void Bake(List<Engine::Object> objects, std::vector<float> positions, List<Engine::Object> foregroundObjects,
              std::vector<Engine::Vec2> foregroundPositions);
    bool IsBaked() const { return _isBaked; }

    /// Inactive until the rover comes near their position.
    const List<Engine::Object>& Objects() const { return _objects; }
    const std::vector<float>& Positions() const { return _positions; }
    const List<Engine::Object>& ForegroundObjects() const { return _foregroundObjects; }
    const std::vector<Engine::Vec2>& ForegroundPositions() const { return _foregroundPositions; }

    void ResetTrackObstacles();

    /// From left to right. A checkpoint's index is its id.
    List<GameObstacles::CheckpointObst> CheckpointsList;
    List<GameObstacles::EnergyLootObst> LootEnergyList;
    List<GameObstacles::CoinLootObst> CoinsList;
    /// The breakable obstacles, which are reset even while they are inactive.
    List<GameObstacles::BaseObst> ObstaclesList;
    List<GameObstacles::TooltipObst> TooltipsList;
    Engine::Ref<Engine::Object> Finish;

private:
    bool _isBaked = false;
    List<Engine::Object> _objects;
    std::vector<float> _positions;
    List<Engine::Object> _foregroundObjects;
    std::vector<Engine::Vec2> _foregroundPositions;
};

}  // namespace Quarn::Track
