/*
 * Keeps the pressed and hovered flags of a control, derives one state from them and fades the
 * target graphic to the tint of that state. The pointer callbacks change a flag and then call
 * RefreshState, which acts only if the state differs from the one last shown. A new target or new
 * tints go through ShowStateNow instead, which applies the tint without a fade. The selected
 * control is one reference per run, so selecting a control deselects the former.
 */
#include "engine/ui/selectable.h"

#include "engine/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/running.h"

namespace Engine {
namespace {

struct Selection {
    Ref<Selectable> control;
};

}  // namespace

// The state's number is the index, so the array must keep the order of ControlState.
Color StateTints::Of(ControlState state) const {
    return std::array{normal, highlighted, pressed, selected, disabled}[static_cast<std::size_t>(state)] * multiplier;
}

bool Selectable::IsInteractable() const {
    for (const Object* object = &Owner(); object && _interactable; object = object->Parent()) {
        const auto* group = object->Get<CanvasGroup>();
        if (group && group->IsEnabled() && !group->IsInteractable()) return false;
    }
    return _interactable;
}

void Selectable::SetInteractable(bool interactable) {
    _interactable = interactable;
    RefreshState();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    // Without this the former graphic would keep the tint of the last state.
    if (_target) _target->FadeTint(Color::White(), 0);
    _target = graphic;
    ShowStateNow();
}

void Selectable::SetTints(const StateTints& tints) {
    _tints = tints;
    ShowStateNow();
}

void Selectable::SetUsesTints(bool uses) {
    _usesTints = uses;
    // Setting the same target again turns it white at once; ShowStateNow then tints it only if
    // tints are on.
    SetTargetGraphic(_target);
}

// The order of the checks is the priority: a selected control under the pointer is Highlighted,
// and Pressed while held.
ControlState Selectable::State() const {
    if (!IsInteractable()) return ControlState::Disabled;
    if (_live.pressed) return ControlState::Pressed;
    if (_live.hovered) return ControlState::Highlighted;
    return IsSelected() ? ControlState::Selected : ControlState::Normal;
}

void Selectable::RefreshState() {
    if (!IsRunning()) return;
    const ControlState state = State();
    if (std::exchange(_live.shown, state) != state) ShowState(state, false);
}

void Selectable::ShowStateNow() {
    if (!IsRunning()) return;
    _live.shown = State();
    ShowState(_live.shown, true);
}

void Selectable::ShowState(ControlState state, bool instant) {
    if (_usesTints && _target) _target->FadeTint(_tints.Of(state), instant ? 0 : _tints.fadeTime);
}

Selectable* Selectable::Selected() {
    return PerRun<Selection>().control;
}

void Selectable::Select(Selectable* control) {
    if (Selected() == control) return;
    // The new control is stored before the former one is told, so the former already finds itself
    // unselected when it refreshes.
    if (const Ref<Selectable> former = std::exchange(PerRun<Selection>().control, control)) {
        former->RefreshState();
        former->OnDeselected();
    }
    // OnDeselected may have selected yet another control, and then this one must not hear that it
    // is selected.
    if (!control || !control->IsSelected()) return;
    control->RefreshState();
    control->OnSelected();
}

void Selectable::OnPointerDown(const PointerEvent&) {
    // Set before Select, whose refresh would otherwise start a fade to the Selected tint first.
    _live.pressed = true;
    if (IsInteractable()) Select(this);
    RefreshState();
}

void Selectable::OnPointerUp(const PointerEvent&) {
    _live.pressed = false;
    RefreshState();
}

void Selectable::OnPointerEnter(const PointerEvent&) {
    _live.hovered = true;
    RefreshState();
}

void Selectable::OnPointerExit(const PointerEvent&) {
    _live.hovered = false;
    RefreshState();
}

void Selectable::OnAttach() {
    UiComponent::OnAttach();
    if (!_target) _target = Owner().Get<Graphic>();
}

void Selectable::OnEnable() {
    ShowStateNow();
}

void Selectable::OnDisable() {
    // Without this, a control disabled under a held pointer would come back pressed when enabled
    // again.
    _live = Live{};
    if (IsSelected()) Select(nullptr);
    if (_usesTints && _target) _target->FadeTint(Color::White(), 0);
}

void Selectable::OnObjectChanged(ObjectChange change) {
    using enum ObjectChange;
    // Other groups may now stand above the control, which can change IsInteractable.
    if (change == ParentKeepingLocal || change == ParentKeepingWorld || change == Ancestor) RefreshState();
}

}  // namespace Engine
