/*
 * Builds the pop-up's content inside the frame that its base class supplies: a bell beside the
 * proposal text, whose reference the window keeps.
 */
#include "economy/shortage/pop_up_not_enough_bell.h"
#include "ui/kit/kit.h"

namespace Quarn::UI {

using namespace Engine;
using namespace Kit;

void PopUpNotEnoughBell::Build(PopUpNotEnoughBell& window) {
    UiRect& content = window.BuildFrame(1100, 620);
    Image& well = AddInset(content, "Well", At::Fill(0, 0, 0, 12));
    AddIcon(well, "Bell", At::Left(170, 170, 40, 0), "bell");
    window._uiTextPropose = AddText(well, "Propose", At::Fill(240, 20, 30, 20), kBody.Sized(48));
}

}  // namespace Quarn::UI
