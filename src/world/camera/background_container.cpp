/*
 * Collects layers with their tiles until the start, then passes them to the parallax, which must
 * exist by then.
 */
#include "world/camera/background_container.h"

#include "world/camera/background_parallax.h"

using namespace Engine;

namespace Quarn::Track {

void BackgroundContainer::AddLayer(Object& layer, BackgroundParallaxTiles tiles) {
    // Both lists grow together, because the parallax pairs them by index.
    _layersTransform.emplace_back(layer);
    _parallaxTiles.push_back(std::move(tiles));
}

void BackgroundContainer::OnStart() {
    for (const BackgroundParallaxTiles& layer : _parallaxTiles) {
        // These tiles are only originals: the parallax shows copies.
        for (const auto& tile : layer.Tiles) tile->SetActive(false);
    }
    CameraManagment::Parallax::BackgroundParallax::Instance()->Init(*_bgTransform, _parallaxTiles, _layersTransform,
                                                                    kBoundsSize);
}

}  // namespace Quarn::Track
