/*
 * Compares the safe area with the last one in each update, and on a change resizes the canvases
 * before it tells its subscribers.
 */
#include "ui/layout/resolution_change_checker.h"

#include "engine/draw/display.h"

namespace Quarn::UI {

using namespace Engine;

void ResolutionChangeChecker::AddCanvas(Canvas& canvas) {
    // Read before the margin is added below, or the margin would count twice.
    if (_canvases.empty()) _defaultReferenceResolution = canvas.ReferenceSize();
    _canvases.emplace_back(canvas);
    canvas.SetReferenceSize(CurrentReferenceResolution());
}

Vec2 ResolutionChangeChecker::CurrentReferenceResolution() const {
    return _defaultReferenceResolution + _unsafeMargin;
}

Rect ResolutionChangeChecker::CurrentSafeArea() {
    return Display::SafeArea();
}

void ResolutionChangeChecker::OnUpdate() {
    const Rect safe = CurrentSafeArea();
    // Stores the new area and compares the old one, so an unchanged frame ends here.
    if (std::exchange(_currentSafeArea, safe) == safe) return;
    _unsafeMargin = safe.min + Display::Size() - safe.Size();
    for (const Ref<Canvas>& canvas : _canvases) {
        // A canvas may be gone by now, as the list does not own it.
        if (canvas) canvas->SetReferenceSize(CurrentReferenceResolution());
    }
    SafeAreaChanged.Raise(safe);
}

}  // namespace Quarn::UI
