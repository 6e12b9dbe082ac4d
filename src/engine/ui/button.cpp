/*
 * Passes clicks on as an event, dropping those it cannot take rather than saving them.
 */
#include "engine/ui/button.h"

namespace Engine {

void Button::OnPointerClick(const PointerEvent&) {
    if (IsRunning() && IsInteractable()) Clicked.Raise();
}

}  // namespace Engine
