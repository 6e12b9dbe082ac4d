/*
 * Builds the object tree of one parts tab and hands its pieces to the component. The root stacks a
 * fixed header over a body; the body's preferred height is what the fold changes, and its mask
 * cuts off whatever part of the contents does not fit. Inside the contents, a column holds the
 * owned cards, a heading and the cards not owned yet.
 */
#include "engine/ui/masks.h"
#include "ui/kit/kit.h"
#include "ui/lists/strong_scroll_rect.h"
#include "ui/race/garage/parts_category_select_ui.h"
#include "ui/race/garage/scroll_part_mover_ui.h"
#include "ui/widgets/notification_mark.h"

namespace Quarn::UI {

using namespace Engine;
using namespace Kit;

namespace {

constexpr float kHeaderHeight = 112;
/// A badge's flag reaches this far past the header's right edge where it stands by default; the list clips there, so
/// the badge is moved in by as much and its tail ends on the edge.
constexpr float kBadgeOverhang = 20;
// Children take the full width of the column but keep their own preferred height, so a taller body
// pushes what follows it down.
constexpr LineSettings kStack{.alignment = Anchor::kTop, .width = ChildSize::Fill, .height = ChildSize::Preferred};

UiRect& AddCards(UiRect& contents, std::string name, UiRect& panel, StrongScrollRect& scroll) {
    UiRect& cards = AddBox(contents, std::move(name), At::Fill());
    cards.Owner().Add<GridLayout>(GridSettings{
        .cellSize = ScrollPartMoverUI::kSize, .spacing = {14, 10}, .padding = {14, 6, 14, 14}, .columns = 2});
    // Each grid gets its own template, from which its cards are made later.
    ScrollPartMoverUI::AddTemplate(cards, panel, scroll);
    return cards;
}

}  // namespace

PartsCategorySelectUI& PartsCategorySelectUI::Add(StrongScrollRect& scroll, UiRect& panel, const std::string& name,
                                                  InGameText title, const std::string& icon) {
    Object& root = AddBox(*scroll.Content(), name, At::Fill()).Owner();
    root.Add<ColumnLayout>(kStack);

    Image& header = AddPlate(root, "Header", At::Size(0, kHeaderHeight));
    // The column sizes its children by preferred height, so the header states its own through a
    // layout element.
    header.Owner().Add<LayoutElement>().SetPreferredHeight(kHeaderHeight);
    AddIcon(header, "Icon", At::Left(80, 80, 18, 3), icon);
    AddText(header, "Title", At::Fill(108, 8, 122, 0), kLabel.Sized(36).Left(), title);

    Object& body = AddBox(root, "Body", At::Fill()).Owner();
    body.Add<RectMask>();
    UiRect& contents = AddBox(body, "Contents", At::AlongTop(0));
    contents.Owner().Add<ColumnLayout>(kStack);
    // The body has no layout group, so the contents set their height from their own children. It
    // therefore stays measurable even while the body is folded to zero.
    contents.Owner().Add<ContentFitter>(ContentFitter::Fit::Height);

    auto& tab = root.Add<PartsCategorySelectUI>();
    tab._bodyImage = header;
    tab._chevron = AddIcon(header, "Chevron", At::Right(44, 44, -18, 3), "chevron_down").Owner();
    tab._partsCountText = AddLevelBadge(header, "Count", At::Right(56, 56, -66, 3));
    tab._upgradeArrow = AddIcon(header, "Upgrade", At::BottomLeft(50, 50, 62, 12), "upgrade").Owner();
    tab._notificationMark = AddBadge(header, -kBadgeOverhang);
    tab._childPartsLayoutElement = body.Add<LayoutElement>();
    // Zero height matches `_isSelected`, which starts as false.
    tab._childPartsLayoutElement->SetPreferredSize({0, 0});
    tab._contents = contents;
    tab._availableParentRect = AddCards(contents, "Owned", panel, scroll);
    // Boxes stack in the order they are added, so the heading must come between the two grids. It
    // is kept apart from the second grid because the component switches each of them on and off.
    tab._unavailableTextRect = AddBox(contents, "Heading", At::Fill());
    tab._unavailableTextRect->Owner().Add<LayoutElement>().SetPreferredHeight(52);
    AddText(tab._unavailableTextRect, "Text", At::Fill(16, 0, 16, 8), kCaption.Sized(30),
            InGameText::AVAILABLE_TO_UNLOCK);
    tab._unavailableParentRect = AddCards(contents, "NotOwned", panel, scroll);
    return tab;
}

}  // namespace Quarn::UI
