#include <utility>

#include "core/texts/translate.h"
#include "engine/input/key.h"
#include "engine/ui/canvas.h"
#include "engine/ui/key_binding.h"
#include "flow/tutorial/tutorial_target.h"
#include "rover/parts/battery_view.h"
#include "ui/kit/kit.h"
#include "ui/menus/agendas/race_agenda_views.h"
#include "ui/race/race/distance_pointer_ui.h"
#include "ui/race/race/progress_view_ui.h"
#include "ui/race/race/race_screen.h"
#include "ui/race/race/race_screen_animation.h"
#include "ui/race/race/rover_control_button.h"
#include "ui/race/race/rpe_health_ui.h"
#include "ui/race/race/speedometer_ui.h"
#include "ui/race/race/touch_input.h"
#include "ui/race/race/ui_race_tooltip.h"
#include "ui/race/windows/restart_proposal_ui.h"
#include "ui/widgets/custom_slider_ui.h"
#include "ui/widgets/non_drawing_graphic_ui.h"
#include "world/camera/camera_manager.h"

namespace Quarn::UI {

using namespace Engine;
using namespace Kit;

namespace {

constexpr float kMargin = 36;
/// Tucked into the corner, so that the top panel's shifted counters end short of it.
constexpr float kPause = 108;
constexpr float kPauseMargin = 18;
constexpr Vec2 kPedal{300, 232};
constexpr Vec2 kBoost{206, 184};
constexpr float kSmallPedal = 176;
constexpr float kGap = 24;
constexpr int kBatteryCells = 8;
constexpr float kDial = 220;
/// The band of the bottom controls that makes way for the repair points.
constexpr float kBottomBand = 260;
constexpr Vec2 kAgendas{560, 300};
/// The tasks stand right of the cargo panel.
constexpr float kAgendasLeft = kMargin + 340;
/// The checkpoint's banner unrolls in the band between the tasks and the right edge, so that it never covers them.
constexpr float kBannerLeft = kAgendasLeft + kAgendas.x + kGap;
constexpr Vec2 kBanner{700, 128};
constexpr float kBannerDrop = 250;
/// Round, and as tall as the bar's ends need to carry the flag.
constexpr float kFinishPlate = 88;

struct Pedal {
    RoverControlButton& button;
    /// What pulses while the game waits for the player.
    Object& pulse;
};

/// A pedal that is held: the picture dips under the finger, and the keys act as fingers on it.
Pedal AddPedal(Under parent, std::string name, const At& at, const std::string& plate, const std::string& glyph,
               const Words& key, KeyBinding binding) {
    UiRect& area = AddBox(parent, std::move(name), at);
    area.Owner().Add<NonDrawingGraphicUI>();
    UiRect& pulse = AddBox(area, "Pulse", At::Fill());
    Image& face = AddImage(pulse, "Face", At::Fill(), plate);
    face.Box().SetPivot({0.5f, 0});
    At::Fill().ApplyTo(face.Box());
    const float side = std::min(area.Width(), area.Height()) * 0.62f;
    AddIcon(face, "Glyph", At::Centre(side, side, 0, -area.Height() * 0.05f), glyph);
    AddText(face, "Key", At::TopRight(120, 36, -16, -10), kSmall.Sized(24).Right().In(kPale), key);
    auto& button = area.Owner().Add<RoverControlButton>(face);
    area.Owner().Add<KeyBinding>(std::move(binding));
    return {button, pulse.Owner()};
}

SpeedometerUI& AddSpeedometer(Under parent, const At& at) {
    Image& dial = AddImage(parent, "Speedometer", at, "ui/race/speed_dial");
    Image& arc = AddImage(dial, "Acceleration", At::Fill(), "ui/race/speed_arc");
    arc.SetFill(FillMethod::Clockwise, 270);
    const float needle = kDial * 0.46f;
    const At needlePlace = At::Centre(needle, needle / 3, -needle / 4, 0).Pivoted({0.75f, 0.5f});
    Image& shadow = AddImage(dial, "ArrowShadow", needlePlace, "ui/race/speed_needle", kInk.WithAlpha(0.35f));
    shadow.Owner().SetLocalPosition(Vec2(4, -4) + Vec2(shadow.Owner().LocalPosition()));
    Image& arrow = AddImage(dial, "Arrow", needlePlace, "ui/race/speed_needle");
    return dial.Owner().Add<SpeedometerUI>(arrow.Owner(), shadow.Owner(), arc);
}

BatteryViewUI& AddBattery(Under parent, const At& at) {
    Image& plate = AddImage(parent, "Battery", at, "ui/race/battery_plate");
    Image& warning = AddIcon(plate, "Warning", At::Left(64, 64, 24, 0), "warning");
    Image& bolt = AddIcon(plate, "Energy", At::Left(64, 64, 24, 0), "energy");
    // Each cell takes its share of the charge from its place in its row, so the empty slots lie in a row of their own.
    const At row = At::Fill(104, 20, 150, 20);
    UiRect& slots = AddRow(plate, "Slots", row, 8, Anchor::kLeft);
    UiRect& cells = AddRow(plate, "Cells", row, 8, Anchor::kLeft);
    for (int i = 0; i < kBatteryCells; ++i) {
        AddImage(slots, "Slot", At::Size(30, 54), "ui/race/battery_slot");
        AddImage(cells, "Cell", At::Size(30, 54), "ui/race/battery_cell").Owner().Add<PingPongAnimation>();
    }
    warning.Owner().SetActive(false);
    return plate.Owner().Add<BatteryViewUI>(std::vector<Ref<Graphic>>{plate, bolt}, warning, kStop);
}

ProgressViewUI& AddProgress(Under parent, const At& at) {
    UiRect& box = AddBox(parent, "Progress", at);
    Bar& bar = AddBar(box, "Track", At::Top(box.Width() - 90, 36, -45, -20), Hue::Brass);
    AddIcon(bar.FillImage(), "Rover", At::Right(64, 54, 30, 0), "ui/race/progress_rover");
    // The flag stands on a plate of its own at the bar's end: over the world alone it seemed to stand on whatever lay
    // behind it, such as the top of the start gantry on a 4:3 screen.
    Image& plate = AddImage(box, "FinishPlate", At::TopRight(kFinishPlate, kFinishPlate, 0, 6), "ui/race/finish_plate");
    AddIcon(plate, "Flag", At::Centre(46, 50, 3, 1), "ui/race/finish_flag");
    Text& mileage = AddText(box, "Mileage", At::Top(300, 48, 0, -62), kLabel.Sized(38));
    Text& mission = AddText(box, "Mission", At::TopRight(300, 40, -90, -64), kSmall.Right().In(kBrass));
    return box.Owner().Add<ProgressViewUI>(bar, mileage, mission);
}

DistancePointerUI& AddPointer(Under parent, std::string name, UiRect& zone, const std::string& icon, float x) {
    UiRect& holder = AddBox(parent, std::move(name), At::Fill());
    UiRect& arrow = AddBox(holder, "Arrow", At::Right(224, 96, -x, 0));
    AddImage(arrow, "Plate", At::Fill(), "ui/race/pointer");
    AddIcon(arrow, "Icon", At::Left(64, 64, 22, 0), icon);
    Text& distance = AddText(arrow, "Distance", At::Fill(92, 8, 40, 8), kSmall.Sized(32).Left());
    auto& group = arrow.Owner().Add<CanvasGroup>();
    group.SetBlocksPointers(false);
    return holder.Owner().Add<DistancePointerUI>(zone, distance, group);
}

CargoInfoUI& AddCargoPanel(Under parent, const At& at) {
    UiRect& column = AddColumn(parent, "Cargo", at, 10, Anchor::kTopLeft);
    UiRect& row = AddBox(column, "Package", At::Size(300, 60));
    AddIcon(row, "Icon", At::Left(56, 56), "cargo");
    CustomSliderUI& bar = AddFillBar(row, "Health", At::Left(150, 30, 64, 0), Hue::Go);
    Text& number = AddText(row, "Number", At::Left(80, 48, 222, 0), kSmall.Left());
    RPEHealthUI& health = row.Owner().Add<RPEHealthUI>(number, bar);
    health._maxValueAsText = true;
    health._normalTextColor = kWhite;
    health._normalBarColor = kWhite;
    row.Owner().SetActive(false);
    Text& seconds = AddPill(column, "BombTimer", At::Size(220, 72), "bomb");
    Object& bomb = *seconds.Owner().Parent();
    bomb.SetActive(false);
    return column.Owner().Add<CargoInfoUI>(health, bomb);
}

}  // namespace

void RaceScreen::Build(RaceScreen& screen) {
    UiRect& controls = AddBox(screen, "Controls", At::Fill());

    // Top: the distance to the finish, and the pause.
    ProgressViewUI& progress = AddProgress(controls, At::Top(900, 140, 0, -30));
    screen._uiButtonPause = AddIconButton(controls, "Pause", At::TopRight(kPause, kPause, -kPauseMargin, -kPauseMargin),
                                          Hue::Teal, "pause");
    screen.CustomAdSeat = AddBox(controls, "AdvertSeat", At::TopRight(200, 200, -kMargin, -kMargin - 170));
    Object& cargo = AddCargoPanel(controls, At::TopLeft(320, 420, kMargin, -kTopPanelHeight - 24)).Owner();
    cargo.Add<Tutorial::TutorialTarget>(Tutorial::TutorialTarget::CargoInfo);
    // The week's tasks of this mission, beside the cargo and clear of the progress bar.
    RaceAgendaViews::Create(controls, At::TopLeft(kAgendas.x, kAgendas.y, kAgendasLeft, -kTopPanelHeight - 70));

    // Bottom: the pedals stay, the rest makes way for the repair points while the rover is mended.
    Pedal brake = AddPedal(controls, "Brake", At::BottomLeft(kPedal.x, kPedal.y, kMargin, kMargin),
                           "ui/race/pedal_brake", "ui/race/glyph_brake", "A", KeyBinding(Key::Left, Key::A));
    Pedal throttle = AddPedal(controls, "Throttle", At::BottomRight(kPedal.x, kPedal.y, -kMargin, kMargin),
                              "ui/race/pedal_throttle", "ui/race/glyph_throttle", "D", KeyBinding(Key::Right, Key::D));

    UiRect& band = AddBox(controls, "Dashboard", At::AlongBottom(kBottomBand));
    screen._hideOnRepairKitGroup = band;
    Pedal boost = AddPedal(band, "Boost", At::BottomRight(kBoost.x, kBoost.y, -kMargin - kPedal.x - kGap, kMargin),
                           "ui/race/pedal_boost", "ui/race/glyph_boost", CodeText{"空格"}, KeyBinding(Key::Space));
    screen._uiButtonBoost = boost.button;
    // The first race's lesson points at these.
    throttle.button.Owner().Add<Tutorial::TutorialTarget>(Tutorial::TutorialTarget::Throttle);
    brake.button.Owner().Add<Tutorial::TutorialTarget>(Tutorial::TutorialTarget::Brake);
    boost.button.Owner().Add<Tutorial::TutorialTarget>(Tutorial::TutorialTarget::Boost);

    // The glyph and the burn bar lie over both looks, so that either look can be switched off on its own.
    UiRect& nitro =
        AddBox(band, "Nitro",
               At::BottomRight(kSmallPedal, kSmallPedal, -kMargin - kPedal.x - kGap, kMargin + kBoost.y + kGap));
    Image& nitroReady = AddImage(nitro, "Ready", At::Fill(), "ui/race/pedal_nitro");
    Image& nitroBurning = AddImage(nitro, "Burning", At::Fill(), "ui/race/pedal_nitro_pressed");
    AddIcon(nitro, "Glyph", At::Centre(100, 100), "ui/race/glyph_nitro");
    screen._uiButtonNitroFilledImage = AddImage(nitro, "Burn", At::AlongBottom(18, 14, 24), "ui/race/progress_fill");
    screen._uiButtonNitroFilledImage->SetFill(FillMethod::LeftToRight);
    nitroReady.SetHitTarget(true);
    nitroBurning.SetHitTarget(true);
    screen._uiButtonNitro = nitro.Owner().Add<RoverControlBoostButton>(nitroReady, nitroBurning);

    UiRect& kit =
        AddBox(band, "RepairKit", At::BottomLeft(kSmallPedal, kSmallPedal, kMargin + kPedal.x + kGap, kMargin));
    screen._repairKitContainer = kit.Owner();
    Image& face = AddImage(kit, "Use", At::Fill(), "ui/race/pedal_repair");
    AddIcon(face, "Glyph", At::Centre(92, 92, 0, 16), "wrench");
    screen._repairKitPower.push_back(AddText(face, "Power", At::AlongBottom(44, 0, 16), kSmall.Sized(34)));
    screen._repairKitButton = MakeButton(face);

    UiRect& dashboard = AddBox(band, "Gauges", At::Bottom(640, kDial, 0, 14));
    AddBattery(dashboard, At::Left(470, 108, 0, -20))
        .Owner()
        .Add<Tutorial::TutorialTarget>(Tutorial::TutorialTarget::Battery);
    screen._speedometer = AddSpeedometer(dashboard, At::Right(kDial, kDial));
    screen._speedometer->Owner().Add<Tutorial::TutorialTarget>(Tutorial::TutorialTarget::Speedometer);
    // A jolt of the pilot shakes what the player reads, never what the player presses: a pedal or the pause that
    // slid from under the finger would let go of it, or be missed.
    screen._transformsToShape = {progress.Owner(), cargo, dashboard.Owner()};

    UiRect& repairBand = AddBox(controls, "RepairPoints", At::AlongBottom(180));
    screen._showOnRepairKitGroup = repairBand;
    Image& points = AddPlate(repairBand, "Plate", At::Bottom(560, 120, 0, kMargin));
    AddIcon(points, "Icon", At::Left(80, 80, 20, 0), "wrench");
    screen._repairKitSlider = AddFillBar(points, "Points", At::Left(300, 40, 116, 0), Hue::Teal);
    screen._repairKitPower.push_back(AddText(points, "Power", At::Right(110, 60, -18, 0), kLabel));
    repairBand.SetAnchoredPosition({0, -repairBand.Height()});

    // The pointers to what lies ahead, along the right edge.
    UiRect& zone = AddBox(controls, "PointerZone", At::Right(240, 560, -kMargin, 40));
    screen._finishDistancePointer = AddPointer(controls, "FinishPointer", zone, "flag", kMargin);
    screen._refuelDistancePointer = AddPointer(controls, "RefuelPointer", zone, "energy", kMargin);
    screen._checkpointDistancePointer = AddPointer(controls, "CheckpointPointer", zone, "checkpoint", kMargin);
    screen._finishDistancePointer->showNearStart = true;
    // All three share the right edge; when their targets stand at one height they stack instead of covering each other.
    screen._refuelDistancePointer->GivesWayTo = {screen._finishDistancePointer};
    screen._checkpointDistancePointer->GivesWayTo = {screen._finishDistancePointer, screen._refuelDistancePointer};

    // The ways out when the rover can go no further: one at a time, in the same place above the dashboard.
    const At proposal = At::Bottom(560, 132, 0, kBottomBand + 30);
    screen._uiViewRestartProposal = RestartProposalUI::Create(screen, "RestartProposal", proposal);
    screen._uiViewfuelEmptyProposal = RestartProposalUI::Create(screen, "FuelEmptyProposal", proposal);

    const At lane{
        {0, 1}, {1, 1}, {0.5f, 1}, {(kBannerLeft - kMargin) / 2, -kBannerDrop}, {-kBannerLeft - kMargin, kBanner.y}};
    UiRect& banner = AddBox(AddBox(screen, "BannerLane", lane), "CheckpointTooltip", At::Centre(kBanner.x, kBanner.y));
    Image& ribbon = AddImage(banner, "Background", At::Fill(), "ui/race/banner");
    Text& header = AddText(banner, "Header", At::Fill(80, 10, 80, 10), kHeading.In(kBrass));
    screen._uiTooltipCheckpoint = banner.Owner().Add<UiRaceTooltip>(ribbon, header);
    banner.Owner().SetActive(false);

    Image& flash = AddImage(screen, "ExplosionFlash", At::Fill(), "", kWhite);
    flash.SetHitTarget(false);
    flash.Owner().SetActive(false);
    screen._explosionFlashOverlay = flash;

    screen.Owner().Add<TouchInput>(throttle.button, brake.button, boost.button);
    auto& animation = screen.Owner().Add<RaceScreenAnimation>(throttle.pulse, brake.pulse, boost.pulse);
    animation.ContainerToAnimate = controls;
    animation.WindowCanvas = screen.Owner().GetOrAdd<CanvasGroup>();
    screen._animation = animation;
    screen.SetUiAnimation(&animation);
}

}  // namespace Quarn::UI
