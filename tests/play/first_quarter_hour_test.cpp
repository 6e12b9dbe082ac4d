#include "core/texts/text_presets.h"
#include "data/progress/user_mission.h"
#include "data/progress/user_part.h"
#include "engine/draw/camera.h"
#include "engine/physics/collider.h"
#include "flow/tutorial/tutorial_manager.h"
#include "play/player.h"
#include "rover/garage/rover_constructor.h"
#include "ui/race/garage/task_part_mover_ui.h"
#include "ui/windows/ui_manager.h"
#include "world/camera/camera_manager.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Quarn;
using enum GameModes::GameModeState;
using Presets::InGameText;
using Tutorial::TutorialManager;
using Tutorial::TutorialStep;

constexpr char kWheel[] = "part_terra_wheel_basic";
constexpr char kBattery[] = "part_terra_battery_basic";
constexpr char kCrate[] = "pp_crate";

bool IsWindowOpen(UI::UiWindows id) {
    const UI::WindowUI* window = UI::UIManager::Instance()->GetWindowByType(id);
    return window && window->IsActive();
}

RoverConstructor& Constructor() {
    return *RoverConstructor::Instance();
}

/// A point of the garage's grid, from its centre in cells, on the screen.
Vec2 GridPoint(Vec2 cells) {
    return CameraManagment::CameraManager::Instance()->MainCamera().WorldToScreen(
        Constructor().Owner().TransformPoint(cells));
}

/// The first part of that id on the grid.
RoverConstructor::RoverModelElement* OnGrid(const std::string& partId) {
    for (const auto& part : Constructor().PartsOnGrid()) {
        if (part->ID() == partId) return part.Get();
    }
    return nullptr;
}

Vec2 ScreenPointOf(const RoverConstructor::RoverModelElement& part) {
    return CameraManagment::CameraManager::Instance()->MainCamera().WorldToScreen(part.PartPolygon().Bounds().Centre());
}

/// The stored rover in words, so that a difference reads plainly.
std::vector<std::string> Described(const Backend::StoredRover& rover) {
    std::vector<std::string> parts;
    for (const auto& [id, name, at, rotation] : rover) {
        parts.push_back(Format("{0} {1} at {2},{3} turned {4}", id, name, at.x, at.y, rotation));
    }
    return parts;
}

std::string Say(InGameText key) {
    return Presets::TextPresets::GetLocalization(key);
}

class FirstQuarterHour : public Player {
protected:
    /// The play button is tapped and refuses: the rover stays in the garage and the player reads why.
    void ExpectPlayRefused(InGameText says, Target::Line at = Target::Line::current()) {
        SCOPED_TRACE(testing::Message() << "called from line " << at.line());
        Tap("Play");
        RunFrames(3);
        EXPECT_TRUE(ShowsText(Say(says))) << Say(says);
        EXPECT_EQ(State(), IN_MAIN_MENU);
        // The words fade on their own before the next try.
        WaitFor([this, says] { return !ShowsText(Say(says)); }, 10, at);
    }
};

// A new player's first quarter of an hour, by keys and taps alone: the first race and its lesson, the guided wheel
// upgrade, the next mission's cargo, a rebuilt rover that the play button refuses until it is whole and still, the next
// race won on it, and all of it found again after a restart.
TEST_F(FirstQuarterHour, TheFirstRacesAndGarageArePlayedThroughAndKept) {
    // The first race, with its lesson; holding the throttle wins it.
    WaitForState(WAITING_RUN);
    WaitUntilGone("LoadingScreen");
    WaitFor("ThrottleBubble");
    RunFor(1);
    Screenshot("quarter_lesson");
    PressKey(Key::D);
    WaitForState(GAME_RUNING, 2);
    EXPECT_FALSE(IsVisible("ThrottleBubble"));
    ASSERT_TRUE(RunUntil([] { return State() == FINISH; }, 60)) << "still " << EnumName(State());
    ReleaseKey(Key::D);
    EXPECT_TRUE(TutorialManager::IsStepComplete(TutorialStep::StartRace));
    WaitFor("RaceStats", 10);
    RunFor(3);
    EXPECT_TRUE(IsVisible("RaceStats/FirstWin/Checkmark"));
    Screenshot("quarter_first_win");
    TapWhenReady("RaceStats/Continue", 20);
    WaitForState(IN_MAIN_MENU, 30);
    WaitUntilGone("LoadingScreen");

    // The first garage leads through the wheel's upgrade and its doubling window.
    WaitFor([] { return IsTutorialStepRunning(TutorialStep::WheelBasicUpgradeStart); }, 20);
    Screenshot("quarter_first_garage");
    TapWhenReady("PartsButton");
    WaitFor([] { return IsTutorialStepRunning(TutorialStep::WheelBasicUpgradePartTap); });
    TapWhenReady(std::string("PartsView/") + kWheel);
    WaitFor([] { return IsTutorialStepRunning(TutorialStep::WheelBasicUpgradeButtonPartTap); });
    TapWhenReady("PartProgression/Upgrade");
    WaitFor([] { return IsWindowOpen(UI::UiWindows::PartDoubling); });
    RunFor(1);
    Screenshot("quarter_doubling");
    TapWhenReady("PartDoubling/Continue");
    WaitFor([] { return TutorialManager::IsStepComplete(TutorialStep::WheelBasicUpgradeCloseWindow); });
    TapWhenReady("PartProgression/Close");
    RunFor(1);
    TapWhenReady("TopPanel/Back");
    RunFor(1);
    ASSERT_EQ(Progress().GetRoverPartProgressByID(kWheel)->Level.Value(), 1);

    // The next mission's cargo waits in its list, and the race waits for it.
    ASSERT_EQ(OnGrid(kCrate), nullptr);
    ExpectPlayRefused(InGameText::MISSING_CARGO);
    Drag(Find<UI::TaskPartMoverUI>("Cargo"), GridPoint({-1.5f, -1}), 0.4);
    RunFor(1.5);
    ASSERT_NE(OnGrid(kCrate), nullptr);

    // The battery is taken off: while it flies home the race waits, and then it lacks the battery.
    ASSERT_NE(OnGrid(kBattery), nullptr);
    const Vec2 batteryAt =
        Constructor().Owner().InverseTransformPoint(OnGrid(kBattery)->PartPolygon().Bounds().Centre());
    DragAt(ScreenPointOf(*OnGrid(kBattery)), GridPoint({-7, 0}), 0.3);
    RunFrames(2);
    ASSERT_TRUE(Constructor().IsSomePartsRotateOrMoving());
    ExpectPlayRefused(InGameText::CONSTRUCTOR_NEED_WAIT);
    WaitFor([] { return !Constructor().IsSomePartsRotateOrMoving(); });
    EXPECT_EQ(OnGrid(kBattery), nullptr);
    ExpectPlayRefused(InGameText::MISSING_BATTERY);

    // It is put back from the parts, and turned; while it turns the race waits.
    TapWhenReady("PartsButton");
    RunFor(0.8);
    // The lesson left the wheels open over the other kinds of part.
    TapWhenReady("Wheels");
    RunFor(0.6);
    TapWhenReady("Batteries");
    RunFor(0.6);
    Drag(kBattery, GridPoint(batteryAt), 0.4);
    RunFor(1);
    ASSERT_NE(OnGrid(kBattery), nullptr);
    TapWhenReady("TopPanel/Back");
    RunFor(1);
    const int batteryWas = OnGrid(kBattery)->RotateAngle();
    TapAt(ScreenPointOf(*OnGrid(kBattery)));
    RunFrames(2);
    ASSERT_TRUE(Constructor().IsSomePartsRotateOrMoving());
    ExpectPlayRefused(InGameText::CONSTRUCTOR_NEED_WAIT);
    WaitFor([] { return !Constructor().IsSomePartsRotateOrMoving(); });
    const int batteryTurned = OnGrid(kBattery)->RotateAngle();
    EXPECT_NE(batteryTurned % 360, batteryWas % 360);
    Screenshot("quarter_rebuilt");

    // The next race, on the rebuilt rover.
    Tap("Play");
    WaitForState(WAITING_RUN, 30);
    const Backend::StoredRover rebuilt = Progress().Garage_1();
    WaitUntilGone("LoadingScreen");
    RunFor(1);
    EXPECT_EQ(Progress().ActiveCompanyMissionID().Value(), "l1_m2");
    PressKey(Key::D);
    RunFor(10);
    Screenshot("quarter_second_race");
    ASSERT_TRUE(RunUntil([] { return State() != GAME_RUNING; }, 90)) << "still " << EnumName(State());
    ReleaseKey(Key::D);
    ASSERT_EQ(State(), FINISH);
    WaitFor("RaceStats", 10);
    RunFor(3);
    Screenshot("quarter_second_win");
    TapWhenReady("RaceStats/Continue", 20);
    WaitForState(IN_MAIN_MENU, 30);
    WaitUntilGone("LoadingScreen");
    RunFor(1);
    Screenshot("quarter_back_in_garage");
    const Backend::StoredRover shown = Progress().Garage_1();

    Restart();
    RunFor(1);
    EXPECT_EQ(Progress().GetRoverPartProgressByID(kWheel)->Level.Value(), 1);
    EXPECT_EQ(Progress().GetRoverPartProgressByID(kWheel)->Count.Value(), 3) << "with the doubled copy";
    const auto& missions = Progress().CompanyMissions().Value();
    for (const char* id : {"l1_m1", "l1_m2"}) {
        ASSERT_TRUE(missions.contains(id)) << id;
        EXPECT_TRUE(missions.at(id)->IsCompleted) << id;
    }
    // The delivered cargo stays behind with its mission; the rest of the rover is kept as it was built.
    Backend::StoredRover kept = rebuilt;
    std::erase_if(kept, [](const auto& part) { return part.ID == kCrate; });
    ASSERT_EQ(kept.size(), rebuilt.size() - 1);
    EXPECT_EQ(Described(shown), Described(kept));
    EXPECT_EQ(Described(Progress().Garage_1()), Described(kept));
    const auto battery = std::ranges::find(rebuilt, std::string(kBattery), &Backend::SubclassRoverModelElement::ID);
    ASSERT_NE(battery, rebuilt.end());
    EXPECT_EQ(battery->rotation, batteryTurned);
}

}  // namespace
}  // namespace Testing
