/*
 * Builds the garage card of a part inside a list, as an inactive template. The pieces (picture,
 * level, count badge, upgrade arrow, NEW mark) are created in turn, and references to them go into
 * the ScrollPartMoverUI on the card's root, which also gets the panel and the scroll it belongs
 * to.
 */
#include "ui/kit/kit.h"
#include "ui/lists/strong_scroll_rect.h"
#include "ui/motion/upgrade_arrow_animation_ui.h"
#include "ui/race/garage/scroll_part_mover_ui.h"

namespace Quarn::UI {

using namespace Engine;
using namespace Kit;

void ScrollPartMoverUI::AddTemplate(UiRect& list, UiRect& panel, StrongScrollRect& scroll) {
    Object& root = AddBox(list, "Card", At::Size(kSize.x, kSize.y)).Owner();
    // Switched off before anything is added, so the template itself does not show in the list.
    root.SetActive(false);
    root.Add<Graphic>();
    auto& card = root.Add<ScrollPartMoverUI>();
    card.ItemsPanelRect = panel;
    card._scrollRect = scroll;
    card._canvasGroup = root.Add<CanvasGroup>();

    Image& face = AddImage(root, "Face", At::Fill(), "card_neutral");
    face.SetPixelScale(0.8f);
    card._face = face;
    card._clickRectTransform = face.Owner();
    card._shineImage = AddIcon(face, "Shine", At::Top(176, 176, 0, -2), "ui/kit/glow");
    card.UiImagePart = AddIcon(face, "Picture", At::Top(146, 136, 0, -20));
    card._uiTextPartLevel = AddText(face, "Level", At::BottomLeft(104, 42, 18, 20), kSmall.Left());
    card._uiTextPartCount = AddLevelBadge(face, "Count", At::BottomRight(64, 64, -6, 12));
    // The badge helper hands back its text, so the object around it is reached through the text's
    // parent.
    card._parentPartCount = card._uiTextPartCount->Owner().Parent();

    card._imageCanUpgrade =
        AddIcon(AddBox(face, "Upgrade", At::TopLeft(60, 60, 4, -16)), "Arrow", At::Fill(), "upgrade");
    card._upgradeArrowAnimator = root.Add<UpgradeArrowAnimationUI>(card._imageCanUpgrade->Box());

    CustomButton& mark = AddHitArea(root, "New", At::Fill());
    Image& frame = AddImage(mark, "Frame", At::Fill(), "frame_gold");
    frame.SetPixelScale(0.8f);
    Text& ribbon = AddRibbon(mark, "Ribbon", At::Bottom(kSize.x + 4, 60, 0, 14), InGameText::NEW);
    // The band is the Image on the ribbon text's parent. It is dereferenced unchecked, so the
    // ribbon helper must keep that structure.
    Image& band = *ribbon.Owner().Parent()->Get<Image>();
    // The mark covers the whole card and takes its presses, so the whole card darkens under the finger, as every other
    // button does.
    mark.MultiGraphics = {face, *card._shineImage, *card.UiImagePart, frame, band, ribbon};
    card._newButton = mark;
    mark.Owner().SetActive(false);
}

}  // namespace Quarn::UI
