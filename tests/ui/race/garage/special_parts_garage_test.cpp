#include "data/progress_test.h"
#include "ui/race/garage/garage_test.h"

namespace Testing {
namespace {

using namespace Engine;
using SpecialPartsGarageTest = GarageTest;

// A player who owns a saw, a damper and a hover pad drags each from its card onto the rover, where it joins up.
TEST_F(SpecialPartsGarageTest, EachIsDraggedOnFromItsCardAndJoinsTheRover) {
    struct Drop {
        const char* id;
        const char* tab;
        Vec2 cells;
    };
    const Drop drops[] = {{"part_ice_chainsaw", "Wheels", {3, -2}},
                          {"part_acid_gravity", "Utilities", {-2.5f, -2}},
                          {"part_sand_damper", "Frames", {1.5f, 0}}};
    for (const Drop& drop : drops) OwnPart(drop.id);
    OpenGarage();
    Tap("PartsButton");
    RunFor(0.8);
    for (const Drop& drop : drops) {
        SCOPED_TRACE(drop.id);
        const Target card(drop.id);
        if (!IsVisible(card)) {
            Tap(drop.tab);
            RunFor(0.6);
        }
        ASSERT_TRUE(IsVisible(card));
        const std::string mark = std::string(drop.id) + "/New";
        if (IsVisible(mark)) {
            Tap(mark);
            RunFor(2);
        }
        Drag(card, GridPoint(drop.cells), 0.4);
        RunFor(1);
        ASSERT_EQ(CountOnGrid(drop.id), 1);
        // Folded again, so that the next list's heading is in sight.
        Tap(drop.tab);
        RunFor(0.6);
    }
    for (const auto& part : Constructor().PartsOnGrid()) EXPECT_FALSE(part->IsDisconnected()) << part->ID();
    Screenshot("garage_saw_damper_pad");
}

}  // namespace
}  // namespace Testing
