#pragma once

#include "world/platforms/base_platform_obstacle.h"

namespace Quarn::GameObstacles {

/// The deck under the garage's grid, the gantry around it, and the lander that brought them. Its object stands under
/// the grid's middle.
class StartObstacle : public BasePlatformObstacle {
private:
    std::vector<SchemeItem> ColorScheme() const override;
    std::vector<DecalItem> Decals() const override { return _biomeDecals; }
    void OnAttach() override;

    Renderers _ship;
    Renderers _plaform;
    std::vector<DecalItem> _biomeDecals;
};

}  // namespace Quarn::GameObstacles
