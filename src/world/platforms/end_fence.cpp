/*
 * Builds the barrier from a fence that the colour scheme tints and an untinted trim.
 */
#include "world/platforms/end_fence.h"

#include "engine/draw/sprite_renderer.h"

namespace Quarn::GameObstacles {

void EndFence::OnAttach() {
    _fence = {AddProp("track/end_fence", {0, 0})};
    AddProp("track/end_fence_trim", {0, 0}, 1);
}

}  // namespace Quarn::GameObstacles
