#include "ui/menus/planets/vertical_parallax_controller.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "data/catalogue/game_location_data_item.h"
#include "data/progress/core_data.h"
#include "data/progress/user_mission.h"
#include "data/progress/user_progress.h"
#include "engine/draw/camera.h"
#include "engine/scene/time.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "flow/game_manager.h"

namespace Quarn::PlanetParallax {

using namespace Engine;

namespace {

/// How long a snap and a scripted move last, and how many steps a scripted move takes at sixty frames a second.
constexpr float kSnapDuration = 0.7f;
constexpr float kButtonMoveDuration = 0.8f;
constexpr float kButtonMoveSteps = 48;
/// A snap travels this share of what is still missing at each update.
constexpr float kSnapShare = 1.0f / 7;
/// The last update of a move overshoots by this factor, so that it surely crosses onto the next planet.
constexpr float kOvershoot = 1.001f;
/// The coming planet's sky is drawn over the present one's, and over the suns and moons that stand on that.
constexpr int kComingSkyOrder = 100;
/// How far a swipe can be pulled past either end of the ring.
constexpr float kOverscroll = 200;
// A release snaps onward once it is this far past the start of the move, against the direction of the swipe.
constexpr float kSnapBackBelow = 0.85f;
constexpr float kSnapForwardAbove = 0.15f;
/// A scripted move that ends further than this from a whole planet snaps the rest of the way.
constexpr float kSettledFraction = 0.1f;
/// A snap that ends this close to a planet's boundary is on it. The sum of its many small steps drifts from the sum of
/// what they should travel by about a ten-thousandth of a unit, which can be more than the little that is left for its
/// last update, and would leave the neighbouring planet current a hair from the boundary.
constexpr float kOnBoundary = 0.01f;

/// Half to even, as the snap's rounding is.
float RoundHalfEven(float value) {
    return std::nearbyint(value);
}

const Data::DataItem::GameLocationDataItem* CurrentMissionLocation() {
    const auto* mission = Data::CoreData::BasicUserProgress().CurrentMission();
    return mission ? mission->Location : nullptr;
}

}  // namespace

void VerticalParallaxController::OnCreate() {
    BuildTemplates();
    // The swipe surface lies behind the windows, so that they take their own touches first.
    Object& input = Object::Build("PlanetSwipe", nullptr, [this](Object& object) {
        _inputCanvas = object.Add<Canvas>(-10);
        _inputCanvasGroup = object.Add<CanvasGroup>();
        auto& surface = object.Add<Image>();
        surface.SetColor(Color(0, 0, 0, 0));
        surface.SetHitTarget(true);
        object.Add<VerticalParallaxInput>(*this);
    });
    input.SetActive(true);
    // Nothing to swipe until the planets are shown.
    LockScroll();
}

void VerticalParallaxController::OnDestroy() {
    if (_inputCanvas) _inputCanvas->Owner().Destroy();
    // The templates stand outside the scene, so they go with the controller rather than with its scene.
    for (const Ref<VerticalParallaxLayer>& each : {_terra, _sand, _ice, _cave, _acid, _inDevelop}) {
        if (each) each->Owner().Destroy();
    }
}

void VerticalParallaxController::OnDisable() {
    DestroyLayers();
    // A scripted move is stopped too, so that it cannot end later by opening the swipe surface over nothing.
    _snapping.StopAndClear();
    _buttonMove.StopAndClear();
    // With its layers gone the swipe surface would only keep touches from what lies below.
    LockScroll();
}

const VerticalParallaxLayer& VerticalParallaxController::GetPrefabByBiome(BiomeType biome) const {
    switch (biome) {
        case BiomeType::Terra: return *_terra;
        case BiomeType::Sand: return *_sand;
        case BiomeType::Ice: return *_ice;
        case BiomeType::Cave: return *_cave;
        case BiomeType::Acid: return *_acid;
        default: return *_inDevelop;
    }
}

void VerticalParallaxController::LockScroll() {
    _isScrollLocked = true;
    if (_inputCanvasGroup) _inputCanvasGroup->SetBlocksPointers(false);
}

void VerticalParallaxController::UnlockScroll() {
    _isScrollLocked = false;
    if (_inputCanvasGroup) _inputCanvasGroup->SetBlocksPointers(true);
}

void VerticalParallaxController::DestroyLayers() {
    for (const Ref<VerticalParallaxLayer>& layer : _layers) {
        if (layer) layer->Owner().Destroy();
    }
    _layers.clear();
    _currentLayer = nullptr;
}

void VerticalParallaxController::Init(const std::vector<const Location*>& planets) {
    const Location* current = CurrentMissionLocation();
    if (planets.empty() || !current || std::ranges::find(planets, current) == planets.end()) {
        throw std::invalid_argument("VerticalParallaxController.Init: the planets lack the current mission's");
    }
    LockScroll();
    // Moves of the layers that are replaced have nothing left to move.
    _snapping.StopAndClear();
    _buttonMove.StopAndClear();
    DestroyLayers();

    Camera* camera = nullptr;
    if (const Ref<GameManager> manager = GameManager::Find()) camera = manager->MainCamera.Get();
    if (!camera) camera = Camera::Main();
    const Vec3 eye = camera ? camera->Owner().Position() : Vec3{};
    Owner().SetPosition(Vec3(eye.x, eye.y + kAboveCamera, 0));

    for (const Location* planet : planets) {
        auto& layer = Instantiate(GetPrefabByBiome(planet->Biome()), &Owner());
        layer.Owner().SetLocalPosition(Vec3{});
        layer.Owner().SetActive(true);
        layer.SetLocDataItem(planet);
        _layers.emplace_back(layer);
    }
    const int count = static_cast<int>(_layers.size());
    for (int i = 0; i < count; ++i) {
        _layers[i]->Next = _layers[(i + 1) % count];
        _layers[i]->Prev = _layers[(i + count - 1) % count];
        if (WorldText* text = _layers[i]->InDevelopText()) SetInDevelopTextLink(text);
    }

    for (int i = 0; i < count; ++i) {
        if (_layers[i]->GameLocDataItem()->ID() != current->ID()) continue;
        _currentLayer = _layers[i];
        _cachedSwipeDistance = kLayerHeight * static_cast<float>(i);
        _prevFloor = i;
        break;
    }
    _currentCoef = 0;
    _scrollLimitCurve = Curve{{-kOverscroll, 0}, {0, 1}, {_scrollLength, 1}, {_scrollLength + kOverscroll, 0}};
    ApplySwipe();
}

void VerticalParallaxController::ApplySwipe() {
    // The next planet waits in the far background to come forward, while the one two before the current one rises
    // there from nothing as the swipe goes on. Crossing a boundary, either way, changes which planet stands far behind.
    VerticalParallaxLayer& current = *_currentLayer;
    VerticalParallaxLayer& next = *current.Next;
    VerticalParallaxLayer& twoBefore = *current.Prev->Prev;
    for (const Ref<VerticalParallaxLayer>& layer : _layers) {
        const bool shown = layer.Get() == &current || layer.Get() == &next || layer.Get() == &twoBefore;
        layer->Owner().SetActive(shown);
    }
    current.SetState(LayerState::HideFromForeground, _cachedSwipeDistance < 0 ? 1 : _currentCoef);
    twoBefore.SetState(LayerState::BackgroundFromHide, _currentCoef);
    next.SetState(LayerState::ForegroundFromBackground, _cachedSwipeDistance > _scrollLength ? 0 : _currentCoef);
    // The sky stays put: the coming planet's fades in over the present one's.
    for (const Ref<VerticalParallaxLayer>& layer : _layers) {
        if (Renderer* sky = layer->Sky()) {
            sky->SetAlpha(layer.Get() == &current ? 1 : layer.Get() == &next ? _currentCoef : 0);
            const int order = layer.Get() == &next ? kComingSkyOrder : 0;
            sky->SetSortingOrder(order);
            layer->SetHeavensOver(order);
            // The sky keeps the whole screen whatever the scale of its layer.
            const Vec3 scale = layer->Owner().LocalScale();
            const Vec3 at = layer->Owner().LocalPosition();
            if (scale.x > 0) {
                sky->Owner().SetLocalScale(Vec3(1 / scale.x, 1 / scale.y, 1));
                sky->Owner().SetLocalPosition(Vec3(0, -at.y / scale.y, 0));
            }
        }
    }
}

void VerticalParallaxController::HandleScrollPositionByDelta(float delta, bool ignoreLimit) {
    if (!_currentLayer) return;
    if (!ignoreLimit) delta *= ScrollLimit(_cachedSwipeDistance);
    _cachedSwipeDistance = std::clamp(_cachedSwipeDistance - delta, -kOverscroll, _scrollLength + kOverscroll);
    const float layers = _cachedSwipeDistance / kLayerHeight;
    const int floor = static_cast<int>(std::floor(layers));
    _currentCoef = std::abs(static_cast<float>(floor) - layers);
    if (floor != _prevFloor) {
        // One step for each boundary crossed, however many one update crosses.
        for (int step = 0; step < std::abs(floor - _prevFloor); ++step) {
            _currentLayer = floor > _prevFloor ? _currentLayer->Next : _currentLayer->Prev;
        }
        _prevFloor = floor;
    }
    ApplySwipe();
}

void VerticalParallaxController::SettleOnBoundary() {
    const float boundary = std::round(_cachedSwipeDistance / kLayerHeight) * kLayerHeight;
    const float off = _cachedSwipeDistance - boundary;
    if (off != 0 && std::abs(off) < kOnBoundary) HandleScrollPositionByDelta(off, true);
}

void VerticalParallaxController::OnBeginDrag(const PointerEvent& /*event*/) {
    _snapping.StopAndClear();
    _buttonMove.StopAndClear();
    _lastDragSpeed = 0;
    OnScrollStart.Raise();
}

void VerticalParallaxController::OnDrag(const PointerEvent& event) {
    if (event.delta.y == 0) return;
    _lastDragSpeed = event.delta.y / std::max(Time::RealDelta(), 1e-4f);
    HandleScrollPositionByDelta(event.delta.y, false);
}

void VerticalParallaxController::OnEndDrag(const PointerEvent& /*event*/) {
    StartSnapping(_lastDragSpeed >= 0 ? 1 : -1);
}

void VerticalParallaxController::StartSnapping(float dir) {
    _snapping.Stop();
    // A scripted move that a release cuts short never reaches its end, which is where it would be cleared: left as it
    // is, it would turn every later scripted move away and keep the swipe locked for good.
    _buttonMove.StopAndClear();
    const float c = _currentCoef;
    bool back = false;
    float remaining = 0;
    const bool inside = _cachedSwipeDistance >= 0 && _cachedSwipeDistance <= _scrollLength;
    if (inside && ScrollLimit(_cachedSwipeDistance) == 1 && dir > 0 && c < kSnapBackBelow) {
        back = true;
        remaining = c;
    } else if (inside && ScrollLimit(_cachedSwipeDistance) == 1 && dir < 0 && c > kSnapForwardAbove) {
        remaining = 1 - c;
    } else {
        back = RoundHalfEven(c) == 0;
        remaining = back ? c : 1 - c;
    }

    const float scaled = remaining * kLayerHeight;
    auto travelled = std::make_shared<float>(0);
    _snapping.exists = true;
    _snapping.tween = Tweens::Value<float>(*this, 1.0f, 0.0f, kSnapDuration, [this, scaled, travelled, back](float t) {
        // The end comes in the completion below.
        if (t <= 0) return;
        const float step = (scaled - *travelled) * kSnapShare;
        *travelled += step;
        HandleScrollPositionByDelta(back ? step : -step, true);
    });
    _snapping.tween.OnComplete([this, scaled, travelled, back] {
        const float rest = scaled - *travelled;
        // A forward snap overshoots onto the next planet; a snap back goes on back, the way its steps went.
        HandleScrollPositionByDelta(back ? rest : -rest * kOvershoot, true);
        SettleOnBoundary();
        _snapping.exists = false;
        RaiseScrollEnd();
    });
}

void VerticalParallaxController::MoveLayersByButton(float switchDir) {
    if (_isScrollLocked) return;
    LockScroll();
    if (_snapping.exists || _buttonMove.exists) return;

    OnScrollStart.Raise();
    const float distance = switchDir * kLayerHeight;
    const float step = distance / kButtonMoveSteps;
    auto travelled = std::make_shared<float>(0);
    _buttonMove.exists = true;
    _buttonMove.tween = Tweens::Value<float>(*this, 0.0f, 1.0f, kButtonMoveDuration, [this, step, travelled](float t) {
        if (t >= 1) return;
        HandleScrollPositionByDelta(step, false);
        *travelled += step;
    });
    _buttonMove.tween.OnComplete([this, distance, travelled, switchDir] {
        const float rest = distance - *travelled;
        HandleScrollPositionByDelta(switchDir < 0 ? rest * kOvershoot : rest, false);
        _buttonMove.exists = false;
        if (std::nearbyint(_currentCoef * 100) / 100 > kSettledFraction) {
            StartSnapping(0);
        } else {
            UnlockScroll();
            RaiseScrollEnd();
        }
    });
}

void VerticalParallaxController::UpdateCurrentLayer(bool toDevelopPlanet) {
    const Location* current = CurrentMissionLocation();
    const std::string target = toDevelopPlanet ? "InDevelop" : (current ? current->ID() : std::string());
    for (std::size_t i = 0; i < _layers.size(); ++i) {
        if (_layers[i]->GameLocDataItem()->ID() != target) continue;
        UnlockScroll();
        MoveLayersByButton(static_cast<float>(_prevFloor - static_cast<int>(i)));
    }
}

void VerticalParallaxController::RaiseScrollEnd() {
    if (_currentLayer) OnScrollEnd.Raise(*_currentLayer->GameLocDataItem());
}

}  // namespace Quarn::PlanetParallax
