#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/ui_rect.h"

/// Short jolts that draw the eye to something that has changed.
namespace Quarn::UI {

/// Swells and settles.
class ScaleBumpAnimationUI final : public Engine::Component {
public:
    explicit ScaleBumpAnimationUI(Engine::UiRect& container) : _uiContainerToScale(container) {}

    Engine::Tween DoSizeAnimation(Engine::Ease easingFirst, Engine::Ease easingSecond, int loops);
    /// A bump that is under way stops where it is, and the new one starts from there.
    void Play();
    void Kill() { _scaleAnim.Kill(); }
    float MaxScaleTime() const { return AnimationTime; }

    float MaxScale = 1.2f;
    /// Each way.
    float AnimationTime = 0.15f;

private:
    Engine::Ref<Engine::UiRect> _uiContainerToScale;
    Engine::Tween _scaleAnim;
};

/// Swells, tips over, rights itself and settles.
class ScaleAndRotateBumpAnimationUI final : public Engine::Component {
public:
    explicit ScaleAndRotateBumpAnimationUI(Engine::UiRect& container) : _uiContainerToScale(container) {}

    Engine::Tween DoSizeAnimation(Engine::Ease easingFirst, Engine::Ease easingSecond);
    void Play();
    void Kill() { _scaleAnim.Kill(); }

    float ScaleStart = 1.2f;
    float ScaleEnd = 1;
    float ScaleAnimationTime = 0.15f;
    Engine::Vec3 RotateStart{0, 0, -45};
    Engine::Vec3 RotateEnd{0};
    float RotateAnimationTime = 0.15f;

private:
    Engine::Ref<Engine::UiRect> _uiContainerToScale;
    Engine::Tween _scaleAnim;
};

/// Unfurls its own object a moment after it appears.
class FlagNewAnimation final : public Engine::Component {
private:
    void OnEnable() override;
    void OnDisable() override { _sequence.Kill(); }

    Engine::Tween _sequence;
};

}  // namespace Quarn::UI
