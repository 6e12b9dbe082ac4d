#include "engine/ui/canvas.h"
#include "engine/ui/layout_groups.h"
#include "ui/kit/kit.h"
#include "ui/lists/strong_scroll_rect.h"
#include "ui/menus/missions/missions_window.h"
#include "ui/menus/missions/planet_bookmark_ui.h"
#include "ui/menus/missions/planet_mission_ui.h"
#include "ui/menus/star_road/planet_title_ui.h"
#include "ui/motion/animation_item_list_appear.h"

namespace Quarn::UI {

using namespace Engine;
using namespace Kit;

namespace {

constexpr float kMargin = 36;
constexpr float kTabsWidth = 520;
constexpr Vec2 kTabSize{472, 150};
constexpr Vec2 kRowSize{620, 150};
constexpr float kTitleHeight = 200;
constexpr float kStarSide = 52;
/// How far a badge's flag reaches right of the point that `AddBadge` is given, and how far its top stands above it.
constexpr float kFlagReach = 20;
constexpr float kFlagRise = 12;
/// Between a mission's flag and its plate's upper edge.
constexpr float kFlagInset = 8;
/// Between a mission's flag and its Play button.
constexpr float kFlagGap = 12;
/// A badge's corner box stands this far in from the point that `AddBadge` is given; it scales about the box's middle.
constexpr float kBadgeMiddle = 14;
/// A planet's flag is shrunk to fit between the longest planet name and the plate's right edge.
constexpr float kPlanetFlagScale = 0.85f;
/// How far a planet's in-progress mark sits below the middle of its plate, to leave the flag above it room.
constexpr float kPlanetMarkDrop = 20;
/// How far below its plate a locked row's words start: half their line and their rise, so that at the top of the rise
/// they meet the plate's lower edge. Any higher, the line, wider than its row, lay over the Play button beside it.
constexpr float kTipDrop = 30 + 18;

/// The box that a list places, and inside it the body that appears; returns the body.
UiRect& AddListItem(Object& root, Ref<AnimationItemListAppear>& animation) {
    UiRect& body = AddBox(root, "Body", At::Fill());
    animation = body.Owner().Add<AnimationItemListAppear>(body.Owner().Add<CanvasGroup>());
    return body;
}

}  // namespace

PlanetBookmarkUI& PlanetBookmarkUI::Create(Under parent, std::string name, Vec2 size) {
    Object& root = AddBox(parent, std::move(name), At::Size(size.x, size.y)).Owner();
    root.SetActive(false);
    auto& tab = root.Add<PlanetBookmarkUI>();
    UiRect& body = AddListItem(root, tab._animation);
    Image& plate = AddPlate(body, "Plate", At::Fill());
    tab._background = plate;
    tab._normalBackground = Sprite::Find("ui/kit/row");
    tab._selectedBackground = Sprite::Find("ui/kit/row_active");
    tab._button = MakeButton(plate);
    tab._outline = AddImage(plate, "Outline", At::Fill(6), "rounded_outline");
    tab._normalOutline = kMuted.WithAlpha(0.5f);
    tab._selectedOutline = kBrass;
    tab._normalName = kPale;
    tab._selectedName = kWhite;

    const float side = size.y - 44;
    tab._biome = AddIcon(plate, "Biome", At::Left(side, side, 22, 0));
    // On the biome's upper right, short of the name by a clear gap.
    tab._checkMark = AddIcon(plate, "Check", At::TopLeft(52, 52, side - 30, -10), "check").Owner();
    const float words = size.x - side - 150;
    tab._planetName = AddText(plate, "Name", At::TopLeft(words, 56, side + 40, -18), kLabel.Left());
    UiRect& progress = AddBox(plate, "Progress", At::BottomLeft(words, 72, side + 40, 12));
    tab._starCount = AddPill(progress, "Stars", At::Left(200, 72), "star");

    tab._lockedState = AddIcon(plate, "Locked", At::Right(72, 72, -24, 0), "lock").Owner();
    tab._inProgressState = AddIcon(plate, "InProgress", At::Right(72, 72, -24, -kPlanetMarkDrop), "flag").Owner();
    tab._completeState = AddIcon(plate, "Complete", At::Right(72, 72, -24, 0), "trophy").Owner();
    // The flag of a planet with a new mission hangs inside the plate's upper right corner, over its in-progress mark:
    // on the corner it stood out past the plate.
    const float flagMiddle = kBadgeMiddle - kFlagInset;
    tab._missionNotificationMark = AddBadge(plate, flagMiddle - (kFlagReach + kBadgeMiddle) * kPlanetFlagScale,
                                            flagMiddle - (kFlagRise + kBadgeMiddle) * kPlanetFlagScale);
    tab._missionNotificationMark->Owner().SetLocalScale(Vec3(kPlanetFlagScale));
    return tab;
}

PlanetMissionUI& PlanetMissionUI::Create(Under parent, std::string name, Vec2 size) {
    Object& root = AddBox(parent, std::move(name), At::Size(size.x, size.y)).Owner();
    root.SetActive(false);
    auto& row = root.Add<PlanetMissionUI>();
    UiRect& body = AddListItem(root, row._animation);
    Image& plate = AddPlate(body, "Plate", At::Fill());

    const float disc = size.y - 36;
    row._topBackground = AddImage(plate, "Top", At::Left(disc, disc, 18, 0), "rounded");
    row._missionNumber = AddText(row._topBackground, "Number", At::Fill(12), kTitle);
    const float words = size.x - disc - 200;
    row._difficulty = AddText(plate, "Difficulty", At::TopLeft(words, 52, disc + 40, -16), kLabel.Left());
    UiRect& stars = AddRow(plate, "Stars", At::BottomLeft(3 * kStarSide + 16, kStarSide, disc + 40, 18), 8);
    row._starSprite = Sprite::Find("ui/icons/star");
    row._emptyStarSprite = Sprite::Find("ui/icons/star_empty");
    for (int i = 1; i <= 3; ++i) {
        row._stars.push_back(AddIcon(stars, "Star" + std::to_string(i), At::Size(kStarSide, kStarSide), "star_empty"));
    }

    row._lockedOverlay = AddImage(plate, "LockedOverlay", At::Fill(6), "rounded", kInk.WithAlpha(0.55f)).Owner();
    AddIcon(row._lockedOverlay, "Lock", At::Left(disc * 0.7f, disc * 0.7f, 18 + disc * 0.15f, 0), "lock");
    row._lockedText =
        AddText(plate, "Locked", At::Left(words, 60, disc + 40, 0), kLabel.Left().In(kMuted), InGameText::LOCKED);
    row._lightBorder = AddImage(plate, "Current", At::Fill(2), "rounded_outline", kTeal);

    const float go = size.y - 54;
    PushButton& button = AddRoundButton(plate, "Go", At::Right(go, go, -22, -10), Hue::Go, "play");
    row._goButton = button;
    // The words of a locked row rise to its lower edge, over the locked rows that follow it: from its upper edge they
    // lay over the flag of the new mission before it.
    row._tooltipAnchor = AddBox(plate, "TipAnchor", At::Bottom(0, 0, 0, -kTipDrop));
    // The new mission's flag hangs inside the plate's upper edge, left of the Play button: straddling the edge it
    // stood out past the plate.
    row._notificationMark = AddBadge(plate, -(go + 22 + kFlagGap + kFlagReach), -(kFlagInset + kFlagRise));
    return row;
}

void MissionsWindow::Build(MissionsWindow& window) {
    UiRect& page = AddPage(window);
    window.HideViewBelow = true;

    Image& tabs = AddInset(page, "Planets", At::AlongLeft(kTabsWidth, kMargin, kMargin));
    window._planetsScroll = StrongScrollRect::Create(AddBox(tabs, "List", At::Fill(10)), kVertical);
    window._planetsScroll->horizontal = false;
    window._planetsScroll->Content()->Owner().Add<ColumnLayout>(
        LineSettings{.spacing = 16, .padding = {0, 16, 0, 16}, .alignment = Anchor::kTop});
    PlanetBookmarkUI::Create(*window._planetsScroll->Content(), "Planet", kTabSize);

    UiRect& planet = AddBox(page, "Planet", At::Fill(kTabsWidth + 2 * kMargin, kMargin, kMargin, 24));
    window._planetTitle = PlanetTitleUI::Create(planet, "Title", At::Top(940, kTitleHeight), false);

    Image& list = AddInset(planet, "Missions", At::Fill(0, 0, 0, kTitleHeight + 24));
    window._missionsScroll = StrongScrollRect::Create(AddBox(list, "List", At::Fill(10)), kVertical);
    window._missionsScroll->horizontal = false;
    UiRect& content = *window._missionsScroll->Content();
    content.Owner().Add<GridLayout>(
        GridSettings{.cellSize = kRowSize, .spacing = {28, 22}, .padding = {0, 20, 0, 20}, .alignment = Anchor::kTop});
    window._missionListContent = content;
    PlanetMissionUI::Create(content, "Mission", kRowSize);

    window._locationNotAvailableText =
        AddText(list, "NotAvailable", At::Fill(80, 80, 80, 80), kBody.Sized(52).In(kPale));
}

}  // namespace Quarn::UI
