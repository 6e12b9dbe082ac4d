#include "core/packing/float_rounding.h"
#include "core/ports.h"
#include "core/presets/sorting_presets.h"
#include "data/documents/shipped_documents.h"
#include "data/progress/core_data.h"
#include "data/progress/user_profile.h"
#include "data/wiring.h"
#include "engine/draw/camera.h"
#include "engine/scene/scenes.h"
#include "flow/flow_test.h"
#include "flow/game_manager.h"
#include "flow/loading/loading_screen.h"
#include "flow/loading/scene_names.h"
#include "flow/tutorial/tutorial_manager.h"
#include "flow/wiring.h"
#include "rover/garage/rover_constructor.h"
#include "rover/rover_builder.h"
#include "rover/rover_test.h"
#include "sdk/wiring.h"
#include "ui/fader/fader_controller.h"
#include "ui/kit/kit.h"
#include "ui/wiring.h"
#include "world/audio/audio_manager.h"
#include "world/camera/camera_manager.h"
#include "world/ghost/replay_controller.h"
#include "world/platforms/checkpoint_obst.h"
#include "world/track/track_controller.h"
#include "world/track/track_objects_controller.h"
#include "world/wiring.h"
#include "world/world_scene.h"

namespace Testing {

using namespace Engine;
using namespace Quarn;
using namespace Quarn::UI::Kit;
using enum GameModes::GameModeState;

namespace {

/// Holds the place of a window that a higher library builds.
class StandInWindow final : public UI::WindowUI {
public:
    static void Build(StandInWindow& window) { AddDialog(window, 800, 500); }
    // The cast gives null for a config of another kind, so `raceEnd` describes the latest opening
    // and keeps nothing from an earlier one.
    void SetWindowConfig(const std::shared_ptr<UI::BaseWindowConfig>& config) override {
        WindowUI::SetWindowConfig(config);
        raceEnd = std::dynamic_pointer_cast<const UI::RaceStatsWindowConfig>(config);
    }

    std::shared_ptr<const UI::RaceStatsWindowConfig> raceEnd;
};

class StandInScreen final : public UI::ViewUI {
public:
    static void Build(StandInScreen&) {}
};

// Knows no cards: a search gives null and each home position is the origin.
struct FakeTutorialGarage final : ITutorialGarage {
    void ShowPartsBubble(const std::string&) override {}
    Object* FindCard(const std::string&) override { return nullptr; }
    void ScrollToCard(const std::string&) override {}
    void SetListScrolling(bool) override {}
    Vec2 CardHomePosition(const std::string&) override { return {0, 0}; }
};

struct FakeTesterConsole final : ITesterConsole {
    void Create() override {}
};

struct FakeOfferPopUps final : IPopUpPackCommand {
    void Execute(const std::any&) override {}
};

constexpr UI::UiWindows kRaceWindows[] = {UI::UiWindows::Pause, UI::UiWindows::Repair,
                                          UI::UiWindows::ContinueFromCheckPoint, UI::UiWindows::PreFinishWindow,
                                          UI::UiWindows::RaceStats};

Object& CreateCanvas(std::string name, int order) {
    return Object::Create(std::move(name)).Add<Canvas>(order).Owner();
}

// The scenes as the game fills them, with stand-ins for the race's views.
void FillRoot() {
    // Comes first because the screens and windows are added to this manager.
    UI::UIManager& manager = UI::UIManager::Create();
    for (const UI::UiScreens screen : {UI::UiScreens::Constructor, UI::UiScreens::Race})
        manager.AddScreen<StandInScreen>(screen);
    for (const UI::UiWindows window : kRaceWindows) manager.AddWindow<StandInWindow>(window);
    Object::Create("AudioManager").Add<Audio::AudioManager>();
    Object::Create("TutorialManager").Add<Tutorial::TutorialManager>();

    auto& game = Object::Create("GameManager").Add<GameManager>();
    // The fader is needed before the loading screen, which is placed inside the fader's cover.
    game.FaderController = game.Owner().Add<UI::FaderController>();
    game.LoadingScreen =
        AddBox(game.FaderController->DefaultCover(), "LoadingScreen", At::Fill()).Owner().Add<LoadingScreen>();
}

void FillLoading() {
    // One order below the interface, so that the interface is drawn over the backdrop.
    AddImage(CreateCanvas("Loading", CanvasOrder::kInterface - 1), "Backdrop", At::Fill(), "", kInk);
}

void FillUber() {
    BuildWorldScene();
    Object::Create("RoverConstructor").Add<RoverConstructor>();
    Object::Create("RoverBuilder").Add<RoverBuilder>();
    Object::Create("ReplayController").Add<ReplaySystem::ReplayController>();
    // Relies on the GameManager that the root scene makes, so this scene can be filled only after
    // that one. The camera manager is searched for among inactive objects too.
    GameManager::Instance()->MainCamera = Scenes::Find<CameraManagment::CameraManager>(Inactive::Include)->MainCamera();
}

}  // namespace

void FlowTest::SetUp() {
    Presets::SortingPresets::Install();
    // The rover's fakes first, so that the real ports of the world replace those that it has.
    rover = &FakeRoverPorts::Wire();
    WireSdk();
    WireData();
    WireWorld();
    WireUi();
    WireFlow();
    // The test keeps a share of this fake, so it can read what the game told the port.
    agendas = std::make_shared<FakeAgendaTracking>();
    AgendaTrackingPort.Wire(agendas);
    TutorialGaragePort.Wire<FakeTutorialGarage>();
    PopUpPackCommandPort.Wire<FakeOfferPopUps>();
    TesterConsolePort.Wire<FakeTesterConsole>();
    // Stands after the last wiring, fakes included, so that a port left without an implementation
    // shows up before a scene is loaded.
    RequireAllPortsWired();

    Data::ShippedDocuments::LoadTexts();
    Scenes::Register(SceneNames::kRoot, FillRoot);
    Scenes::Register(SceneNames::kLoading, FillLoading);
    Scenes::Register(SceneNames::kUber, FillUber);
    Scenes::Load(SceneNames::kRoot, Scenes::LoadMode::Alone);
    // Can be set up only once the root scene is loaded, since that creates the UI manager. The
    // event passes a window and not its id, so the id is found by comparing addresses; windows
    // outside the list are not noted.
    _watchingWindows = Ui().WindowWasOpened.Subscribe([this](UI::WindowUI& window) {
        for (const UI::UiWindows id : kRaceWindows) {
            if (Ui().GetWindowByType(id) == &window)
                opened.push_back({id, dynamic_cast<StandInWindow&>(window).raceEnd});
        }
    });
    WaitForStart();
}

void FlowTest::Fail(RaceEndReason reason, bool fromRejectedCheckpoint) {
    Request(FAIL, std::make_shared<GameModes::FailStateContext>(reason, fromRejectedCheckpoint));
}

Data::UserProgress& FlowTest::Progress() {
    return Data::CoreData::BasicUserProgress();
}

const Data::ProfileItems::UserMission& FlowTest::Mission() {
    return *Progress().CompanyMissions().Value().at(Progress().ActiveCompanyMissionID().Value());
}

void FlowTest::WaitForState(GameModeState state, double limit, Target::Line at) {
    if (RunUntil([state] { return State() == state; }, limit)) return;
    // `at` is the line of the caller, so the failure points to the test that waited and names both
    // the actual and the wanted state.
    UiTest::Fail({"The game", at}, "is in " + EnumName(State()) + ", not in " + EnumName(state));
}

void FlowTest::WaitForStart(Target::Line at) {
    WaitForState(WAITING_RUN, 20, at);
    // The fader's reveal ends the start-up.
    RunFor(1);
}

// Lets go of the gas at the end but leaves the race running, so the rover may roll on in later
// frames.
void FlowTest::Drive(double seconds) {
    Request(RUN_GAME);
    rover->gas = true;
    RunFor(seconds);
    rover->gas = false;
}

void FlowTest::PlayMission(const std::string& missionId, const Construction& construction) {
    EnterMission(missionId, construction);
    WaitForStart();
}

void FlowTest::EnterMission(const std::string& missionId, const Construction& construction) {
    // Done before the menu is requested: with only the first mission open, the menu leads straight
    // back into the race and the garage is never reached.
    Progress().UnlockMissions({missionId});
    Request(TO_MAIN_MENU_FROM_WAITING_RUN);
    Request(TO_MAIN_MENU_FROM_MISSION_SELECT,
            std::make_shared<GameModes::ToMainMenuFromMissionSelectContext>(missionId));
    WaitForState(IN_MAIN_MENU);
    // The garage's screen would load the mission's cargo; the basic rover brings its own.
    Backend::StoredRover stored;
    for (const Placed& part : construction) {
        stored.push_back({part.id, part.name, FloatRounding::ToSubclassPositionFromV3(part.at), part.rotation});
    }
    // The parts are saved and the profile's rover model is emptied before the constructor is
    // shown, so that the garage starts from the construction given here.
    Progress().SaveCompanyRoverConstruction(stored);
    Data::CoreData::BasicUserProfile().RoverDataModel.Force(std::nullopt);
    RoverConstructor::Instance()->ShowConstructor();
    RunFor(1);
    Request(TO_GAME_SCENE_FROM_CONSTRUCTOR);
    // Returns without waiting for the start, so a test can look at the loading on the way;
    // PlayMission adds the wait.
    RunFrames();
}

void FlowTest::ReachCheckpoint() {
    const auto& checkpoints = Track::TrackController::Instance()->TrackObjectsController()->CheckpointsList;
    ASSERT_FALSE(checkpoints.empty());
    // Tells the controller directly, so the rover need not drive there. The check above keeps
    // front() from being read on an empty list.
    Track::TrackController::Instance()->CheckpointReached(*checkpoints.front());
}

int FlowTest::OpenCount(UiWindows id) const {
    // Counts over the whole test since SetUp, as the fixture never empties `opened`.
    return static_cast<int>(std::ranges::count(opened, id, &Opened::id));
}

}  // namespace Testing
