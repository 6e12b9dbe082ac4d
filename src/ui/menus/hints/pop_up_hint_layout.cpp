#include "ui/kit/kit.h"
#include "ui/menus/hints/pop_up_hint.h"

namespace Quarn::UI {

using namespace Engine;
using namespace Kit;

namespace {

// The hint pictures are drawn at 800 by 440; shown a little larger on their showcase.
constexpr float kPictureWidth = 960;
constexpr float kPictureHeight = 528;

}  // namespace

void PopUpHint::Build(PopUpHint& window) {
    const Dialog dialog = AddDialog(window, 1460, 1000);
    window._uiTextHeader = dialog.title;
    window._uiButtonBack = dialog.close;
    window._uiButtonEmptyBack = dialog.backdrop;

    Image& showcase =
        AddShowcase(dialog.body, "Showcase", At::Top(kPictureWidth + 40, kPictureHeight + 40, 0, 0), kTeal);
    window._uiImageInfo = AddImage(showcase, "Picture", At::Centre(kPictureWidth, kPictureHeight), {});

    // The sticker rides on the picture's lower left corner, sunk into a brass-rimmed well: it only shows which of the
    // garage's things the hint is about, so it has neither the lip nor the ink outline of something to press.
    Image& stickerFrame = AddImage(showcase, "StickerFrame", At::BottomLeft(170, 170, -70, -70), "sticker_well");
    window._sticker = AddIcon(stickerFrame, "Sticker", At::Centre(128, 128));

    window._uiButtonPrev = AddRoundButton(dialog.body, "Prev", At::Left(140, 140, 0, 150), Hue::Teal, "chevron_left");
    window._uiButtonNext = AddRoundButton(dialog.body, "Next", At::Right(140, 140, 0, 150), Hue::Teal, "chevron_right");

    Image& well = AddInset(dialog.body, "Well", At::AlongBottom(200));
    window._uiTextInfo = AddText(well, "Info", At::Fill(40, 16, 40, 16), kBody);

    window.HideViewBelow = true;
}

}  // namespace Quarn::UI
