/*
 * Runs a lever on top of a slider with three tweens: the shine, the idle hop and the return after
 * a release. The hop, the return and the finger all move the same slider value, so a press kills
 * the return and pauses the hop, and a finished return starts the hop again if the lever still
 * takes input. The shine moves its image alone and needs no such care.
 */
#include "economy/wheel/roulette_arm.h"

#include <cmath>

#include "engine/tween/tweens.h"
#include "engine/ui/image.h"

namespace Quarn::UI {

using namespace Engine;

namespace {

/// The shine moves in steps of this many units, so that it flickers down the lever like a lamp.
constexpr float kShineStep = 37.778f;
constexpr float kShineDelay = 1;
constexpr float kShineDuration = 1;
constexpr float kJumpDelay = 1;
constexpr float kJumpHeight = 0.1f;
constexpr float kJumpDuration = 0.15f;
/// Seconds of the way back for a full pull.
constexpr float kReturnPerValue = 0.2f;

}  // namespace

RouletteArm::RouletteArm(Image& shine) : Slider(SlideDirection::TopToBottom), _shine(shine) {}

void RouletteArm::OnEnable() {
    Slider::OnEnable();
    _shine->Box().SetAnchoredPosition({_shine->Box().AnchoredPosition().x, 0});
    StartShine();
    StartJumping();
}

void RouletteArm::OnDisable() {
    _returnArmTween.Kill();
    _shineTween.Kill();
    _armJumpingTween.Kill();
    Slider::OnDisable();
}

void RouletteArm::StartShine() {
    _shineTween.Kill();
    UiRect& rect = _shine->Box();
    const float parentHeight = rect.Owner().Parent() ? rect.Owner().Parent()->Get<UiRect>()->Height() : 0;
    // Far enough to leave the parent at its lower edge: a shine of 112 in a parent of 136 ends at
    // -248.
    const float end = -(rect.Height() + parentHeight);
    _shineTween = Tween::Sequence(*this)
                      .AppendInterval(kShineDelay)
                      .Append(Tweens::Value(*this, 0.0f, end, kShineDuration,
                                            [this](float y) {
                                                UiRect& box = _shine->Box();
                                                // Floor rounds downwards for negative numbers too: y
                                                // = -50 gives step -2, so -75.556.
                                                const float snapped = kShineStep * std::floor(y / kShineStep);
                                                box.SetAnchoredPosition({box.AnchoredPosition().x, snapped});
                                            }))
                      .SetLoops(Tween::kEndless);
}

// The hop's peak of 0.1 lies below `GO_TRIGGER`, and `Go` is raised on a release alone, so hopping
// cannot start a spin.
void RouletteArm::StartJumping() {
    _armJumpingTween.Kill();
    _armJumpingTween =
        Tween::Sequence(*this)
            .AppendInterval(kJumpDelay)
            .AppendCallback([this] { SetValue(0); })
            .Append(Tweens::Value(*this, 0.0f, kJumpHeight, kJumpDuration, [this](float value) { SetValue(value); }))
            .AppendCallback([this] { SetValue(kJumpHeight); })
            .Append(Tweens::Value(*this, kJumpHeight, 0.0f, kJumpDuration, [this](float value) { SetValue(value); }))
            .SetLoops(Tween::kEndless);
}

void RouletteArm::PauseJumping() {
    _armJumpingTween.Pause();
}

void RouletteArm::OnPointerDown(const PointerEvent& event) {
    if (!IsInteractable()) return;
    _returnArmTween.Kill();
    PauseJumping();
    Slider::OnPointerDown(event);
}

void RouletteArm::OnPointerUp(const PointerEvent& event) {
    Slider::OnPointerUp(event);
    // Read before `Go` is raised, as a subscriber may lock the lever; the return then starts from
    // where the finger let go. From 0.8 it takes 0.16 seconds.
    const float value = Value();
    if (IsInteractable() && value >= GO_TRIGGER) Go.Raise();
    _returnArmTween.Kill();
    _returnArmTween =
        Tweens::Value(*this, value, 0.0f, value * kReturnPerValue, [this](float v) { SetValue(v); }).OnComplete([this] {
            // If `Go` has locked the lever, the hop waits for SetInteractable(true).
            if (IsInteractable()) StartJumping();
        });
}

void RouletteArm::SetInteractable(bool interactable) {
    Slider::SetInteractable(interactable);
    _shine->Owner().SetActive(interactable);
    if (interactable) {
        StartShine();
        StartJumping();
    } else {
        PauseJumping();
    }
}

Subscriptions RouletteArm::HookTutorial(bool /*onPointerDownEnd*/, std::function<void()> used) {
    Subscriptions hooks;
    // The tutorial counts the lever as used when `Go` is raised, so a pull released too early does
    // not count.
    hooks += Go.Subscribe(std::move(used));
    return hooks;
}

}  // namespace Quarn::UI
