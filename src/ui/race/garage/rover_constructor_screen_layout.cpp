#include <algorithm>

#include "core/texts/translate.h"
#include "flow/tutorial/tutorial_pointers_controller.h"
#include "flow/tutorial/tutorial_target.h"
#include "rover/garage/rover_constructor.h"
#include "ui/kit/kit.h"
#include "ui/layout/canvas_scaler_overrider.h"
#include "ui/lists/strong_scroll_rect.h"
#include "ui/motion/upgrade_arrow_animation_ui.h"
#include "ui/race/garage/grid_part_mover_ui.h"
#include "ui/race/garage/main_menu_planet_select_ui.h"
#include "ui/race/garage/parts_category_select_ui.h"
#include "ui/race/garage/rover_constructor_screen.h"
#include "ui/race/garage/task_list_container_ui.h"
#include "ui/tips/ui_tip_anchor_component.h"
#include "ui/widgets/notification_mark.h"

namespace Quarn::UI {

using namespace Engine;
using namespace Kit;

namespace {

constexpr float kMargin = 36;
constexpr float kCell = 120;
/// Midway between the parts list and the cargo.
constexpr Vec2 kGridCentre{100, 10};
/// How far the start's gantry reaches above the grid's top, and its deck below the grid's bottom, in grid heights.
constexpr float kGantryAbove = 0.223f;
constexpr float kDeckBelow = 0.105f;
/// How far the gantry's towers reach beyond the grid's sides, in grid widths.
constexpr float kGantryBeside = 0.175f;
/// The least room between a tower and the cargo list or the hint button beside it.
constexpr float kGantryGap = 8;
constexpr float kCargoWidth = 256;
constexpr float kPartsPanelWidth = 478;
constexpr float kBarHeight = 144;
constexpr float kTileSide = 164;
/// The menu's tiles are this far apart, which leaves room for the shop's timer under its tile.
constexpr float kTileGap = 48;
/// The shop's timer hangs under its tile, overlapping its foot below the word, since beside it the gantry stands on a
/// narrow screen.
constexpr float kTimerOverlap = 12;
/// The hint button stands this high, above the deck of the garage's platform on a narrow screen too.
constexpr float kHintHeight = 370;

/// A button of the menu: a plate with a large picture and a word under it.
AnimatedButtonWithGrayscale& AddTile(Under parent, std::string name, const At& at, const std::string& icon,
                                     const Words& words) {
    Image& plate = AddPlate(parent, std::move(name), at.Pivoted());
    AddIcon(plate, "Icon", At::Top(112, 112, 0, -8), icon);
    AddText(plate, "Label", At::AlongBottom(40, 14, 10), kSmall, words);
    return MakeButton(plate);
}

/// A tip that stays until the screen takes it away, and lets touches through.
UITipAnchorComponent& AddStandingTip(Under button, TipAnchor side, InGameText body) {
    UITipAnchorComponent& tip = AddTip(button, side);
    tip.Options = {.TipAnchor = side};
    tip.Body = body;
    return tip;
}

}  // namespace

void RoverConstructorScreen::Build(RoverConstructorScreen& screen) {
    screen.BuildGrid();
    UiRect& controls = AddBox(screen, "Controls", At::Fill());
    screen.BuildMainState(AddBox(controls, "Main", At::Fill()));
    screen.BuildPartsState(AddBox(controls, "PartsView", At::Fill()));
    // The controls only fade: tips and the tutorial take their places from them at once.
    AddWindowAnimation(screen, AddBox(screen, "Still", At::Fill()));

    Image& cargo =
        AddImage(controls, "Cargo", At::TopRight(kCargoWidth, 0, -kMargin, -kTopPanelHeight - 40), "panel_plain");
    cargo.SetHitTarget(true);
    screen._uiContainerTasks = TaskListContainerUI::Add(cargo.Box());

    PushButton& play =
        AddButton(controls, "Play", At::BottomRight(420, kBarHeight, -kMargin, kMargin), Hue::Go, {}, "play");
    screen._uiButtonPlay = play;
    screen._playBubbleTip = AddStandingTip(play, TipAnchor::DownRight, InGameText::BUBBLE_START_RACE);
    screen._uiTooltipHelper = AddBox(controls, "TooltipPlace", At::Bottom(0, 0, kGridCentre.x, 640)).Owner();
    screen.CustomADSeat = AddBox(screen, "AdvertSeat", At::BottomRight(200, 200, -kMargin, 2 * kMargin + kBarHeight));
    screen._uiHandController = AddBox(screen, "Hand", At::Fill()).Owner().Add<Tutorial::TutorialPointersController>();
}

void RoverConstructorScreen::BuildGrid() {
    const Vec2 size = Vec2(RoverConstructor::kColumns, RoverConstructor::kRows) * kCell;
    _gridCanvasScalerOverrider = AddBox(*this, "GridArea", At::Centre(0, 0)).Owner().Add<CanvasScalerOverrider>();
    _uiImageGrid =
        AddBox(_gridCanvasScalerOverrider, "GridPlace", At::Centre(size.x, size.y, kGridCentre.x, kGridCentre.y));
    _gridTouchArea = AddBox(*this, "Grid", At::Centre(size.x, size.y));
    _gridTouchArea->Owner().Add<Graphic>();
    _gridTouchArea->Owner().Add<GridPartMoverUI>();
}

// On a screen as wide as 16:9 or wider, the grid takes the canvas's whole height, and the gantry's beam and lamps would
// stand under the counters of the top panel; on a narrower screen, such as 4:3, the grid takes its whole width, and the
// right tower would stand under the cargo list and the hint button. There the grid shrinks about the foot of the deck,
// which stays where it was, until the gantry clears the panel above it and the controls beside it.
void RoverConstructorScreen::FitGridClearOfControls() {
    const Vec2 size = Vec2(RoverConstructor::kColumns, RoverConstructor::kRows) * kCell;
    const float scale = _gridCanvasScalerOverrider->ScaleFactor();
    const float half = size.y / 2;
    const float foot = kGridCentre.y - half - kDeckBelow * size.y;
    const float ceiling = (RectOf(*this).Height() / 2 - kTopPanelHeight) / scale;
    const float underPanel = (ceiling - foot) / (size.y * (1 + kGantryAbove + kDeckBelow));
    // The cargo list and the hint button stand in one column at the right, the list the wider of the two.
    const float column = RectOf(*this).Width() / 2 - kMargin - std::max(kCargoWidth, kTileSide) - kGantryGap;
    const float besideControls = (column / scale - kGridCentre.x) / (size.x * (0.5f + kGantryBeside));
    const float fit = std::clamp(std::min(underPanel, besideControls), 0.5f, 1.0f);
    _uiImageGrid->SetSizeDelta(size * fit);
    _uiImageGrid->SetAnchoredPosition({kGridCentre.x, foot + fit * (half + kDeckBelow * size.y)});
}

void RoverConstructorScreen::BuildMainState(UiRect& root) {
    _mainStateParent = root.Owner();

    UiRect& menu =
        AddColumn(root, "Menu", At::TopLeft(kTileSide, 0, kMargin, -kTopPanelHeight - 40), kTileGap, Anchor::kTop);
    menu.Owner().Add<ContentFitter>(ContentFitter::Fit::Height);
    const At tile = At::Size(kTileSide, kTileSide);
    _mainToShopButton = AddTile(menu, "ShopButton", tile, "shop", InGameText::WINDOW_SHOP_HEADER);
    _agendasButton = AddTile(menu, "AgendasButton", tile, "agenda", InGameText::AGENDA);
    _uiButtonWheel = AddTile(menu, "WheelButton", tile, "prize_wheel", InGameText::XMAS_ROULETTE);
    _uiButtonMoreGame = AddTile(menu, "MoreGamesButton", tile, "more_games", {});
    _shopNotificationMark = AddBadge(_mainToShopButton);
    // The week's tasks still to do are counted on brass: the red of a claim is kept for the flag that says a task or
    // a gift is waiting, so that the count does not read as rewards to take.
    _agendaNoticationMark = AddBadge(_agendasButton, 0, 0, "badge_level");
    _shopBubbleTip = AddTip(_mainToShopButton, TipAnchor::Left);
    TxtShopTimer = AddPill(_mainToShopButton, "OfferTimer", At::Top(210, 52, 0, kTimerOverlap - kTileSide), "clock");
    ShopTimerTips = TxtShopTimer->Owner().Parent()->Add<CanvasGroup>();

    _uiButtonHint = AddTile(root, "HintButton", At::BottomRight(kTileSide, kTileSide, -kMargin, kHintHeight), "hint",
                            InGameText::HINT);
    _hintsNotificationMark = AddBadge(_uiButtonHint);

    PushButton& parts = AddButton(root, "PartsButton", At::BottomLeft(420, kBarHeight, kMargin, kMargin), Hue::Brass,
                                  InGameText::PARTS, "parts");
    parts.Owner().Add<Tutorial::TutorialTarget>(Tutorial::TutorialTarget::PartsButton);
    _partsButton = parts;
    _partsBubbleTip = AddStandingTip(parts, TipAnchor::DownLeft, InGameText::BUBBLE_NEW_PARTS);
    _partsNotificationMark = AddBadge(parts.Background());
    _partsNotificationMark->Tip = _partsBubbleTip;
    Image& arrow = AddIcon(parts.Background(), "Upgrade", At::TopLeft(76, 76, -14, 26), "upgrade");
    _partsUpgradeAvailable = arrow.Owner().Add<UpgradeArrowAnimationUI>(arrow.Box());

    BuildMissionStrip(root);
}

void RoverConstructorScreen::BuildMissionStrip(UiRect& root) {
    Image& strip = AddPlate(root, "MissionsButton", At::Bottom(820, kBarHeight, 0, kMargin).Pivoted());
    _uiButtonPlanetSelect = MakeButton(strip);
    _planetBiomeIcon = AddIcon(strip, "Biome", At::Left(112, 112, 20, 3));
    _planetNameText = AddText(strip, "Planet", At::Left(320, 42, 148, 32), kSmall.Sized(32).Left().In(kBrass));
    Text& mission = AddText(strip, "Mission", At::Left(320, 60, 148, -16), kHeading.Left());
    Stars& stars = AddStars(strip, "Stars", At::Right(204, 64, -144, 3));
    AddIcon(strip, "Map", At::Right(100, 100, -26, 3), "map");
    _mainToPlanetSelect = strip.Owner().Add<MainMenuPlanetSelectUI>(mission, stars);
    _missionsNotificationMark = AddBadge(strip);
}

void RoverConstructorScreen::BuildPartsState(UiRect& root) {
    _partsStateParent = root.Owner();
    _partsStateParent->SetActive(false);

    Image& panel = AddImage(root, "PartsPanel", At::AlongLeft(kPartsPanelWidth), "side_bar");
    panel.SetHitTarget(true);
    _partsScroll = StrongScrollRect::Create(AddBox(panel, "List", At::Fill(0, 0, 18, kTopPanelHeight)), kVertical);
    _partsScroll->Content()->Owner().Add<ColumnLayout>(LineSettings{.spacing = 10,
                                                                    .padding = {14, 20, 12, 22},
                                                                    .alignment = Anchor::kTop,
                                                                    .width = ChildSize::Fill,
                                                                    .height = ChildSize::Preferred});
    const auto tab = [&](const char* name, InGameText title, const char* icon) -> PartsCategorySelectUI& {
        return PartsCategorySelectUI::Add(*_partsScroll, panel.Box(), name, title, icon);
    };
    _uiContainerPartsCategoryButtons = {tab("Cockpits", InGameText::UI_COCKPITS, "category_cockpit"),
                                        tab("Wheels", InGameText::UI_WHEELS, "category_wheel"),
                                        tab("Batteries", InGameText::UI_BATTERY, "category_battery"),
                                        tab("Utilities", InGameText::UI_UTILITY, "category_engine"),
                                        tab("Frames", InGameText::UI_FRAMES, "category_frame")};

    _uiButtonRoverDelete =
        AddIconButton(root, "DeleteRover", At::BottomLeft(kBarHeight, kBarHeight, kPartsPanelWidth + kMargin, kMargin),
                      Hue::Stop, "trash");
}

}  // namespace Quarn::UI
