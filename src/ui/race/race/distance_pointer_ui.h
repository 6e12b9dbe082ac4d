#pragma once

#include <limits>
#include <vector>

#include "engine/reactive/subscription.h"
#include "engine/scene/routine.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_rect.h"

namespace Engine {
class CanvasGroup;
class Text;
}  // namespace Engine

namespace Quarn::UI {

/// An arrow at the edge of the race screen that points at a track object ahead which the camera does not show yet, with
/// the metres to it. The race screen aims it and switches it on and off; the arrow itself decides when to fade in and
/// out. Targets are world positions.
class DistancePointerUI final : public Engine::Component {
public:
    static constexpr float PointerFadeTime = 0.3f;

    DistancePointerUI(Engine::UiRect& pointerMovingZone, Engine::Text& distance, Engine::CanvasGroup& pointer);

    void EnablePointer();
    void DisablePointer();
    void SetTarget(Engine::Vec2 target);
    bool IsActive() const { return _isActive; }
    void SetIsActive(bool isActive) { _isActive = isActive; }
    /// The arrow is shown, or fading in.
    bool IsTargetNear() const { return _isTargetNear; }
    Engine::Vec2 Target() const { return _currentTarget; }

    /// Shows only targets at most this far ahead of the cockpit.
    int MaxDistance = 31;
    /// Also shows while the rover is still near where it started.
    bool showNearStart = false;
    /// Pointers that keep their place when this one would lie over them: this one steps aside along its band, to the
    /// side of its lower end while there is room, else to the other.
    std::vector<Engine::Ref<DistancePointerUI>> GivesWayTo;
    float showNearStartMaxDistance = 10;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { _gameState.Clear(); }
    void OnLateUpdate() override;

    bool NeedVisiblePointer(float x, float y, float maxDistance) const;
    void SetDefaultState();
    void Show();
    void Hide();
    Engine::Routine Place();
    float PlacedY() const;
    /// `y` moved off the pointers it gives way to; screen units, with `lowest` the band's lower end.
    float GiveWay(float y, float lowest, float scale) const;

    Engine::Ref<Engine::UiRect> _pointerMovingZone;
    Engine::Ref<Engine::Text> _uiTextDistance;
    Engine::Ref<Engine::CanvasGroup> _uiCanvasRefuelPointer;
    Engine::Ref<Engine::UiRect> _uiRectPointer;
    Engine::Tween _fadeAnimTween;
    Engine::RoutineHandle _pointerCoroutine;
    Engine::Subscriptions _gameState;
    Engine::Vec2 _currentTarget{0};
    float startRoverOffset = 0;
    int _showedDistance = std::numeric_limits<int>::min();
    bool _isActive = false;
    bool _isTargetNear = false;
    bool _startDisable = false;
};

}  // namespace Quarn::UI
