#pragma once

#include <optional>
#include <vector>

#include "engine/draw/mesh_renderer.h"
#include "engine/scene/component.h"

namespace Quarn::Track {

/// The opaque strata of one piece of ground, which reach from its face down beyond what a camera may see. Whatever
/// lies behind them is hidden, so the background need not be drawn there.
class GroundFill : public Engine::Component {
public:
    /// One renderer of the strata, with the stretch of x that it fills and the lowest point of the face above it.
    struct Chunk {
        Engine::Ref<Engine::MeshRenderer> renderer;
        float left = 0;
        float right = 0;
        float lowestFace = 0;
    };

    explicit GroundFill(std::vector<Chunk> chunks) : _chunks(std::move(chunks)) {}

    /// The height in the world below which the strata that are drawn hide all of x from `left` to `right`, or nothing
    /// when some of that stretch has none.
    static std::optional<float> HidesBelow(float left, float right);

private:
    void OnEnable() override;
    void OnDisable() override;

    std::vector<Chunk> _chunks;
};

}  // namespace Quarn::Track
