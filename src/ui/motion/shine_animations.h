#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/ui_rect.h"

/// Lights that run across bars and buttons, and around frames.
namespace Quarn::UI {

/// A shine, anchored to the middle of an area, that crosses it from left to right and is widest halfway.
class RunningShineAnimationUI final : public Engine::Component {
public:
    RunningShineAnimationUI(Engine::UiRect& shine, Engine::UiRect& runningArea)
        : _uiContainerShine(shine), _uiContainerRunningArea(runningArea) {}

    /// One crossing, for the caller to loop.
    Engine::Tween GetRunningShineAnimation();
    void SetDefaultState();

    float RunningShineCycleTime = 1.5f;
    float RunningShineMinWidth = 25;
    float RunningShineMaxWidth = 100;

private:
    Engine::Ref<Engine::UiRect> _uiContainerShine;
    Engine::Ref<Engine::UiRect> _uiContainerRunningArea;
};

/// Sweeps a shine across a button every two seconds. At anchored position zero the shine lies just left of the button.
class ButtonHorizontalShineFXUI final : public Engine::Component {
public:
    /// Adds the shine to a button's face, cut to the face's shape.
    static ButtonHorizontalShineFXUI& Create(Engine::UiRect& face);

    ButtonHorizontalShineFXUI(Engine::UiRect& button, Engine::UiRect& shine) : _buttonRect(button), _shineRect(shine) {}

private:
    void OnEnable() override { _starting = StartRoutine(StartAfterLayout()); }
    void OnDisable() override;
    Engine::Routine StartAfterLayout();

    Engine::Ref<Engine::UiRect> _buttonRect;
    Engine::Ref<Engine::UiRect> _shineRect;
    Engine::RoutineHandle _starting;
    Engine::Tween _sequence;
};

/// Four streaks that run clockwise along the sides of its rectangle. Each is anchored to the middle of its side.
class FourLineBorderAnimation final : public Engine::UiComponent {
public:
    /// Adds the streaks to `frame`.
    static FourLineBorderAnimation& Create(Engine::UiRect& frame, Engine::Color color = {});

    FourLineBorderAnimation(Engine::UiRect& upper, Engine::UiRect& right, Engine::UiRect& lower, Engine::UiRect& left)
        : _upperLine(upper), _rightLine(right), _downerLine(lower), _leftLine(left) {}

    /// One run along an axis: the streak stretches to `scaleTo` in `scaleToTime`, then dwindles to nothing.
    Engine::Tween AxeAnimation(Engine::UiRect& target, Engine::Axis axe, float from, float to, float time,
                               float scaleTo, float scaleToTime);

private:
    void OnStart() override;
    void OnEnable() override { _tween.Restart(); }
    void OnDisable() override { _tween.Pause(); }

    Engine::Ref<Engine::UiRect> _upperLine;
    Engine::Ref<Engine::UiRect> _rightLine;
    Engine::Ref<Engine::UiRect> _downerLine;
    Engine::Ref<Engine::UiRect> _leftLine;
    Engine::Tween _tween;
};

}  // namespace Quarn::UI
