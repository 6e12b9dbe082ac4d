#include "data/progress_test.h"
#include "ui/race/garage/garage_test.h"
#include "ui/race/garage/scroll_part_mover_ui.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Quarn;
using enum GameModes::GameModeState;

constexpr char kTrack[] = "part_cave_track";

using TrackGarageTest = GarageTest;

TEST_F(TrackGarageTest, ATrackIsDraggedOnUnderTheRoverAndSetsOffWithTheRover) {
    OwnPart(kTrack);
    Construction rover = BasicRover();
    std::erase_if(rover, [](const Placed& part) { return part.name.ends_with("wheel"); });
    OpenGarage(rover);
    Tap("PartsButton");
    RunFor(0.6);
    const Target card(kTrack);
    ASSERT_TRUE(IsVisible(card));
    Tap(std::string(kTrack) + "/New");
    RunFor(2);
    // Under the rear frame and the cockpit, which it holds on to at three points.
    Drag(card, GridPoint({-0.5f, -3}), 0.4);
    RunFor(1);
    ASSERT_EQ(CountOnGrid(kTrack), 1);
    EXPECT_EQ(Find<UI::ScrollPartMoverUI>(card).Count(), 0);
    Screenshot("garage_track_on");

    Tap("Play");
    RunFor(0.3);
    EXPECT_EQ(Game().State(), TO_GAME_SCENE_FROM_CONSTRUCTOR);
    // The race's mode saves the construction, and builds the rover from it (see the track's own tests).
    Constructor().ExitWithSave(true);
    EXPECT_EQ(std::ranges::count(Progress().Garage_1(), std::string(kTrack), &Backend::SubclassRoverModelElement::ID),
              1);
}

}  // namespace
}  // namespace Testing
