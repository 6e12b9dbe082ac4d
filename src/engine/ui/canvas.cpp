/*
 * Fits root canvases to the display, lists canvases on the canvas stack while they are enabled,
 * and lets inner ones take their scale, and by default their order, from the canvas above. Whether
 * a canvas is a root is worked out from its parents on each call, so it follows a change of
 * parent. Groups refresh the controls below them when their say over interaction changes.
 */
#include "engine/ui/canvas.h"

#include "engine/draw/display.h"
#include "engine/runtime.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_stack.h"
#include "engine/ui/selectable.h"

namespace Engine {

Canvas* Canvas::Outer() const {
    return Owner().Parent() ? Owner().Parent()->GetInParents<Canvas>() : nullptr;
}

bool Canvas::IsRoot() const {
    return Outer() == nullptr;
}

int Canvas::EffectiveOrder() const {
    return _overridesOrder || IsRoot() ? _order : Outer()->EffectiveOrder();
}

void Canvas::SetReferenceSize(Vec2 size) {
    _referenceSize = size;
    FitToScreen();
}

float Canvas::ScaleFactor() const {
    if (const Canvas* outer = Outer()) return outer->ScaleFactor();
    const Vec2 room = Display::Size() / _referenceSize;
    // The tighter side decides. A 1920x1080 display and a 1920x1280 reference give 1 and 0.84375,
    // so the height just fits and the width has room to spare.
    return std::min(room.x, room.y);
}

void Canvas::FitToScreen() {
    // The canvas of a template only looks like a root: its copies go under other canvases.
    if (!IsRoot() || Owner().IsInside(PerRun<World>().Templates())) return;
    const float scale = ScaleFactor();
    // A display without area would lead to a division by zero below.
    if (scale <= 0) return;
    Owner().SetLocalScale(scale);
    // Places the pivot so that the box starts at the screen's origin: a pivot of 0.5 goes to the
    // middle.
    Owner().SetPosition(Display::Size() * Box().Pivot());
    Box().SetSize(Display::Size() / scale);
}

void Canvas::OnAttach() {
    UiComponent::OnAttach();
    FitToScreen();
}

void Canvas::OnEnable() {
    FitToScreen();
    PerRun<CanvasStack>().Add(*this);
}

void Canvas::OnDisable() {
    PerRun<CanvasStack>().Remove(*this);
}

void CanvasGroup::SetInteractable(bool interactable) {
    if (std::exchange(_interactable, interactable) != interactable) RefreshControls();
}

void CanvasGroup::OnEnable() {
    // An interactable group restricts nothing, so switching it on or off changes no control.
    if (!_interactable) RefreshControls();
}

void CanvasGroup::OnDisable() {
    if (!_interactable) RefreshControls();
}

void CanvasGroup::RefreshControls() const {
    for (Selectable* control : Owner().GetAllInChildren<Selectable>()) control->RefreshState();
}

}  // namespace Engine
