#pragma once

#include "engine/ui/canvas.h"

namespace Quarn::UI::CanvasGroupExtension {

/// A hidden group stays active, but is invisible and lets touches through.
inline void SetState(Engine::CanvasGroup& group, bool show) {
    group.SetAlpha(show ? 1 : 0);
    group.SetBlocksPointers(show);
}
inline void StateShow(Engine::CanvasGroup& group) {
    SetState(group, true);
}
inline void StateHide(Engine::CanvasGroup& group) {
    SetState(group, false);
}

}  // namespace Quarn::UI::CanvasGroupExtension
