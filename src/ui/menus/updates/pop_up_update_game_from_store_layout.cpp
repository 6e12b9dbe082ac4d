/*
 * Assembles the pop-up on the frame that BuildFrame returns, sets a news panel with a picture
 * beside the text, and reuses the frame's apply button as the update button.
 */
#include "ui/kit/kit.h"
#include "ui/menus/updates/pop_up_update_game_from_store.h"

namespace Quarn::UI {

using namespace Engine;
using namespace Kit;

void PopUpUpdateGameFromStore::Build(PopUpUpdateGameFromStore& window) {
    UiRect& content = window.BuildFrame(1060, 640);
    // Nothing on the pop-up dismisses it, so it shows no cross.
    window._uiButtonBack->Owner().SetActive(false);
    Image& well = AddInset(content, "News", At::Fill(0, 20, 0, 0));
    Image& showcase = AddShowcase(well, "Icon", At::Left(240, 240, 20), kGo);
    AddIcon(showcase, "Arrow", At::Centre(170, 170), "upgrade");
    window._uiTextDescription = AddText(well, "Description", At::Fill(290, 30, 40, 30), kBody.Left());
    // Both names now refer to one button, so a click bound through either reaches the same
    // control.
    window._uiButtonUpdate = window._uiButtonApply;
    window._uiButtonUpdate->Icon().Owner().SetActive(false);
    window._uiTextButton = window._uiTextApply;
}

}  // namespace Quarn::UI
