#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Quarn::UI {

/// A stage of the star road: the stars it needs, on a marker that lights up once the player has them.
class StarRoadMarkerUI : public Engine::Component {
public:
    StarRoadMarkerUI(Engine::Image& marker, Engine::Text& starCountText)
        : _uiImageMarker(marker), _starCountText(starCountText) {}

    void Init(int starCount);

private:
    Engine::Ref<Engine::Image> _uiImageMarker;
    Engine::Ref<Engine::Text> _starCountText;
};

}  // namespace Quarn::UI
