/*
 * Builds the wardrobe's widgets in code and hands them to the window and its clothes group. The
 * page has the pilot on the left, a sideways list of outfits beside it and a bar with the random
 * and apply buttons below the list. SkinVariantUI::Create makes a single inactive row, which the
 * group later copies for the outfits it has to show.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_groups.h"
#include "ui/kit/kit.h"
#include "ui/lists/strong_scroll_rect.h"
#include "ui/menus/wardrobe/pilot_info_window.h"
#include "ui/menus/wardrobe/pilot_skin_window_group.h"
#include "ui/menus/wardrobe/pilot_skinner_ui.h"
#include "ui/menus/wardrobe/skin_variant_ui.h"
#include "ui/motion/animation_item_list_appear.h"

namespace Quarn::UI {

using namespace Engine;
using namespace Kit;

namespace {

constexpr float kMargin = 36;
constexpr float kPreviewWidth = 560;
constexpr float kRowWidth = 330;
/// What the shortest screen leaves for a row.
constexpr float kRowHeight = 880;
constexpr float kSelectorSide = 150;
constexpr float kBottomBar = 150;

/// A piece's button with its picture, lock and mark, ready to appear as part of its row.
SkinPartSelectorUI& AddSelector(Under parent, std::string name, float y) {
    // The outer box holds the place in the row and is switched on or off, while the entrance
    // animation works on the body inside it with a canvas group of its own.
    UiRect& root = AddBox(parent, std::move(name), At::Bottom(kSelectorSide, kSelectorSide, 0, y));
    auto& selector = root.Owner().Add<SkinPartSelectorUI>();
    UiRect& body = AddBox(root, "Body", At::Fill());
    selector._listAppear = body.Owner().Add<AnimationItemListAppear>(body.Owner().Add<CanvasGroup>());
    Image& plate = AddPlate(body, "Plate", At::Fill());
    selector._selectButton = MakeButton(plate);
    selector._picture = AddIcon(plate, "Picture", At::Fill(16), "helmet");
    selector._selectedMark = AddImage(plate, "Selected", At::Fill(2), "rounded_outline", kGo).Owner();
    AddIcon(selector._selectedMark, "Check", At::TopRight(48, 48, -6, -6), "check");
    selector._lockMark = AddImage(plate, "Locked", At::Fill(6), "rounded", kInk.WithAlpha(0.6f)).Owner();
    AddIcon(selector._lockMark, "Lock", At::Centre(64, 64), "lock");
    selector._selectedMark->SetActive(false);
    selector._lockMark->SetActive(false);
    root.Owner().SetActive(false);
    return selector;
}

}  // namespace

SkinVariantUI& SkinVariantUI::Create(UiRect& parent, std::string name, Vec2 size) {
    Object& root = AddBox(parent, std::move(name), At::Size(size.x, size.y)).Owner();
    root.SetActive(false);
    auto& row = root.Add<SkinVariantUI>();
    UiRect& body = AddBox(root, "Body", At::Fill());
    row._listAppear = body.Owner().Add<AnimationItemListAppear>(body.Owner().Add<CanvasGroup>());
    Image& panel = AddPanel(body, "Panel", At::Fill());
    row._uiTextSkinName = AddText(panel, "Name", At::AlongTop(64, 16, 16), kLabel);
    row._uiTextQuanity = AddText(panel, "Quantity", At::AlongTop(48, 16, 80), kSmall);

    // Each piece keeps its own place, so that a row without a helmet still lines up with the others.
    constexpr float kGap = 16;
    constexpr float kBottom = 24;
    // Three selectors and two gaps take 3 * 150 + 2 * 16 = 482, so the preview starts at 24 + 482
    // + 24 = 530 from the bottom. With 130 kept free at the top for the two texts, a row 880 high
    // leaves it 220.
    const float pieces = 3 * kSelectorSide + 2 * kGap;
    UiRect& preview = AddBox(panel, "Preview", At::Fill(24, kBottom + pieces + 24, 24, 130));
    row.SkinVariantSkinner = PilotSkinnerUI::Create(preview, true);

    const auto place = [&](std::string name, int fromBottom) -> SkinPartSelectorUI& {
        // Counted from the bottom: trousers at 24, chest at 190, helmet at 356. The helmet's top,
        // at 506, stays 24 below the preview.
        return AddSelector(panel, std::move(name), kBottom + static_cast<float>(fromBottom) * (kSelectorSide + kGap));
    };
    row._helmetSelector = place("Helmet", 2);
    row._chestSelector = place("Chest", 1);
    row._pantsSelector = place("Pants", 0);
    return row;
}

// Has to run before the window's OnCreate, InitTextFields and InitButtons, which use the
// references set here.
void PilotInfoWindow::Build(PilotInfoWindow& window) {
    UiRect& page = AddPage(window);
    window.HideViewBelow = true;

    UiRect& groupBox = AddBox(page, "Clothes", At::Fill());
    auto& group = groupBox.Owner().Add<PilotSkinWindowGroup>();
    window._clothesGroup = group;

    // The pilot as chosen so far.
    Image& showcase = AddShowcase(groupBox, "Pilot", At::AlongLeft(kPreviewWidth, kMargin, kMargin));
    window._pilotName = AddText(showcase, "Name", At::AlongTop(80, 24, 24), kTitle);
    UiRect& figure = AddBox(showcase, "Figure", At::Fill(40, 130, 40, 40));
    group._mainSkinner = PilotSkinnerUI::Create(figure, true);

    // The outfits, side by side.
    const float left = kPreviewWidth + 2 * kMargin;
    Image& list = AddInset(groupBox, "Outfits", At::Fill(left, kBottomBar + kMargin, kMargin, kMargin));
    group._scrollRect = StrongScrollRect::Create(AddBox(list, "List", At::Fill(10)), kHorizontal);
    group._scrollRect->vertical = false;
    UiRect& content = *group._scrollRect->Content();
    content.Owner().Add<RowLayout>(
        LineSettings{.spacing = 24, .padding = {20, 0, 20, 0}, .alignment = Anchor::kCentre});
    group._rowsContainer = content;
    // The template sits in the same container as its copies and stays inactive, so it does not
    // show up as an outfit.
    group.SkinVariantUIPrefab = SkinVariantUI::Create(content, "Outfit", {kRowWidth, kRowHeight});

    UiRect& bar = AddBox(groupBox, "Actions", At::AlongBottom(kBottomBar, kMargin, 0));
    // Replaces the side margins given above, so that the bar starts at 632 like the list rather
    // than under the pilot. Its top, at 36 + 150 = 186, meets the list's lower edge; both depend
    // on kBottomBar and kMargin.
    bar.SetOffsets({left, kMargin}, {-kMargin, kMargin + kBottomBar});
    group._randomButton = AddIconButton(bar, "Random", At::Left(140, 120, 0, 0), Hue::Teal, "dice");
    PushButton& apply = AddButton(bar, "Apply", At::Right(420, 120, 0, 0), Hue::Go);
    window._applyButton = apply;
    window._applyCaption = apply.Label();
}

}  // namespace Quarn::UI
