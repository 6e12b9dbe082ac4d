/*
 * Builds the window's object tree: the gift bar, the task list and the countdown, then the blocker
 * and the bubble over them. Build calls the Create functions of the row, the gift box and the
 * bubble, and each stores the references that the rest of the code works through. Rows, boxes and
 * currency amounts are made once as inactive templates, inside the container that their copies
 * later go into. AgendaWindow::OnCreate uses these references, so Build has to run before it.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/layout_groups.h"
#include "ui/kit/kit.h"
#include "ui/lists/strong_scroll_rect.h"
#include "ui/menus/agendas/agenda_views.h"
#include "ui/menus/agendas/agenda_window.h"

namespace Quarn::UI {

using namespace Engine;
using namespace Kit;

namespace {

// The gap round the page and between its three bands. The gift panel ends at 36 + 330 = 366 from
// the top and the list starts at 330 + 72 = 402; at the bottom the countdown ends at 120 and the
// list at 156.
constexpr float kMargin = 36;
constexpr float kGiftsHeight = 330;
constexpr float kCountdownHeight = 84;
constexpr float kClockSide = 68;
constexpr float kRowHeight = 190;
constexpr Vec2 kRowSize{1800, kRowHeight};
constexpr float kGiftSide = 150;
constexpr float kBarHeight = 44;
constexpr float kMedalsWidth = 400;
constexpr Vec2 kBubbleSize{520, 230};

}  // namespace

AgendaView& AgendaView::Create(Under parent, std::string name, Vec2 size) {
    Object& root = AddBox(parent, std::move(name), At::Size(size.x, size.y)).Owner();
    root.SetActive(false);
    auto& row = root.Add<AgendaView>();
    Image& plate = AddPlate(root, "Plate", At::Fill());

    // The medals that the task adds to the bar.
    const float badge = size.y - 40;
    // In a row 190 high the badge is 150 square, its icon 93 and its count 130 by 48.
    Image& medal = AddShowcase(plate, "Medal", At::Left(badge, badge, 24, 0));
    AddIcon(medal, "Icon", At::Top(badge * 0.62f, badge * 0.62f, 0, -8), "medal");
    row._medals = AddText(medal, "Count", At::Bottom(badge - 20, badge * 0.32f, 0, 6), kLabel.In(kBrass));

    const float words = badge + 60;
    // The 760 on the right keeps the words clear of the reward, which reaches 400 + 330 = 730 in
    // from that edge. The title takes the upper half of the row and the description the lower.
    row._title = AddText(plate, "Title", At::Fill(words, size.y * 0.52f, 760, 20), kHeading.Left());
    row._description =
        AddText(plate, "Description", At::Fill(words, 18, 760, size.y * 0.5f), kCaption.Left().Sized(32));

    // What it pays, beside the buttons.
    UiRect& reward = AddBox(plate, "Reward", At::Right(330, size.y - 40, -400, 0));
    row._rewardTitle = AddText(reward, "Label", At::AlongTop(52), kSmall.In(kPale));
    row._currency = AddText(reward, "Currency", At::AlongBottom(80, 10), kLabel.Sized(44));

    // The claim button, the go group and the unlock tip share this place; AgendaView::SetCom
    // decides which is active.
    const At button = At::Right(330, 120, -40, 0);
    row.ButtonClaim = AddButton(plate, "Claim", button, Hue::Go, InGameText::GET);
    UiRect& go = AddBox(plate, "GoGroup", button);
    row.ButtonGoCanvasGroup = go.Owner().Add<CanvasGroup>();
    row.ButtonGo = AddButton(go, "Go", At::Fill(), Hue::Teal, InGameText::GO, "play");
    UiRect& tips = AddBox(plate, "UnlockMission", button);
    AddIcon(tips, "Lock", At::Left(72, 72, 8, 0), "lock");
    AddText(tips, "Text", At::Fill(92, 10, 0, 10), kLabel.Left().In(kMuted), InGameText::LOCKED);
    row.UnlockMissionTips = tips.Owner();
    // Centred on the buttons: 153 + 104 / 2 and 40 + 330 / 2 both come to 205 from the right edge.
    Image& check = AddIcon(plate, "Check", At::Right(104, 104, -153, 0), "check");
    row._checkMark = check.Owner();
    return row;
}

AgendaGiftView& AgendaGiftView::Create(Under parent, std::string name, Vec2 size) {
    UiRect& box = AddBox(parent, std::move(name), At::Left(size.x, size.y).Pivoted());
    Object& root = box.Owner();
    root.SetActive(false);
    auto& gift = root.Add<AgendaGiftView>();

    // Two objects, because the outer one is switched by whether the box can be claimed, while the
    // light inside is coloured, scaled and faded.
    UiRect& glow = AddBox(root, "Glow", At::Fill());
    gift.Glow = glow.Owner();
    gift._glow = AddImage(glow, "Light", At::Centre(size.x * 0.5f, size.y * 0.5f), "glow");
    gift._smallGift = Sprite::Find("ui/icons/gift");
    gift._bigGift = Sprite::Find("ui/icons/chest_big");
    // This is 108 wide in a box of 150; SetCom swaps the picture and enlarges the big gift 1.5
    // times, to 162.
    gift._giftImage = AddIcon(root, "Gift", At::Centre(size.x * 0.72f, size.y * 0.72f), "gift");
    gift._checkMark = AddIcon(root, "Check", At::BottomRight(size.x * 0.4f, size.y * 0.4f, 6, -6), "check").Owner();
    Text& tip = AddText(root, "ClaimTip", At::Top(size.x * 1.6f, 44, 0, 46), kSmall.In(kGo), InGameText::CAN_CLAIM);
    gift.TipsClaim = tip.Owner();
    // The bubble hangs from the box's foot, clear of the window's top.
    gift.TopNode = AddBox(root, "TopNode", At::Bottom(0, 0));
    gift._button = AddHitArea(root, "Button", At::Fill());
    return gift;
}

AgendaGiftRewardView& AgendaGiftRewardView::Create(Under parent, std::string name, const At& at) {
    UiRect& root = AddBox(parent, std::move(name), at);
    root.Owner().SetActive(false);
    auto& view = root.Owner().Add<AgendaGiftRewardView>();

    // It hangs below the box, its point upwards.
    Image& shape = AddImage(root, "Shape", At::Fill(0, 0, 0, 30), "bubble");
    Image& arrow = AddImage(shape, "Arrow", At::Top(60, 34, 0, 2), "bubble_arrow");
    arrow.Owner().SetLocalScale(Vec3(1, -1, 1));
    // ShowBubble moves the arrow sideways to make up for the bubble's own shift and keeps the
    // height given here.
    view._arrow = arrow.Box();
    view._animation = root.Owner().Add<UIBubbleWindowAnimation>();
    // The animation gets the shape and not the root, whose position belongs to ShowBubble.
    view._animation->ContainerToAnimate = shape.Box();
    view._animation->WindowCanvas = root.Owner().Add<CanvasGroup>();

    UiRect& line = AddRow(shape, "Contents", At::Fill(24, 16, 24, 16), 18);
    UiRect& skin = AddShowcase(line, "Skin", At::Size(150, 150)).Box();
    view._pilotSkinContainer = skin.Owner();
    view._pilotSkin = AddIcon(skin, "Picture", At::Fill(14), "helmet");
    // The room inside is 520 - 48 = 472 wide; the skin's 150, the gap of 18 and these 300 come to
    // 468. As a row of its own it can be hidden without the skin.
    UiRect& amounts = AddRow(line, "Currencies", At::Size(kBubbleSize.x - 220, 150), 12);
    view._container = amounts;

    UiRect& currency = AddBox(amounts, "Currency", At::Size(120, 150));
    // The copies go into this same row, so the template must stay inactive or it would show as one
    // more amount.
    currency.Owner().SetActive(false);
    auto& item = currency.Owner().Add<CurrencyView>();
    item._shine = AddImage(currency, "Shine", At::Top(110, 100, 0, 0), "glow");
    item._image = AddIcon(currency, "Icon", At::Top(84, 84, 0, -8), "coin");
    // Ink on the cream bubble, as the bubble's own words are: an ink outline round ink letters would blur them.
    item._count = AddText(currency, "Count", At::AlongBottom(52, 2), kLabel.In(kInk).Outlined(false));
    view._currencyTemplate = item;
    return view;
}

void AgendaWindow::Build(AgendaWindow& window) {
    UiRect& page = AddPage(window);
    window.HideViewBelow = true;

    // The medal bar with its gift boxes standing on it.
    Image& gifts = AddPanel(page, "Gifts", At::AlongTop(kGiftsHeight, kMargin, kMargin));
    window._giftTitle = AddText(gifts, "Title", At::TopLeft(kMedalsWidth, 64, 40, -30), kHeading.Left().In(kBrass));
    UiRect& medals = AddRow(gifts, "Medals", At::BottomLeft(kMedalsWidth, 110, 40, 50), 10, Anchor::kLeft);
    window._medalsIcon = AddIcon(medals, "Icon", At::Size(96, 96), "medal");
    window._medalsCount = AddText(medals, "Count", At::Size(130, 80), kTitle.Right());
    AddText(medals, "Slash", At::Size(30, 70), kHeading.In(kMuted), "/");
    window._totalMedals = AddText(medals, "Total", At::Size(130, 70), kHeading.Left().In(kMuted));

    const float barLeft = kMedalsWidth + 110;
    const float barBottom = 84;
    // The medals end at 40 + 400 = 440, and the bar begins 70 after them. The top inset of 330 -
    // 84 - 44 = 202 leaves it 44 high.
    window._giftSlider =
        AddFillBar(gifts, "Bar", At::Fill(barLeft, barBottom, 130, kGiftsHeight - barBottom - kBarHeight), Hue::Brass);
    // Covers the bar exactly, so the share that UpdateGiftView uses as an anchor falls at the same
    // share of the bar.
    UiRect& boxes = AddBox(window._giftSlider->Owner(), "Boxes", At::Fill());
    window._giftParent = boxes;
    window._giftTemplate = AgendaGiftView::Create(boxes, "Gift", {kGiftSide, kGiftSide});
    window._giftTemplate->Owner().Get<UiRect>()->SetAnchoredPosition({0, 0});

    // The tasks.
    Image& list =
        AddInset(page, "Tasks", At::Fill(kMargin, kCountdownHeight + 2 * kMargin, kMargin, kGiftsHeight + 2 * kMargin));
    window._scrollRect = StrongScrollRect::Create(AddBox(list, "List", At::Fill(10)), kVertical);
    window._scrollRect->horizontal = false;
    UiRect& content = *window._scrollRect->Content();
    // The column places the rows in sibling order, which is why UpdateAgendaView moves each one to
    // the end.
    content.Owner().Add<ColumnLayout>(
        LineSettings{.spacing = 18, .padding = {20, 18, 20, 18}, .alignment = Anchor::kTop, .width = ChildSize::Fill});
    window._itemTemplate = AgendaView::Create(content, "Agenda", kRowSize);

    // The time left of the week.
    // The words take their own width, so that the clock and they stand together in the middle.
    UiRect& countdown = AddBox(page, "Countdown", At::Bottom(1200, kCountdownHeight, 0, kMargin));
    countdown.Owner().Add<RowLayout>(LineSettings{.spacing = 16, .width = ChildSize::Preferred});
    // The row above asks its children for their preferred width, so the clock is given one of 68
    // here.
    AddIcon(countdown, "Clock", At::Size(kClockSide, kClockSide), "clock")
        .Owner()
        .Add<LayoutElement>()
        .SetPreferredSize(Vec2(kClockSide));
    window.TxtCountTime = AddText(countdown, "Time", At::Size(1100, kCountdownHeight), kLabel.Left().In(kPale));

    // Over everything: the blocker that any tap closes the bubble through, and the bubble.
    CustomButton& blocker = AddHitArea(window, "GiftRewardBlocker", At::Fill());
    window.BtnCloseAgendaGiftRewardView = blocker;
    // It sits on the button's own object, so switching off the group's object, as Hide does, takes
    // the tap area away too.
    window.BtnCloseAgendaGiftRewardViewCanvasGroup = blocker.Owner().Add<CanvasGroup>();
    // With the pivot at the top, the position that ShowBubble sets is that of the upper edge, and
    // the rest hangs below it.
    window._agendaGiftReward = AgendaGiftRewardView::Create(
        window, "GiftReward", At::Centre(kBubbleSize.x, kBubbleSize.y).Pivoted(Anchor::kTop));
}

}  // namespace Quarn::UI
