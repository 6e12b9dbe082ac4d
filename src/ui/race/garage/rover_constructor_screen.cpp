/*
 * Runs the garage screen, which switches between a main view with menu buttons and a view with the
 * parts list. Open fills in the mission, enters the main view, subscribes to progress, offers and
 * activities, and then announces itself; Close undoes the parts that outlive the fade.
 * SetConstructorScreenState is the one place that changes view, and it also picks the top panel's
 * state and rechecks the play button. The rover and its grid belong to RoverConstructor, which is
 * asked whether a race may start. Layout work is split over a frame, so that the camera is framed
 * only after the rects have settled.
 */
#include "ui/race/garage/rover_constructor_screen.h"

#include "core/events/event_center.h"
#include "core/texts/text_presets.h"
#include "core/texts/translate.h"
#include "data/catalogue/game_location_data_item.h"
#include "data/catalogue/game_locations_manager.h"
#include "data/catalogue/game_missions_manager.h"
#include "data/config/game_config.h"
#include "data/game_state/game_mode_manager.h"
#include "data/progress/core_data.h"
#include "data/progress/user_mission.h"
#include "data/progress/user_progress.h"
#include "economy/agendas/agendas_manager.h"
#include "economy/bells/bell_pack_manager.h"
#include "economy/offers/game_notification.h"
#include "engine/base/log.h"
#include "engine/storage/preferences.h"
#include "engine/ui/layout.h"
#include "flow/tutorial/tutorial_pointers_controller.h"
#include "rover/garage/rover_constructor.h"
#include "sdk/lumo_sdk_extension.h"
#include "ui/animations/ui_view_animation.h"
#include "ui/layout/canvas_scaler_overrider.h"
#include "ui/layout/rect_helpers.h"
#include "ui/race/garage/constructor_background_window.h"
#include "ui/race/garage/main_menu_planet_select_ui.h"
#include "ui/race/garage/parts_category_select_ui.h"
#include "ui/race/garage/task_list_container_ui.h"
#include "ui/race/garage/task_part_mover_ui.h"
#include "ui/timers/float_extension.h"
#include "ui/tips/tip_manager.h"
#include "ui/tips/ui_tip_anchor_component.h"
#include "ui/top_panel/top_panel.h"
#include "ui/widgets/canvas_group_extension.h"
#include "ui/widgets/notification_mark.h"
#include "ui/widgets/sprite_helper_ui.h"
#include "ui/windows/ui_manager.h"
#include "world/audio/orvik_audio.h"
#include "world/camera/camera_manager.h"

namespace Quarn::UI {

using namespace Engine;
using namespace Lumo;
using Data::CoreData::BasicUserProgress;
using Presets::InGameText;
using Presets::TextPresets::GetLocalization;
using Status = RoverConstructor::PlayAvailableStatus;
using enum RoverConstructorScreen::ConstructorScreenStateType;

namespace {

constexpr float kHandDelay = 0.2f;

/// The shop's tip shows once in a run.
struct ShopTip {
    // Kept per run and not in the screen, so the flag does not depend on how long a screen object
    // lives.
    bool wasShown = false;
};

}  // namespace

void RoverConstructorScreen::OnCreate() {
    // Both panel states are prepared once here; changing view merely points
    // `_currentTopPanelState` at one of them.
    _mainTopPanelState.ShowBackground = false;
    _mainTopPanelState.ShowPilotSkinsButton = true;
    _mainTopPanelState.ShowStarRoadButton = true;
    _mainTopPanelState.ShowSettingsButton = true;

    _partsTopPanelState.ShowBackButton = true;
    _partsTopPanelState.WindowTitle = InGameText::PARTS;
    _partsTopPanelState.OnBackButtonClicked = [screen = Ref(*this)] {
        // The upgrade window belongs over the parts list, so it is closed before the list goes
        // away. It may not exist or may be inactive, hence both checks.
        WindowUI* upgrade = UIManager::Instance()->GetWindowByType(UiWindows::PartProgression);
        if (upgrade && upgrade->IsActive()) upgrade->Close();
        screen->SetConstructorScreenState(Main);
    };
}

void RoverConstructorScreen::Open(bool isForce) {
    OrvikAudio::Instance().SetSnapshot(Audio::SnapshotTypes::Default);
    ViewUI::Open(isForce);
    // Close turns this off for the fade, so a screen opened again would ignore every touch without
    // it.
    Owner().Get<CanvasGroup>()->SetBlocksPointers(true);
    BackgroundWindow().ParentCanvas().SetActive(true);
    // Must run before Subscribe, which listens to the package cards that this call creates.
    ShowMission();
    StartRoutine(WaitUiRectsInit(true));
    SetConstructorScreenState(Main);
    Subscribe();
    // The subscriptions report changes; these calls set the marks and buttons to their present
    // state. The wheel and the button for more games have no subscription above, so this is where
    // they are brought up to date.
    OnAgendasUpdated();
    LoadNotifiers();
    OnWheelUpdated();
    OnMoreGameUpdated();
    // Last, because the tip about the next planet hangs from a top panel button that must already
    // be in the garage's state.
    AnnounceOpening();
}

void RoverConstructorScreen::ShowMission() {
    const auto& mission =
        Data::GameMissionsManager::Instance().GetGameItemByID(BasicUserProgress().ActiveCompanyMissionID().Value());
    // A mission without a location leaves the name and icon as they were.
    if (const auto* location = mission.GetLocationConfig()) {
        _planetNameText->SetText(GetLocalization(location->LocalizationName()));
        _planetBiomeIcon->SetSprite(SpriteHelperUI::GetBiomeIconImage(location->Biome()));
    }
    _uiContainerTasks->SetItems(mission.PartPackagesIDs());
}

void RoverConstructorScreen::Subscribe() {
    Subscriptions& whileOpen = WindowActiveSubscriber;
    whileOpen += RoverConstructor::Instance()->CenterOfMass().Subscribe(
        [this](Vec2 centre) { BackgroundWindow().SetCenterOfMass(centre); });
    // Covers the cards that exist at this moment. As soon as the player drags one, the pointing
    // hand has done its work and is hidden.
    for (const PackageTaskItemUI* entry : _uiContainerTasks->AvailablePackages()) {
        whileOpen += entry->PartMover().IsMoving().Subscribe([this](bool isMoving) {
            if (isMoving) _uiHandController->HideAll();
        });
    }
    // The hint pop-up pages through the opened hints: with none, it would show only arrows that lead nowhere. A channel
    // without hints has no pictures to show either.
    whileOpen += BasicUserProgress().OpenedHints().Subscribe(
        [this](const auto& hints) { _uiButtonHint->Owner().SetActive(GameConfig::HintValid() && !hints.empty()); });
    whileOpen += Agenda::AgendasManager::Instance().Updated.Subscribe([this] { OnAgendasUpdated(); });
    whileOpen += GameNotification::OnNotificationChanged().Subscribe([this](NotificationChanged) { LoadNotifiers(); });
    // A new size moves the grid's place on the screen, so the grid and the camera are fitted
    // again, without the opening animation. Routines need a running screen.
    whileOpen += RectOf(*this).SizeChanged.Subscribe([this] {
        if (IsRunning()) StartRoutine(WaitUiRectsInit(false));
    });
}

void RoverConstructorScreen::AnnounceOpening() {
    // Raised before the event goes out, so that its listeners read a count that includes this
    // return.
    GameConfig::SetBackMenuCount(GameConfig::BackMenuCount() + 1);
    Corvane::Event::EventCenter::Instance().Notice(Corvane::Event::EventID::PopUpPackWindowBackMenu);

    const Vec2 seat = RectTransformUtil::CalculateRelativePercentPosition(RectOf(*this), *CustomADSeat);
    Log::Info(Format("广告点位置：({0:F2}, {1:F2})", seat.x, seat.y));
    LumoSdkExtension::ShowCustomAdPos(LumoSdk::Instance(), CustomAdID::main_rover, PivotType::MiddleCenter, seat.x,
                                      seat.y);

    // The exchange gives back the old flag: false on the first opening, which shows the tip, and
    // true from then on.
    if (!std::exchange(PerRun<ShopTip>().wasShown, true)) _shopBubbleTip->Show(Translate("新优惠来了！"));
    PointToTheNextPlanet();
    LumoSdkExtension::DotEvent(LumoSdk::Instance(), ShushuEventName::ui_show, ShushuFieldName::main_ui);
    Lumo::LumoSdkExtension::DotPanelEvent(Lumo::LumoSdk::Instance(), "主界面");
}

// The results' green button offers a planet's last mission again once it is won, since the next planet opens only
// from a stage of the star road: here the garage says so, under the button that opens the road.
void RoverConstructorScreen::PointToTheNextPlanet() {
    // The screen can be opened again with the old tip still up, so that one goes before any of the
    // early returns below.
    if (_nextPlanetTip) _nextPlanetTip->Close(true);
    _nextPlanetTip.reset();
    const Data::UserProgress& progress = BasicUserProgress();
    const Data::ProfileItems::UserMission* current = progress.CurrentMission();
    const auto& locations = Data::GameLocationsManager::Instance();
    // Without a star the current mission is not won yet, and there is nothing to say about the
    // next planet.
    if (!current || current->Stars == 0 || !locations.GetLocationByMissionID(current->ID)) return;
    const auto& extra = locations.GetExtraDataByMissionID(current->ID);
    const auto& missions = locations.GetLocationByMissionID(current->ID)->CompanyMissions();
    // Only the last mission counts: on a planet with missions A, B and C, the tip can appear while
    // C is current, but not for A or B.
    if (!extra.HasNextLocation || missions.empty() || missions.back()->ID() != current->ID) return;
    const auto& next = locations.GetGameItemByID(extra.NextLocationId);
    if (progress.IsLocationUnlocked(next)) return;

    UIManager& manager = *UIManager::Instance();
    Object* road = manager.TopPanel().Owner().Find("StarRoadButton");
    // The tip needs a visible button to point at; without one it is left out.
    if (!road || !road->IsActive()) return;
    // The top panel has only just taken the garage's state: its row must stand where it will be drawn.
    Layout::Flush();
    TipOptions options;
    options.Owner = Owner();
    options.ParentTransform = road;
    options.TipAnchor = TipAnchor::UpLeft;
    options.BodyText = GetLocalization(InGameText::NEXT_PLANET_ON_STAR_ROAD, next.StarsForOpen(),
                                       GetLocalization(next.LocalizationName()));
    _nextPlanetTip = manager.ShowTip(road->Position(), std::move(options));
}

void RoverConstructorScreen::InitTextFields() {
    _uiButtonPlay->SetText(GetLocalization(InGameText::START_CAMPAIGN_BUTTON));
}

void RoverConstructorScreen::InitButtons() {
    // Buttons that do nothing but open a window share one table, so a new one needs just a row
    // here.
    const std::pair<Button*, UiWindows> doors[] = {{_uiButtonPlanetSelect, UiWindows::Missions},
                                                   {_uiButtonHint, UiWindows::PopUpHint},
                                                   {_mainToShopButton, UiWindows::Shop},
                                                   {_agendasButton, UiWindows::DailyActivities},
                                                   {_uiButtonWheel, UiWindows::Wheel}};
    for (const auto& door : doors) {
        // The window is captured by value, because `door` and the table are gone by the time of a
        // click.
        BindClick(door.first, [window = door.second] { UIManager::Instance()->OpenWindow(window); });
    }
    BindClick(_uiButtonPlay, [this] { OnPlayClick(); });
    BindClick(_uiButtonRoverDelete, [] { RoverConstructor::Instance()->DeleteRoverConstruction(); });
    BindClick(_partsButton, [this] { SetConstructorScreenState(Parts); });
    BindClick(_uiButtonMoreGame, [] { LumoSdk::Instance().OpenMoreGame(); });
    _mainToPlanetSelect->Init();
}

void RoverConstructorScreen::Close() {
    _partScrollSubscriber.Clear();
    // Asks the field and not BackgroundWindow(), which would create the window just to hide it.
    if (_constructorBackgroundWindow) _constructorBackgroundWindow->ParentCanvas().SetActive(false);
    // Drops the tabs' subscriptions to their cards' counts; UpdateData makes them again with the
    // next set of cards.
    for (PartsCategorySelectUI* tab : _uiContainerPartsCategoryButtons) tab->OnConstructorClose();
    LumoSdkExtension::HideCustomAdPos(LumoSdk::Instance(), CustomAdID::main_rover);
    // The grid is gone while the screen still fades.
    Owner().Get<CanvasGroup>()->SetBlocksPointers(false);
    _uiHandController->HideAll();
    if (_nextPlanetTip) _nextPlanetTip->Close(true);
    // Closing the tip does not clear the pointer, and an empty one is how the other methods know
    // that no tip is up.
    _nextPlanetTip.reset();
    ViewUI::Close();
}

void RoverConstructorScreen::OnBackButton() {
    UIManager::Instance()->CloseTooltip();
    UIManager::Instance()->OpenWindow(UiWindows::PopUpQuitGame);
}

void RoverConstructorScreen::Maximize(bool withAnimation) {
    OrvikAudio::Instance().SetBackgroundState(Audio::BackgroundType::Constructor);
    // First, because routines and tips cannot start on a screen that is switched off.
    ViewUI::Maximize(withAnimation);
    // Applying the state below sets up the parts only for the main view, so the parts view relies
    // on this call.
    InitConstructorParts();
    // Applies the state that is already set, which refreshes marks, play button and top panel
    // without moving the parts list.
    SetConstructorScreenState(_constructorScreenState);
    StartRoutine(WaitUiRectsInit(false));
}

void RoverConstructorScreen::Minimize(bool withAnimation) {
    OrvikAudio::Instance().SetBackgroundState(Audio::BackgroundType::Menu);
    ViewUI::Minimize(withAnimation);
}

ConstructorBackgroundWindow& RoverConstructorScreen::BackgroundWindow() {
    // Made on first use and then kept, since it needs the constructor's object and grid bounds.
    if (!_constructorBackgroundWindow) {
        const RoverConstructor& constructor = *RoverConstructor::Instance();
        _constructorBackgroundWindow =
            ConstructorBackgroundWindow::Create(constructor.Owner(), constructor.GridBounds());
    }
    return *_constructorBackgroundWindow;
}

Routine RoverConstructorScreen::WaitUiRectsInit(bool isStartInit) {
    _gridCanvasScalerOverrider->Rescale();
    FitGridClearOfControls();
    // The changes above reach the rects with the frame's layout; framing the camera at once would
    // use the old places.
    co_await EndOfFrame();
    RescaleConstructorCamera();
    // The screen may have been closed during the wait, and not every screen has an animation.
    if (isStartInit && IsActive() && UiAnimation()) UiAnimation()->StartOpenAnimation();
}

void RoverConstructorScreen::RescaleConstructorCamera() {
    CameraManagment::CameraManager::Instance()->ResizeConstructorCameraByUI(*_uiImageGrid, *_gridTouchArea,
                                                                            _gridCanvasScalerOverrider->ScaleFactor());
}

bool RoverConstructorScreen::CanShowTips() const {
    // True only in the main view with no window open over it.
    return !_partsStateParent->IsActiveSelf() && UIManager::Instance()->OpenWindowsCount() == 0;
}

UITipAnchorComponent& RoverConstructorScreen::PartsBubbleTip() const {
    return *_partsBubbleTip;
}

bool RoverConstructorScreen::IsFirstLaunch() {
    return BasicUserProgress().CompanyMissions().Value().size() == 1;
}

void RoverConstructorScreen::CheckPlayButtonStatus() {
    const Status status = RoverConstructor::Instance()->IsRaceAvailable();
    // Just these two statuses disable the button. With the others, such as a rover still rotating,
    // it stays on and OnPlayClick explains the refusal.
    const bool isComplete = status != Status::MissingPackage && status != Status::MissingBattery;
    _uiButtonPlay->SetInteractableState(isComplete);
    // The tip is for a player who has a single mission, and it waits until the button can be used;
    // in every other case it is closed again.
    if (isComplete && IsFirstLaunch() && CanShowTips()) {
        _playBubbleTip->Show();
    } else {
        _playBubbleTip->Close(false);
    }
}

void RoverConstructorScreen::OnPlayClick() {
    // Find may come back empty, and then the click does nothing.
    const Ref<RoverConstructor> constructor = RoverConstructor::Find();
    if (!constructor) return;
    // Stands for both a missing cargo and a missing package, whose cases below do not set it.
    InGameText refusal = InGameText::MISSING_CARGO;
    switch (constructor->IsRaceAvailable()) {
        case Status::Available:
            GameModes::GameModeManager::Instance()->SetGameState(
                GameModes::GameModeState::TO_GAME_SCENE_FROM_CONSTRUCTOR);
            Log::Info("进入游戏");
            return;
        case Status::IsRotated:
        case Status::IsOutAnimation: refusal = InGameText::CONSTRUCTOR_NEED_WAIT; break;
        case Status::MissingBattery: refusal = InGameText::MISSING_BATTERY; break;
        case Status::MissingCargo:
        case Status::MissingPackage:
            // A mission without packages has no card to start the hint from; the words still say what is missing.
            if (const auto& cards = _uiContainerTasks->AvailablePackages(); !cards.empty()) {
                // Shows what to do next to the words: the hand drags the first package's picture
                // from its card to the middle of the grid.
                MoveHandFromToGridCenter(cards.front()->Owner().Position(), cards.front()->PartMover().PartPicture());
            }
            break;
    }
    UIManager::Instance()->ShowTooltip(GetLocalization(refusal), _uiTooltipHelper->Position());
}

void RoverConstructorScreen::MoveHandFromToGridCenter(Vec3 fromWorldPos, const Sprite& carriedPart) {
    _uiHandController->MovePointerFromToOnce(Vec2(fromWorldPos), _uiImageGrid->WorldCentre(), kHandDelay, carriedPart);
}

void RoverConstructorScreen::SetConstructorScreenState(ConstructorScreenStateType newState) {
    // The parents are switched first, because CheckPlayButtonStatus below asks CanShowTips, which
    // looks at whether the parts view is active.
    _mainStateParent->SetActive(newState == Main);
    _partsStateParent->SetActive(newState == Parts);
    if (newState == Parts) {
        _currentTopPanelState = &_partsTopPanelState;
        // Only on the way in: a window closing over the parts view applies the state again, and the list must stay
        // where the player left it, or the next drag takes whatever card has moved under the finger.
        if (_constructorScreenState != Parts) ScrollToUnseenPart();
        Lumo::LumoSdkExtension::DotPanelEvent(Lumo::LumoSdk::Instance(), "部件");
        LumoSdkExtension::TryShowInters(LumoSdk::Instance(), IntersScene::part);
    } else {
        // Saves once on leaving the parts list. A main view that is merely applied again does not
        // write.
        if (_constructorScreenState == Parts) Preferences::Flush();
        _currentTopPanelState = &_mainTopPanelState;
        InitConstructorParts();
        SetupPartsNotification();
        RefreshNotifiers();
    }
    CheckPlayButtonStatus();
    // TopPanelState() returns what the pointer set above refers to, so the choice must be made by
    // now.
    UIManager::Instance()->TopPanel().SetState(TopPanelState());
    // Stored last, since the tests above compare the old state with the new: Main to Parts scrolls
    // to an unseen part, Parts to Parts does not, and Parts to Main saves.
    _constructorScreenState = newState;
}

void RoverConstructorScreen::RefreshNotifiers() {
    _partsNotificationMark->Refresh(BasicUserProgress().GlobalPartsNotifier());
    _missionsNotificationMark->Refresh(BasicUserProgress().GlobalMissionsNotifier());
    _hintsNotificationMark->Refresh(BasicUserProgress().HintsNotifier());
}

void RoverConstructorScreen::LoadNotifiers() {
    const bool hasNews = GameNotification::HasNotification(NotificationName::ShopNew);
    _shopNotificationMark->Owner().SetActive(hasNews);
    // The flag's text is set only while the mark is visible.
    if (hasNews) _shopNotificationMark->FlagState(InGameText::NEW);
}

void RoverConstructorScreen::OnAgendasUpdated() {
    using Agenda::AgendaNotifierType;
    auto& agendas = Agenda::AgendasManager::Instance();
    _agendasButton->Owner().SetActive(agendas.IsOpening());
    // Filled in by GetNotifierType, and used only for HasTask, where the circle shows the number.
    int taskCount = 0;
    switch (const AgendaNotifierType type = agendas.GetNotifierType(taskCount)) {
        case AgendaNotifierType::New: _agendaNoticationMark->FlagState(InGameText::NEW); break;
        case AgendaNotifierType::CanClaim: _agendaNoticationMark->FlagState(InGameText::CAN_CLAIM); break;
        case AgendaNotifierType::HasTask: _agendaNoticationMark->CircleState(taskCount); break;
        case AgendaNotifierType::None: _agendaNoticationMark->Hide(); break;
        // A new notifier type has to be given a case here, or the garage throws as soon as it
        // appears.
        default: throw std::out_of_range(Format("未处理的类型:{0}", static_cast<int>(type)));
    }
}

void RoverConstructorScreen::OnWheelUpdated() {
    _uiButtonWheel->Owner().SetActive(BellPackManager::IsOpenWheel());
}

void RoverConstructorScreen::OnMoreGameUpdated() {
    _uiButtonMoreGame->Owner().SetActive(LumoSdk::Instance().HasMoreGame());
}

void RoverConstructorScreen::UpdateShopTimeTips() {
    // Runs on every update, so the countdown moves on by itself and the timer disappears once the
    // offer ends. Both conditions must hold: a valid pack and its discounted time.
    const bool isOnOffer = GameConfig::NewPeoplePackIsValid() && GameConfig::NewPeoplePackInDiscountedTime();
    CanvasGroupExtension::SetState(*ShopTimerTips, isOnOffer);
    if (isOnOffer) TxtShopTimer->SetText(FloatExtension::FormatToHMS(GameConfig::GetNewPeoplePackCountDown()));
}

}  // namespace Quarn::UI
