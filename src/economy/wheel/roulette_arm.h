#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "flow/tutorial/tutorial_target.h"

namespace Quarn::UI {

/// The prize wheel's lever: a slider from 0 at rest to 1 pulled down. Released past `GO_TRIGGER` it raises `Go`, and it
/// springs back. While it waits it hops a little to invite a pull, and a shine runs down it.
class RouletteArm final : public Engine::Slider, public Tutorial::ITutorialControl {
public:
    static constexpr float GO_TRIGGER = 0.5f;

    /// `shine` runs down inside its parent, which clips it.
    explicit RouletteArm(Engine::Image& shine);

    bool Interactable() const { return IsInteractable(); }
    void SetInteractable(bool interactable);

    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;
    Engine::Subscriptions HookTutorial(bool onPointerDownEnd, std::function<void()> used) override;

    Engine::Event<> Go;

private:
    void OnEnable() override;
    void OnDisable() override;
    void StartShine();
    void StartJumping();
    void PauseJumping();

    Engine::Ref<Engine::Image> _shine;
    Engine::Tween _returnArmTween;
    Engine::Tween _shineTween;
    Engine::Tween _armJumpingTween;
};

}  // namespace Quarn::UI
