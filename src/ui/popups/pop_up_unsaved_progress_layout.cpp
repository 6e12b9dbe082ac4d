#include "ui/kit/kit.h"
#include "ui/popups/pop_up_unsaved_progress.h"

namespace Quarn::UI {

using namespace Engine;

using namespace Kit;

void PopUpUnsavedProgress::Build(PopUpUnsavedProgress& window) {
    window.Owner().Add<Canvas>(CanvasOrder::kUrgent);
    const Dialog dialog = AddDialog(window, 1300, 680);
    window._close = dialog.close;
    window._uiTextHeader = dialog.title;
    window._uiTextPropose =
        AddText(AddInset(dialog.body, "Well", At::Fill(0, 156, 0, 0)), "Reason", At::Fill(30), kBody.Sized(44));
    // Leaving is the answer that loses something, so it is the red one, and trying again the green.
    window._uiButtonCancel = AddButton(dialog.body, "QuitAnyway", At::Bottom(440, 120, -250), Hue::Stop);
    window._uiButtonApply = AddButton(dialog.body, "TryAgain", At::Bottom(440, 120, 250), Hue::Go);
    window._uiTextCancel = window._uiButtonCancel->Label();
    window._uiTextApply = window._uiButtonApply->Label();
}

}  // namespace Quarn::UI
