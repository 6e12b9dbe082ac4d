#include "engine/base/format.h"
#include "ui/fx/ui_rays_shader_component.h"
#include "ui/kit/kit.h"
#include "ui/race/windows/race_stats_transitions.h"
#include "ui/race/windows/race_stats_window.h"
#include "ui/top_panel/reward_container.h"

namespace Quarn::UI {

using namespace Engine;
using namespace Kit;

namespace {

constexpr float kWidth = 1660;
constexpr float kHeight = 1000;
/// The band of the outcome, along the top of the body.
constexpr float kOutcomeHeight = 190;
constexpr float kStarSide = 150;
constexpr float kButtonHeight = 120;
constexpr float kInfoWidth = 640;

/// A button of the row along the bottom; the row places it.
PushButton& AddWayOn(UiRect& row, std::string name, float width, Hue hue, const std::string& icon = {}) {
    return AddButton(row, std::move(name), At::Size(width, kButtonHeight), hue, {}, icon);
}

/// The advert that pays the race's coins again, with the coin beside the amount and the video as a badge.
PushButton& AddDoubling(UiRect& row, std::string name) {
    PushButton& button = AddWayOn(row, std::move(name), 290, Hue::Blue, "coin");
    AddIcon(button.Background(), "Video", At::TopRight(64, 64, 18, 18), "video");
    return button;
}

RaceStatsWinStarTransition& AddStarRow(Under parent) {
    UiRect& row = AddRow(parent, "Stars", At::Centre(3 * kStarSide + 60, kStarSide), 30);
    auto& transition = row.Owner().Add<RaceStatsWinStarTransition>();
    transition.View = row.Owner().Add<CanvasGroup>();
    for (int i = 1; i <= 3; ++i) {
        Image& empty = AddIcon(row, Format("Star{0}", i), At::Size(kStarSide, kStarSide), "star_empty");
        Image& earned = AddIcon(empty, "Earned", At::Fill(), "star");
        transition.Images.push_back({empty, earned.Owner().Add<UIScaleTransition>()});
    }
    UiRect& burst = AddBox(parent, "Burst", At::Centre(620, 620));
    burst.Owner().SetSiblingIndex(0);
    UIRaysShaderComponent::CreateSunburst(burst, kBrass.WithAlpha(0.6f));
    transition.Fx = burst.Owner();
    return transition;
}

RaceStatsFailedTitleTransition& AddFailedTitle(Under panel, const At& at, Ref<Text>& words) {
    words = AddBanner(panel, "FailedTitle", at, {}, Hue::Stop);
    Object& banner = *words->Owner().Parent();
    auto& transition = banner.Add<RaceStatsFailedTitleTransition>();
    transition.View = banner.Add<CanvasGroup>();
    transition.Transition = banner.Add<UIScaleTransition>();
    return transition;
}

}  // namespace

void RaceStatsWindow::Build(RaceStatsWindow& window) {
    const Dialog dialog = AddDialog(window, kWidth, kHeight);
    // Every way out is a button of its own; the back key leaves as the window's close does.
    dialog.close.Owner().SetActive(false);
    window._uiTextHeader = dialog.title;
    // The title of a loss covers the brass one exactly.
    const Vec2 banner = dialog.title.Owner().Parent()->Get<UiRect>()->SizeDelta();
    window.FailedTitleTransition =
        AddFailedTitle(dialog.panel, At::Top(banner.x, banner.y, 0, 50), window._failedTitleText);

    // The outcome: stars after a win, the cause after a loss.
    UiRect& outcome = AddBox(dialog.body, "Outcome", At::AlongTop(kOutcomeHeight));
    UiRect& success = AddBox(outcome, "Success", At::Fill());
    window._successCondition = success.Owner();
    window._uiHeaderShine = AddImage(success, "HeaderShine", At::Centre(720, 220), "glow");
    window._headerShineAnchorXRail = window._uiHeaderShine->Box().AnchoredPosition();
    window.WinStarTransition = AddStarRow(success);
    window._particlesTextLeft =
        AddIcon(success, "SparksLeft", At::Centre(110, 110, -400, 10), "ui/kit/sparkle").Owner();
    window._particlesTextRight =
        AddIcon(success, "SparksRight", At::Centre(110, 110, 400, 10), "ui/kit/sparkle").Owner();

    UiRect& failure = AddBox(outcome, "Failure", At::Fill());
    window._failCondition = failure.Owner();
    Image& badge = AddShowcase(failure, "Cause", At::Centre(170, 170, -380, 0), kStop);
    window._failIconImage = AddIcon(badge, "Icon", At::Fill(24));
    window._failReasonText = AddText(failure, "Reason", At::Centre(760, 110, 120, 0), kTitle.In(kStop).Left());
    window._outOfEnergyFailSprite = "ui/icons/energy";
    window._packageBrokenFailSprite = "ui/icons/cargo";
    window._pilotDownFailSprite = "ui/icons/helmet";
    window._pilotGaveUpSprite = "ui/icons/flag_red";

    // The race: which mission, how long, and the cargo's damage; after a loss, a hint.
    Image& info = AddInset(dialog.body, "Race", At::TopLeft(kInfoWidth, 480, 0, -kOutcomeHeight - 10));
    // After a loss the hidden time keeps its place, so the lines keep close to the top to leave the hint its room.
    window._infoLinesAfterLoss = At::AlongTop(232, 10, 30);
    window._infoLinesAfterWin = At::Fill(30, 24, 30, 24);
    window._infoLines = AddColumn(info, "Lines", window._infoLinesAfterLoss, 14);
    UiRect& lines = *window._infoLines;
    window._planetNameText = AddText(lines, "Mission", At::Size(580, 76), kTitle.In(kBrass));
    window._raceTime = AddPill(lines, "Time", At::Size(420, 72), "clock");
    window._packageConditionStatText = AddText(lines, "Damage", At::Size(580, 56), kLabel.In(kStop));
    // Low enough that its header stays clear of the damage line, which keeps its place below the hidden time.
    window._uiTextExtraHeader = AddText(info, "Tip", At::AlongBottom(140, 20, 30), kBody.Sized(34));
    window._uiTextHintHeader =
        AddText(window._uiTextExtraHeader, "HintHeader", At::AlongTop(52, -56), kLabel.In(kTeal));

    // The mission's three goals.
    UiRect& goals = AddBox(dialog.body, "Goals", At::TopRight(860, 480, 0, -kOutcomeHeight - 10));
    window._rewardText = AddText(goals, "Header", At::AlongTop(64), kHeading.In(kBrass));
    UiRect& rows = AddColumn(goals, "Rows", At::Fill(0, 0, 0, 84), 20, Anchor::kTop);
    window._collectedRewardObject = RewardContainer::Create(rows, "Collected", At::Size(860, 112));
    window._firstWinRewardObject = RewardContainer::Create(rows, "FirstWin", At::Size(860, 112));
    window._threeStarsRewardObject = RewardContainer::Create(rows, "ThreeStars", At::Size(860, 112));
    window._rewardObjects = {window._collectedRewardObject, window._firstWinRewardObject,
                             window._threeStarsRewardObject};

    // The ways on, gathered in the middle whichever of them show.
    UiRect& ways = AddRow(dialog.body, "Buttons", At::AlongBottom(kButtonHeight), 22);
    window._restartWithConstructorButtonWin = AddWayOn(ways, "RestartWin", 280, Hue::Steel, "garage");
    window._restartWithConstructorButtonLose = AddWayOn(ways, "RestartLose", 280, Hue::Steel, "garage");
    window._selectMissionButton = AddWayOn(ways, "SelectMission", 290, Hue::Steel, "map");
    window._fastRestartButton = AddWayOn(ways, "FastRestart", 380, Hue::Go, "restart");
    window._uiButtonContinue = AddWayOn(ways, "Continue", 380, Hue::Go, "play");
    window.BtnShare = AddWayOn(ways, "Share", 220, Hue::Teal, "share");
    window._uiButtonFinishAd = AddDoubling(ways, "FinishAd");
    window._uiButtonFinishAdDefault = AddDoubling(ways, "FinishAdDefault");
    window._buttonFinishCoinIcon = window._uiButtonFinishAdDefault->Icon();
    window._uiTextContinue = window._uiButtonContinue->Label();
    window._uiFastRestartText = window._fastRestartButton->Label();
    window._uiTextSelectMission = window._selectMissionButton->Label();
    window._restartWithConstructorTextLose = window._restartWithConstructorButtonLose->Label();
    window._restartWithConstructorTextWin = window._restartWithConstructorButtonWin->Label();
    window.TxtShareCoin = window.BtnShare->Label();
    window._adRewardValue = window._uiButtonFinishAd->Label();
    window._adRewardValueDefault = window._uiButtonFinishAdDefault->Label();

    // Where the positioned adverts go: in the empty space above the buttons.
    window._adSeatRoot = window.Owner().Get<UiRect>();
    window.CustomAdSeat_Win = AddBox(window, "AdvertSeatWin", At::Bottom(600, 120, 0, 20));
    window.CustomAdSeat_Fail = AddBox(window, "AdvertSeatFail", At::Bottom(600, 120, 0, 20));

    window._topPanelState.ShiftCurrencies = false;
    window._topPanelState.ShowBackground = false;
    window._topPanelState.ShowStarRoadProgressOnly = true;
    window._topPanelState.ShowStarRoadButton = true;
}

}  // namespace Quarn::UI
