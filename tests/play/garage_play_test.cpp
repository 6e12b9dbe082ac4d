#include "core/texts/text_presets.h"
#include "engine/draw/camera.h"
#include "engine/physics/collider.h"
#include "play/player.h"
#include "rover/garage/rover_constructor.h"
#include "ui/race/garage/task_part_mover_ui.h"
#include "ui/widgets/grayscale_buttons.h"
#include "ui/windows/ui_manager.h"
#include "world/camera/camera_manager.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Quarn;
using enum GameModes::GameModeState;

using GaragePlay = Player;

/// The first package on the grid, on the screen.
std::optional<Vec2> CargoOnScreen() {
    for (const auto& part : RoverConstructor::Instance()->PartsOnGrid()) {
        if (part->ID().starts_with("pp_")) {
            return CameraManagment::CameraManager::Instance()->MainCamera().WorldToScreen(
                part->PartPolygon().Bounds().Centre());
        }
    }
    return std::nullopt;
}

// After the first race and its lesson, the next mission's cargo waits in its list: the race cannot start, the player is
// told why, drags the cargo on and sets off.
TEST_F(GaragePlay, TheNextMissionsCargoIsDraggedOnBeforeTheRaceCanStart) {
    WinTheFirstMissionOnTheThrottle();
    // First the garage's lesson: the wheel's upgrade.
    FollowTheWheelLesson();

    // The next mission's cargo waits in its list, and the race waits for it.
    ASSERT_FALSE(CargoOnScreen());
    Tap("Play");
    RunFor(0.3);
    EXPECT_TRUE(ShowsText(Presets::TextPresets::GetLocalization(Presets::InGameText::MISSING_CARGO)));
    EXPECT_EQ(State(), IN_MAIN_MENU);
    RunFor(2);

    const Vec2 free = CameraManagment::CameraManager::Instance()->MainCamera().WorldToScreen(
        RoverConstructor::Instance()->Owner().TransformPoint(Vec2{-1.5f, -1}));
    Drag(Find<UI::TaskPartMoverUI>("Cargo"), free, 0.4);
    RunFor(1.5);
    EXPECT_TRUE(CargoOnScreen());
    Screenshot("garage_cargo_on");
    Tap("Play");
    WaitForState(WAITING_RUN, 30);
}

// A cargo left loose on the grid would be lost as the race starts, so the garage holds the race back as it does for a
// missing cargo: the Start button is grey, the cargo card has no check mark and a press asks for the cargo to be
// attached. Joined to the rover, the same cargo races.
TEST_F(GaragePlay, ACargoLeftLooseKeepsTheRaceFromStartingUntilItIsJoined) {
    WinTheFirstMissionOnTheThrottle();
    FollowTheWheelLesson();
    const auto& play = Find<UI::AnimatedButtonWithGrayscale>("Play");
    // The grid's upper right corner, well away from the rover.
    const Vec2 loose = CameraManagment::CameraManager::Instance()->MainCamera().WorldToScreen(Vec2{-1.2f, 6});
    Drag(Find<UI::TaskPartMoverUI>("Cargo"), loose, 0.4);
    RunFor(1.5);
    ASSERT_TRUE(CargoOnScreen());
    EXPECT_EQ(RoverConstructor::Instance()->IsRaceAvailable(), RoverConstructor::PlayAvailableStatus::MissingPackage);
    EXPECT_FALSE(play.IsVisualActive);
    EXPECT_FALSE(IsVisible("Cargo/Placed"));
    Screenshot("garage_cargo_loose");
    Tap("Play");
    RunFor(0.3);
    EXPECT_TRUE(ShowsText(Presets::TextPresets::GetLocalization(Presets::InGameText::MISSING_CARGO)));
    RunFor(1);
    EXPECT_EQ(State(), IN_MAIN_MENU);

    // Carried where the first rover carries its cargo, it is joined, and the race starts and runs.
    const Vec2 carried = CameraManagment::CameraManager::Instance()->MainCamera().WorldToScreen(
        RoverConstructor::Instance()->Owner().TransformPoint(Vec2{-1.5f, -1}));
    DragAt(*CargoOnScreen(), carried, 0.4);
    RunFor(1.5);
    EXPECT_EQ(RoverConstructor::Instance()->IsRaceAvailable(), RoverConstructor::PlayAvailableStatus::Available);
    EXPECT_TRUE(play.IsVisualActive);
    EXPECT_TRUE(IsVisible("Cargo/Placed"));
    Tap("Play");
    WaitForState(WAITING_RUN, 30);
    RunFor(1);
    EXPECT_EQ(State(), WAITING_RUN);
}

}  // namespace
}  // namespace Testing
