#pragma once

#include <vector>

#include "core/singletons/mb_singleton.h"
#include "data/catalogue/catalogue_kinds.h"
#include "engine/base/curve.h"
#include "engine/reactive/event.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_events.h"
#include "ui/menus/planets/vertical_parallax_layer.h"

namespace Quarn::PlanetParallax {

/// A planet selector drawn in the world in front of the main camera: each planet is a layer, and the layers stand in a
/// ring. A vertical swipe moves a scroll distance of 500 units a planet. The layer that is left grows past the viewer
/// and fades; the next comes from the background to the front, and the one after it appears far behind. Releasing
/// snaps to a whole planet in the direction of the swipe, and a scripted move brings a chosen planet to the front.
///
/// Nothing is shown until `Init`. Scrolling is locked after `Init` and during scripted moves; `UpdateCurrentLayer`
/// unlocks it. The swipe arrives through a full-screen input surface behind the interface.
class VerticalParallaxController final : public CoreToolkit::MBSingleton<VerticalParallaxController> {
public:
    /// Scroll distance from one planet to the next.
    static constexpr float kLayerHeight = 500;
    static constexpr float kScrollLength = 5 * kLayerHeight;
    /// How far above the main camera the layers stand.
    static constexpr float kAboveCamera = 1.7f;
    /// Behind every layer: the skies of the planet in front and of the one coming, which fades in over it.
    static constexpr const char* kSkyLayer = Presets::SortingPresets::kMenuPlanetSky;

    using Location = Data::DataItem::GameLocationDataItem;

    /// Needs a list that holds the location of the player's current mission.
    void Init(const std::vector<const Location*>& planets);
    /// Brings to the front the planet of the current mission, or the one in development.
    void UpdateCurrentLayer(bool toDevelopPlanet);
    /// Moves by `switchDir` planets, positive moving back. Nothing while scrolling is locked.
    void MoveLayersByButton(float switchDir);
    void LockScroll();
    void UnlockScroll();
    bool IsScrollLocked() const { return _isScrollLocked; }

    /// The notice of the planet in development, once a layer has handed it over.
    Engine::WorldText* InDevelopTextLink() const { return _inDevelopTextLink.Get(); }
    void SetInDevelopTextLink(Engine::WorldText* text) { _inDevelopTextLink = text; }
    /// The template of the biome's layer; any biome but the five planets' has the one in development.
    const VerticalParallaxLayer& GetPrefabByBiome(BiomeType biome) const;

    /// When a swipe or a scripted move starts.
    Engine::Event<> OnScrollStart;
    /// When a move has settled, with the planet in front.
    Engine::Event<const Location&> OnScrollEnd;

    // The swipe, from the input surface. Deltas are in screen pixels, y up.
    void OnBeginDrag(const Engine::PointerEvent& event);
    void OnDrag(const Engine::PointerEvent& event);
    void OnEndDrag(const Engine::PointerEvent& event);

    const std::vector<Engine::Ref<VerticalParallaxLayer>>& Layers() const { return _layers; }
    VerticalParallaxLayer* CurrentLayer() const { return _currentLayer.Get(); }
    /// 0 to 1 between the current planet and the next.
    float CurrentCoef() const { return _currentCoef; }
    float ScrollDistance() const { return _cachedSwipeDistance; }
    int PrevFloor() const { return _prevFloor; }
    bool IsSnapping() const { return _snapping.exists; }
    bool IsMovingByButton() const { return _buttonMove.exists; }
    /// How much of a swipe counts at a scroll distance: full inside the ring's length, none 200 beyond either end.
    float ScrollLimit(float distance) const { return _scrollLimitCurve.Evaluate(distance); }
    Engine::Canvas& InputCanvas() const { return *_inputCanvas; }

private:
    /// A running move of the layers, which exists from its start until its end clears it.
    struct Lerp {
        Engine::Tween tween;
        bool exists = false;

        void Stop() const { tween.Kill(); }
        void StopAndClear() {
            tween.Kill();
            exists = false;
        }
    };

    void OnCreate() override;
    void OnDestroy() override;
    void OnDisable() override;

    void BuildTemplates();
    void DestroyLayers();
    void HandleScrollPositionByDelta(float delta, bool ignoreLimit);
    void ApplySwipe();
    void StartSnapping(float dir);
    /// Puts a distance that lies within a rounding error of a planet's boundary exactly on it.
    void SettleOnBoundary();
    void RaiseScrollEnd();

    Engine::Ref<Engine::WorldText> _inDevelopTextLink;
    Engine::Ref<VerticalParallaxLayer> _terra;
    Engine::Ref<VerticalParallaxLayer> _sand;
    Engine::Ref<VerticalParallaxLayer> _ice;
    Engine::Ref<VerticalParallaxLayer> _cave;
    Engine::Ref<VerticalParallaxLayer> _acid;
    Engine::Ref<VerticalParallaxLayer> _inDevelop;
    std::vector<Engine::Ref<VerticalParallaxLayer>> _layers;
    Engine::Curve _scrollLimitCurve;
    Engine::Ref<Engine::Canvas> _inputCanvas;
    Engine::Ref<Engine::CanvasGroup> _inputCanvasGroup;
    Engine::Ref<VerticalParallaxLayer> _currentLayer;
    float _currentCoef = 0;
    float _cachedSwipeDistance = 0;
    int _prevFloor = 0;
    Lerp _snapping;
    Lerp _buttonMove;
    float _scrollLength = kScrollLength;
    bool _isScrollLocked = false;
    /// The vertical speed of the last drag step, in pixels a second, which picks the direction of the snap.
    float _lastDragSpeed = 0;
};

/// The swipe area of the planet selector: a full-screen surface behind the interface that hands its drags on.
class VerticalParallaxInput final : public Engine::Component,
                                    public Engine::BeginDragHandler,
                                    public Engine::DragHandler,
                                    public Engine::EndDragHandler {
public:
    explicit VerticalParallaxInput(VerticalParallaxController& controller) : _controller(controller) {}

    void OnBeginDrag(const Engine::PointerEvent& event) override {
        if (_controller) _controller->OnBeginDrag(event);
    }
    void OnDrag(const Engine::PointerEvent& event) override {
        if (_controller) _controller->OnDrag(event);
    }
    void OnEndDrag(const Engine::PointerEvent& event) override {
        if (_controller) _controller->OnEndDrag(event);
    }

private:
    Engine::Ref<VerticalParallaxController> _controller;
};

}  // namespace Quarn::PlanetParallax
