#pragma once

#include <vector>

#include "core/presets/sorting_presets.h"
#include "engine/base/curve.h"
#include "engine/base/enum_names.h"
#include "engine/draw/renderer.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/scene/object.h"
#include "engine/text/world_text.h"

namespace Quarn::Data::DataItem {
class GameLocationDataItem;
}

namespace Quarn::PlanetParallax {

/// Where a layer of the planet selector is on its way: from where to where it moves while the swipe runs.
NAMED_ENUM(LayerState, BackgroundFromForeground = 0, ForegroundFromBackground = 1, HideFromForeground = 2,
           ForegroundFromHide = 3, BackgroundFromHide = 4, HideFromBackground = 5);

/// One planet of the planet selector: its landscape, which comes from far behind to the front and then recedes past the
/// viewer. The layer is built from a template of its biome; `SetState` places it at a fraction of one of its moves.
class VerticalParallaxLayer : public Engine::Component {
public:
    using LayerState = PlanetParallax::LayerState;

    /// The parts that a template is made of, all inside the layer's own object.
    struct Parts {
        /// The nearest ground, which stays at the front of the layer.
        Engine::Object* foreground = nullptr;
        /// Haze in front of the landscape, which thickens as the layer draws away.
        std::vector<Engine::SpriteRenderer*> foregroundAtmosphere;
        /// The farther ridges and the sky's props, which spread and sink as the layer moves.
        std::vector<Engine::Object*> parallaxObjects;
        /// Every renderer of the layer, whose sorting layer and material follow the state.
        std::vector<Engine::Renderer*> renderers;
        /// Those of its suns and moons, among the renderers. While the planet stands in front they belong to its sky,
        /// and so lie behind every other planet.
        std::vector<Engine::Renderer*> heavens;
        /// The parent of the parallax objects, and its height by the progress of a move.
        Engine::Object* objectsParent = nullptr;
        Engine::Curve objectsParentCurve;
        /// The notice of a planet that is not ready yet; absent on the others.
        Engine::WorldText* inDevelopText = nullptr;
        /// The ball of the planet, drawn behind its landscape, and where it is in the layer. While the layer stands
        /// far behind, its landscape is cut to this ball, so that it reads as a planet and not as a band across the
        /// sky; the cut opens as the layer comes forward.
        Engine::Renderer* globe = nullptr;
        Engine::Vec2 globeCentre{};
        float globeRadius = 0;
    };

    explicit VerticalParallaxLayer(const Parts& parts);

    /// Places the layer at `coef` (clamped to 0..1) of the move that `state` names.
    void SetState(LayerState state, float coef);

    const Data::DataItem::GameLocationDataItem* GameLocDataItem() const { return _location; }
    void SetLocDataItem(const Data::DataItem::GameLocationDataItem* location) { _location = location; }

    /// The neighbours in the ring of layers. The controller links the whole ring once it has built every layer, so a
    /// layer is given no list of the others.
    Engine::Ref<VerticalParallaxLayer> Next;
    Engine::Ref<VerticalParallaxLayer> Prev;

    Engine::WorldText* InDevelopText() const { return _inDevelopText.Get(); }
    /// The layer's sky, which stays where it is while the landscape moves; the controller fades it.
    Engine::Renderer* Sky() const { return _sky.Get(); }
    void SetSky(Engine::Renderer* sky) { _sky = sky; }
    /// While the planet is in front, passing or coming, its suns and moons are drawn with the skies, just over the
    /// sky's own order: far off, behind the planet in the distance, yet over their own sky.
    void SetHeavensOver(int skyOrder);
    const std::string& SortingLayer() const { return _sortingLayer; }
    /// The float of every renderer's material, as the last state set it.
    float MaterialFloat(const std::string& name) const;
    float FrontHaze() const;
    Engine::Object* ForegroundObject() const { return _foreground.Get(); }

    // The names of the sorting layers and the material's floats.
    static constexpr const char* kForegroundLayer = Presets::SortingPresets::kMenuPlanetForeground;
    static constexpr const char* kBackgroundLayer = Presets::SortingPresets::kMenuPlanetBackground;
    static constexpr const char* kHideLayer = Presets::SortingPresets::kMenuPlanetHide;
    static constexpr const char* kBackgroundToHideLayer = Presets::SortingPresets::kMenuPlanetBackgroundToHide;
    static constexpr const char* kSkyLayer = Presets::SortingPresets::kMenuPlanetSky;
    static constexpr char kBlendColor[] = "_BlendColorIntensive";
    static constexpr char kBackgroundAtmosphere[] = "_BackgroundAtmosphereIntensive";
    /// The ball that the landscape is cut to, in the world; a radius of 0 cuts nothing.
    static constexpr char kGlobeCentre[] = "_GlobeCentre";
    static constexpr char kGlobeRadius[] = "_GlobeRadius";

    /// The words of the notice of a planet that is not ready yet.
    static constexpr char kInDevelopKey[] = "location_name_indevelop";

private:
    void OnCreate() override;
    void OnEnable() override;

    void SetSortingLayer(const std::string& layer);
    void SetMaterialFloat(const std::string& name, float value);
    void SetFrontHaze(float alpha);
    /// Cuts the landscape to its ball by how far the layer has gone into the distance (0 in front, 1 far behind).
    void SetGlobe(float distance);

    Engine::Ref<Engine::Object> _foreground;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> _foregroundAtmosphere;
    std::vector<Engine::Ref<Engine::Object>> _parallaxObjects;
    std::vector<Engine::Ref<Engine::Renderer>> _renderers;
    std::vector<Engine::Ref<Engine::Renderer>> _heavens;
    Engine::Ref<Engine::Object> _objectsParent;
    Engine::Curve _moveObjectsParentCurve;
    Engine::Ref<Engine::WorldText> _inDevelopText;
    Engine::Ref<Engine::Renderer> _sky;
    Engine::Ref<Engine::Renderer> _globe;
    Engine::Vec2 _globeCentre{};
    float _globeRadius = 0;
    std::vector<Engine::Vec3> _parallaxStartPositions;
    Engine::Vec3 _foregroundStartPosition{};
    const Data::DataItem::GameLocationDataItem* _location = nullptr;
    std::string _sortingLayer;
};

}  // namespace Quarn::PlanetParallax
