#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace Quarn::Track {

/// The tiles of one layer, which are repeated in turn.
struct BackgroundParallaxTiles {
    std::vector<Engine::Ref<Engine::Object>> Tiles;
};

/// On the root of a background. It hands its layers to the parallax when it starts.
class BackgroundContainer : public Engine::Component {
public:
    /// Half the width of a tile.
    static constexpr float kBoundsSize = 20;
    /// Half the height of the backdrop, which is scaled to fill the view.
    static constexpr float kBackdropSize = 5.12f;

    explicit BackgroundContainer(Engine::Object& backdrop) : _bgTransform(backdrop) {}

    /// From the farthest to the nearest.
    void AddLayer(Engine::Object& layer, BackgroundParallaxTiles tiles);

private:
    void OnStart() override;

    Engine::Ref<Engine::Object> _bgTransform;
    std::vector<Engine::Ref<Engine::Object>> _layersTransform;
    std::vector<BackgroundParallaxTiles> _parallaxTiles;
};

}  // namespace Quarn::Track
