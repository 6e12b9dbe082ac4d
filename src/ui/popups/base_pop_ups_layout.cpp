/*
 * Builds the widgets of both confirmation windows and stores them in the fields that InitButtons
 * and the derived windows use later.
 */
#include "ui/kit/kit.h"
#include "ui/popups/base_pop_ups.h"

namespace Quarn::UI {

using namespace Engine;

using namespace Kit;

UiRect& BasePopUpApply::BuildFrame(float width, float height, const Words& header, const Words& apply) {
    const Dialog dialog = AddDialog(*this, width, height, header);
    // The 144 leaves the 120-high button its own strip, so content never runs under it.
    UiRect& content = AddBox(dialog.body, "Content", At::Fill(0, 144, 0, 0));
    _uiButtonApply = AddButton(dialog.body, "Apply", At::Bottom(460, 120), Hue::Go, apply);
    _uiButtonBack = dialog.close;
    _uiButtonBackgroundBack = dialog.backdrop;
    _uiTextHeader = dialog.title;
    _uiTextApply = _uiButtonApply->Label();
    return content;
}

void BasePopUpSelect::Build(BasePopUpSelect& window) {
    const Dialog dialog = AddDialog(window, 1060, 560);
    // InitButtons of this class binds no click to the cross, so it is hidden.
    dialog.close.Owner().SetActive(false);
    window._uiTextHeader = dialog.title;
    window._uiTextPropose =
        AddText(AddInset(dialog.body, "Well", At::Fill(0, 156, 0, 0)), "Question", At::Fill(30), kBody.Sized(48));
    // Offsets of -225 and 225 put the 400-wide buttons 450 apart, which leaves a gap of 50.
    window._uiButtonCancel = AddButton(dialog.body, "Cancel", At::Bottom(400, 120, -225), Hue::Steel);
    window._uiButtonApply = AddButton(dialog.body, "Apply", At::Bottom(400, 120, 225), Hue::Go);
    window._uiTextCancel = window._uiButtonCancel->Label();
    window._uiTextApply = window._uiButtonApply->Label();
}

}  // namespace Quarn::UI
