/*
 * Builds the notice on a dialog that brings its own title, close button and backdrop. The
 * references stored here are used unchecked by the text and button set-up, so Build has to run
 * before it.
 */
#include "economy/shortage/pop_up_not_enough_resources.h"
#include "ui/kit/kit.h"

namespace Quarn::UI {

using namespace Engine;
using namespace Kit;

void PopUpNotEnoughResources::Build(PopUpNotEnoughResources& window) {
    const Dialog dialog = AddDialog(window, 1100, 620);
    window._uiTextHeader = dialog.title;
    window._uiButtonClose = dialog.close;
    window._uiButtonBackClose = dialog.backdrop;

    Image& well = AddInset(dialog.body, "Well", At::Fill(0, 156, 0, 0));
    AddIcon(well, "Shop", At::Left(170, 170, 40, 0), "shop");
    window._uiTextPropose = AddText(well, "Propose", At::Fill(240, 20, 30, 20), kBody.Sized(48));
    window._uiButtonToShop = AddButton(dialog.body, "ToShop", At::Bottom(480, 120), Hue::Go, {}, "shop");
    // The label is part of the button, so the button comes first.
    window._uiTextToShop = window._uiButtonToShop->Label();
}

}  // namespace Quarn::UI
