/*
 * Drives the garage through its own controls: four owned thrusters are dragged from their cards
 * onto the basic rover, checked on the grid and then carried into a race built from what the
 * garage saved. One table of part ids and drop points feeds both loops, so the grid and the race
 * are checked for the same four parts. The order matters: parts are owned before the garage opens,
 * and the construction is saved before the stored rover is built.
 */
#include "data/progress_test.h"
#include "rover/garage/rover_constructor.h"
#include "rover/garage/rover_model_element.h"
#include "ui/race/garage/garage_test.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Quarn;
using enum GameModes::GameModeState;

using GarageThrustersTest = GarageTest;

TEST_F(GarageThrustersTest, EachThrusterIsDraggedOnFromItsCardAndJoinsTheRover) {
    // Where each joins the basic rover: beside the battery, on it, on the crate and behind the rear frame.
    const std::pair<const char*, Vec2> thrusters[] = {{"part_ice_nitro", {2.5f, -1}},
                                                      {"part_acid_broom", {1.5f, 0}},
                                                      {"part_sand_exhaust", {-1.5f, 0}},
                                                      {"part_sand_propeller", {-2.5f, -1.5f}}};
    for (const auto& [id, at] : thrusters) OwnPart(id);
    OpenGarage();
    Tap("PartsButton");
    RunFor(0.8);
    for (const auto& [id, at] : thrusters) {
        SCOPED_TRACE(id);
        const Target card(id);
        ASSERT_TRUE(IsVisible(card));
        Tap(std::string(id) + "/New");
        RunFor(1);
        Drag(card, GridPoint(at), 0.4);
        RunFor(1);
        // An ASSERT, because the loop below skips parts with another id and would pass without a
        // single check if this one were not on the grid.
        ASSERT_EQ(CountOnGrid(id), 1);
        for (const auto& part : Constructor().PartsOnGrid()) {
            if (part->ID() != id) continue;
            EXPECT_LT(glm::distance(ScreenPointOf(*part), GridPoint(at)), 10);
            EXPECT_TRUE(::RoverConstructor::HasRMEConnection(*part));
            EXPECT_FALSE(part->IsCrossing());
        }
    }
    Screenshot("garage_thrusters");

    Tap("Play");
    RunFor(0.3);
    EXPECT_EQ(Game().State(), TO_GAME_SCENE_FROM_CONSTRUCTOR);

    // The race takes what the garage saved, with all four joined to the cockpit.
    Constructor().ExitWithSave();
    LayGround();
    auto& rover = BuildStored();
    RunFrames();
    for (const auto& [id, at] : thrusters) {
        const auto* part = rover.FindFirstPartByID(id);
        ASSERT_TRUE(part) << id;
        EXPECT_TRUE(part->IsIntact()) << id;
    }
}

}  // namespace
}  // namespace Testing
