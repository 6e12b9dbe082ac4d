/*
 * Adds a click sound, a press event and shared tinting to the engine's button, with a variant that
 * looks locked. State changes arrive at ShowState, where the locked variant first replaces the
 * state and then hands it to CustomButton to tint.
 */
#include "ui/widgets/custom_button.h"

#include "world/audio/orvik_audio.h"

namespace Quarn::UI {

using namespace Engine;

void CustomButton::OnPointerClick(const PointerEvent& event) {
    // Without this check a disabled button would still sound.
    if (!IsInteractable()) return;
    Button::OnPointerClick(event);
    Audio::PlayInterfaceSound(OnClickAudioEffect);
}

void CustomButton::OnPointerDown(const PointerEvent& event) {
    Button::OnPointerDown(event);
    OnPointerDownEvt.Raise(event);
}

void CustomButton::ShowState(ControlState state, bool instant) {
    if (!Owner().IsActive() || !UsesTints()) return;
    if (state == ControlState::Selected) state = ControlState::Normal;
    // Graphics that are gone are dropped first, so a list of nothing but dead references falls
    // back to the target graphic.
    std::erase_if(MultiGraphics, [](const auto& graphic) { return !graphic; });
    if (MultiGraphics.empty()) return Button::ShowState(state, instant);
    for (const auto& graphic : MultiGraphics) graphic->FadeTint(Tints().Of(state), instant ? 0 : Tints().fadeTime);
}

void CustomButton::OnDisable() {
    Button::OnDisable();
    // A tinted picture may lie outside the button, and would stay dark after a press that hid the button.
    if (!UsesTints()) return;
    for (const auto& graphic : MultiGraphics) {
        // The list may hold references that died since ShowState last pruned it, hence the check.
        if (graphic) graphic->FadeTint(Color::White(), 0);
    }
}

void CustomButtonWithMainSpriteSwap::SetLocked(bool isLocked) {
    _isLocked = isLocked;
    if (auto* image = dynamic_cast<Image*>(TargetGraphic()))
        image->SetSprite(isLocked ? _replacementSprite : _defaultSprite);
    // Normal is only a request: the override turns it into Disabled while the button is locked.
    ShowState(ControlState::Normal, true);
}

void CustomButtonWithMainSpriteSwap::OnEnable() {
    CustomButton::OnEnable();
    // ShowState ignores an inactive button, so a lock set in the meantime gets its tint here.
    SetLocked(_isLocked);
}

void CustomButtonWithMainSpriteSwap::ShowState(ControlState state, bool instant) {
    // Pressed passes through, so a locked button still answers a touch.
    CustomButton::ShowState(_isLocked && state != ControlState::Pressed ? ControlState::Disabled : state, instant);
}

Material GrayMaterial(float isGrayscale) {
    return Material("grey").Set("_IsGrayscale", isGrayscale);
}

}  // namespace Quarn::UI
