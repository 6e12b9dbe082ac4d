#include "ui/menus/planets/vertical_parallax_layer.h"

#include <algorithm>

#include "core/texts/text_presets.h"
#include "engine/base/math.h"

namespace Quarn::PlanetParallax {

using namespace Engine;

VerticalParallaxLayer::VerticalParallaxLayer(const Parts& parts)
    : _foreground(parts.foreground),
      _objectsParent(parts.objectsParent),
      _moveObjectsParentCurve(parts.objectsParentCurve),
      _inDevelopText(parts.inDevelopText),
      _globe(parts.globe),
      _globeCentre(parts.globeCentre),
      _globeRadius(parts.globeRadius) {
    for (SpriteRenderer* haze : parts.foregroundAtmosphere) _foregroundAtmosphere.emplace_back(haze);
    for (Object* object : parts.parallaxObjects) _parallaxObjects.emplace_back(object);
    for (Renderer* renderer : parts.renderers) _renderers.emplace_back(renderer);
    for (Renderer* renderer : parts.heavens) _heavens.emplace_back(renderer);
}

void VerticalParallaxLayer::OnCreate() {
    // Where the template put them: every state moves them relative to these.
    _parallaxStartPositions.clear();
    for (const Ref<Object>& object : _parallaxObjects) _parallaxStartPositions.push_back(object->LocalPosition());
    if (_foreground) _foregroundStartPosition = _foreground->LocalPosition();
}

void VerticalParallaxLayer::OnEnable() {
    // Looked up each time the layer comes into view, as the interface's fixed texts are, so that the notice speaks the
    // language that the player chose after the selector was built.
    if (_inDevelopText) _inDevelopText->SetText(Presets::TextPresets::GetLocalization(kInDevelopKey));
}

void VerticalParallaxLayer::SetState(LayerState state, float coef) {
    const float p = std::clamp(coef, 0.0f, 1.0f);
    const auto lerp = [p](float from, float to) { return Lerp(from, to, p); };

    // Each state is one row: the sorting layer, then each property's two ends.
    struct Row {
        const char* layer;
        float scaleFrom, scaleTo;
        float yFrom, yTo;
        float tintFrom, tintTo;
        float backHazeFrom, backHazeTo;
        float frontHazeFrom, frontHazeTo;
        float parentFrom, parentTo;
        /// Multiples of the cached positions; the objects' y runs from the cached one to where they are now.
        float foregroundFrom, foregroundTo;
        float objectsXFrom, objectsXTo;
        bool objectsToStart;
        bool movesObjects;
    };
    static constexpr Row kRows[] = {
        /* BackgroundFromForeground */ {kBackgroundLayer, 1, 0.2f, 0, 3, 0, 1, 0, 1, 0, 1, 0, 1, 1, 0.8f, 1, 0.8f,
                                        false, true},
        /* ForegroundFromBackground */
        {kForegroundLayer, 0.2f, 1, 3, 0, 1, 0, 1, 0, 1, 0, 1, 0, 0.8f, 1, 0.8f, 1, true, true},
        /* HideFromForeground */ {kHideLayer, 1, 1.7f, 0, -8, 0, 0, 0, 1, 0, 0, 0, 1, 1, 2, 1, 1.3f, false, true},
        /* ForegroundFromHide */ {kForegroundLayer, 1.7f, 1, -8, 0, 0, 0, 0, 1, 0, 0, 1, 0, 2, 1, 1.3f, 1, true, true},
        /* BackgroundFromHide */
        {kBackgroundLayer, 0, 0.2f, 2.5f, 3, 1, 1, 1, 1, 0, 1, 1, 1, 1, 0.8f, 1, 0.8f, false, true},
        /* HideFromBackground */
        {kBackgroundToHideLayer, 0.2f, 0, 3, 0, 1, 1, 1, 1, 1, 0, 0, 0, 1, 1, 1, 1, false, false},
    };
    const Row& row = kRows[static_cast<int>(state)];

    // Coming to the front shows all the far ridges again.
    if (state == LayerState::ForegroundFromBackground) {
        for (const Ref<Object>& object : _parallaxObjects) object->SetActive(true);
    }

    SetSortingLayer(row.layer);
    const float scale = lerp(row.scaleFrom, row.scaleTo);
    Owner().SetLocalScale(Vec3(scale, scale, 1));
    Owner().SetLocalPosition(Vec3(0, lerp(row.yFrom, row.yTo), 0));
    const float tint = lerp(row.tintFrom, row.tintTo);
    SetMaterialFloat(kBlendColor, tint * tint * tint);
    SetMaterialFloat(kBackgroundAtmosphere, lerp(row.backHazeFrom, row.backHazeTo));
    SetFrontHaze(lerp(row.frontHazeFrom, row.frontHazeTo));
    SetGlobe(tint * tint * tint);
    if (_objectsParent) {
        const Vec3 at = _objectsParent->LocalPosition();
        _objectsParent->SetLocalPosition(
            Vec3(at.x, _moveObjectsParentCurve.Evaluate(lerp(row.parentFrom, row.parentTo)), at.z));
    }
    if (!row.movesObjects) return;

    if (_foreground) {
        const float y = _foregroundStartPosition.y;
        _foreground->SetLocalPosition(Vec3(0, lerp(row.foregroundFrom * y, row.foregroundTo * y), 0));
    }
    for (std::size_t i = 0; i < _parallaxObjects.size() && i < _parallaxStartPositions.size(); ++i) {
        Object& object = *_parallaxObjects[i];
        const Vec3 start = _parallaxStartPositions[i];
        const float yNow = object.LocalPosition().y;
        const float x = lerp(row.objectsXFrom * start.x, row.objectsXTo * start.x);
        const float y = row.objectsToStart ? lerp(yNow, start.y) : lerp(start.y, yNow);
        const float z = row.objectsToStart ? lerp(1, start.z) : lerp(start.z, 1);
        object.SetLocalPosition(Vec3(x, y, z));
    }
}

void VerticalParallaxLayer::SetSortingLayer(const std::string& layer) {
    _sortingLayer = layer;
    for (const Ref<Renderer>& renderer : _renderers) {
        if (renderer) renderer->SetSortingLayer(layer);
    }
    // The planet in front passes the viewer, or comes to it, but its suns and moons stay far off, behind the planet in
    // the distance. Far behind itself, the planet is one ball, and they stand on it.
    if (layer != kHideLayer && layer != kForegroundLayer) return;
    for (const Ref<Renderer>& renderer : _heavens) {
        if (renderer) renderer->SetSortingLayer(kSkyLayer);
    }
}

void VerticalParallaxLayer::SetHeavensOver(int skyOrder) {
    int order = skyOrder;
    for (const Ref<Renderer>& renderer : _heavens) {
        if (renderer) renderer->SetSortingOrder(++order);
    }
}

void VerticalParallaxLayer::SetMaterialFloat(const std::string& name, float value) {
    for (const Ref<Renderer>& renderer : _renderers) {
        if (renderer) renderer->EditMaterial().Set(name, value);
    }
}

float VerticalParallaxLayer::MaterialFloat(const std::string& name) const {
    for (const Ref<Renderer>& renderer : _renderers) {
        if (renderer) return renderer->GetMaterial().GetFloat(name);
    }
    return 0;
}

void VerticalParallaxLayer::SetFrontHaze(float alpha) {
    for (const Ref<SpriteRenderer>& haze : _foregroundAtmosphere) {
        if (haze) haze->SetAlpha(alpha);
    }
    if (_globe) _globe->SetAlpha(alpha);
}

void VerticalParallaxLayer::SetGlobe(float distance) {
    float radius = 0;
    Vec2 centre{};
    // Far behind, the cut is the ball itself; nearer, the ball grows faster than the layer, until it leaves the screen.
    if (_globeRadius > 0 && distance > 1e-3f) {
        centre = Owner().TransformPoint(_globeCentre);
        radius = glm::distance(centre, Owner().TransformPoint(_globeCentre + Vec2(_globeRadius, 0))) / distance;
    }
    for (const Ref<Renderer>& renderer : _renderers) {
        if (!renderer) continue;
        renderer->EditMaterial().Set(kGlobeCentre, Vec4(centre, 0, 0));
        renderer->EditMaterial().Set(kGlobeRadius, radius);
    }
}

float VerticalParallaxLayer::FrontHaze() const {
    for (const Ref<SpriteRenderer>& haze : _foregroundAtmosphere) {
        if (haze) return haze->Tint().a;
    }
    return 0;
}

}  // namespace Quarn::PlanetParallax
