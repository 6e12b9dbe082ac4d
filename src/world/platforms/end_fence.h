#pragma once

#include "world/platforms/base_platform_obstacle.h"

namespace Quarn::GameObstacles {

/// The barrier that stops the rover before the start and beyond the finish, in the planet's fence colour, so that the
/// player sees what holds the rover back. Its object stands on the ground under the barrier's middle.
class EndFence : public BasePlatformObstacle {
private:
    std::vector<SchemeItem> ColorScheme() const override { return {{_fence, &View::FenceColor, false}}; }
    std::vector<DecalItem> Decals() const override { return {}; }
    void OnAttach() override;

    Renderers _fence;
};

}  // namespace Quarn::GameObstacles
