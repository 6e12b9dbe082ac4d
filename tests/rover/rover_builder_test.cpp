/*
 * Checks what the builder makes of a stored construction: links and joints, health, mass, what is
 * cut off at the start, and the ghost that replays a recorded rover. What shapes a rover, such as
 * a checkpoint, an owned part or an unlocked upgrade, is set before the Build that should show it.
 * Several tests build again in the same race to see that a change arrives, or that it leaves
 * nothing behind.
 */
#include "rover/rover_builder.h"

#include "data/catalogue/rover_parts_manager.h"
#include "data/game_state/game_mode_manager.h"
#include "data/progress/core_data.h"
#include "data/progress/user_part.h"
#include "data/progress/user_progress.h"
#include "data/progress_test.h"
#include "engine/physics/joint.h"
#include "rover/ghost/replay_stream.h"
#include "rover/ghost/rover_shadow_base_item.h"
#include "rover/parts/extra_switch.h"
#include "rover/rover_test.h"
#include "rover/templates/part_templates.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Quarn;
using namespace testing;
using RoverBuilderTest = RoverTest;
using State = Quarn::Physics::RoverPhysicsElement::ElementStates;

TEST_F(RoverBuilderTest, GivesEachSideOfABindingAJointAsStrongAsTheirMeanHealth) {
    Build();
    const auto& wheel = Part("rear_wheel").NearElements;
    ASSERT_EQ(wheel.size(), 1u);
    EXPECT_EQ(wheel[0].neighbour, &Part("rear"));
    // The sum times 1400 is the mean times 2800: parts of 25 and 60 give a joint that holds up to
    // 119000.
    EXPECT_FLOAT_EQ(wheel[0].joint->BreakForce(),
                    (Part("rear").MaxHealth() + Part("rear_wheel").MaxHealth()) * 1400.0f);
    EXPECT_THAT(Part("rear").Neighbours(), UnorderedElementsAre(&Part("cockpit"), &Part("rear_wheel"), &Part("cargo")));
}

TEST_F(RoverBuilderTest, TurnedPartsStayWhereTheyWerePlaced) {
    LayGround();
    Build(BasicRoverWith({{"bumper", "part_terra_wheel_basic", {2.5f, -2}, 90}}));
    RunFor(1);
    EXPECT_TRUE(Part("bumper").IsIntact());
    // Measured in the front frame's own axes, so the rover may roll or tilt meanwhile: (2.5, -2)
    // less (1.5, -2) is (1, 0).
    const Vec3 offset = Part("front").Owner().InverseTransformPoint(Part("bumper").Owner().Position());
    EXPECT_NEAR(glm::distance(offset, Vec3(1, 0, 0)), 0, 0.02f);
    EXPECT_NEAR(Part("bumper").Owner().Angle(), 90, 3);
}

TEST_F(RoverBuilderTest, CutsOffLooseCargoAtTheStart) {
    auto& rover = Build(BasicRoverWith({{"cargo", "pp_crate", {4.5f, 2}}}));
    // At (4.5, 2) the crate touches no other part. It is cut off within Build, before any frame
    // runs, and without the shake that a joint giving way in the race causes.
    EXPECT_EQ(Part("cargo").ElementState, State::Disabled);
    EXPECT_FALSE(rover.CheckRaceAvalibleByCurrentUserActivity());
    EXPECT_EQ(world->shakes, 0);
    EXPECT_TRUE(Build().CheckRaceAvalibleByCurrentUserActivity());

    // Whatever it carries, a farming rover may go; a delivery needs a cargo box.
    using Activity = GameModes::UserActivityGameState;
    const auto mayGoOn = [](Activity activity) {
        GameModes::GameModeManager::SetUserActivityState(activity);
        return BlackBox().CheckRaceAvalibleByCurrentUserActivity();
    };
    EXPECT_TRUE(mayGoOn(Activity::Farming));
    EXPECT_FALSE(mayGoOn(Activity::Delivery));
    // Called only for its side effect: it leaves the activity at Campaign instead of Delivery. The
    // state belongs to the game mode and not to this rover.
    mayGoOn(Activity::Campaign);
}

TEST_F(RoverBuilderTest, ShowsWhatTheExtraUpgradeAddsOnceItIsUnlocked) {
    const auto showsExtra = [] {
        // The search has to include inactive objects, as the extra is hidden until it is unlocked.
        const auto* extra =
            Part("rear_wheel").Owner().GetInChildren<Physics::RoverPartExtraSpecialPhysics>(Inactive::Include);
        return Engine::Ref(extra)->Owner().IsActive();
    };
    Build();
    EXPECT_FALSE(showsExtra());
    Data::CoreData::BasicUserProgress().RoverParts().Value().at("part_terra_wheel_basic")->UnlockExtra();
    Build();
    EXPECT_TRUE(showsExtra());
}

TEST_F(RoverBuilderTest, RebuildsOnlyWhatReachedTheCheckpoint) {
    // The front wheel and the cargo are not listed, so they are not rebuilt. That leaves the front
    // frame two neighbours, the cockpit and the battery.
    world->checkpoint = {
        .Energy = 12.5f,
        .PartsHealth = {{"cockpit", 7}, {"front", 25}, {"rear", 25}, {"rear_wheel", 60}, {"battery", 20}}};
    auto& rover = Build();
    EXPECT_THAT(Attached(), ElementsAre("cockpit", "rear", "front", "rear_wheel", "battery"));
    EXPECT_EQ(Part("cockpit").Health().Value(), 7);
    EXPECT_EQ(rover.RealEnergy.Value(), 12.5f);
    EXPECT_EQ(Part("front").NearElements.size(), 2u);
}

TEST_F(RoverBuilderTest, ACockpitsModifierReachesOnlyItsOwnRover) {
    OwnPart("part_acid_cockpit");
    Build();
    const int plain = Part("rear_wheel").MaxHealth();
    Build(BasicRoverWith({{"cockpit", "part_acid_cockpit", {0, -1.5f}}}));
    EXPECT_NEAR(Part("rear_wheel").MaxHealth(), plain * 1.1, 1);
    // Back to the basic cockpit, to show that the modifier did not stick to the wheel's shared
    // data.
    Build();
    EXPECT_EQ(Part("rear_wheel").MaxHealth(), plain);
}

TEST_F(RoverBuilderTest, ScalesMassByTheCatalogueAndLeavesThePilotOut) {
    Build(BasicRoverWith({{"cargo", "pp_safe", {-1.5f, -1}}}));
    EXPECT_FLOAT_EQ(Part("cargo").Mass(), 60);
    EXPECT_FLOAT_EQ(Part("cockpit").Mass(), 40.5f);
}

TEST_F(RoverBuilderTest, AGhostReplaysWhatAPartRecordsAndSkipsUnknownParts) {
    Build();
    Break("battery");
    const auto real = RoverBuilder::Instance()->GetRoverRealShadowItems();
    ASSERT_EQ(real.size(), BasicRover().size());
    EXPECT_TRUE(real.front()->IsCockpit());
    // Index 5 is the battery by the order of BasicRover. Positions are recorded in hundredths:
    // (1.5, -1) becomes x150 and y-100.
    const std::string record = real[5]->ParamsToString(real[5]->TakeParams());
    EXPECT_EQ(record, "x150;y-100;r0;s1;");

    const ReplaySystem::ReplayStream stream{
        .Rover = {{"part_gone", "gone"}, {"part_terra_battery_basic", "battery", {50, 0}, 270}}, .PosX = 250};
    Object& root = Object::Create("Ghost");
    RoverBuilder::Instance()->BuildShadowRover(&stream, root);
    EXPECT_TRUE(log.Has("CanGetRoverPartSI: PartDataItem by id part_gone is null"));
    ASSERT_EQ(root.ChildCount(), 1);
    Object& ghost = root.Child(0);
    // The part's 50 and the stream's 250 add up to 300 hundredths, which is x = 3.
    EXPECT_EQ(ghost.Position(), Vec3(3, 0, 0));

    ghost.Add<ReplaySystem::RoverShadowBaseItem>().MakeSequence(record, 0.2f);
    RunFor(0.1);
    // Halfway through the 0.2 seconds. From 0.5 to 1.5 the middle is 1, and from 270 degrees,
    // taken as -90, the short way to 0 passes -45.
    EXPECT_NEAR(ghost.LocalPosition().x, 1, 0.11f);
    EXPECT_NEAR(ghost.LocalAngle(), -45, 10);
    RunFor(0.2);
    EXPECT_FALSE(ghost.IsActive());
}

TEST_F(RoverBuilderTest, EveryPartWithADocumentHasItsTemplates) {
    int count = 0;
    for (const auto& [id, record] : Data::RoverPartsManager::Instance().AllRoverParts()) {
        if (!PartTemplates::Document(*record)) continue;
        SCOPED_TRACE(id);
        ASSERT_TRUE(PartTemplates::Race(*record));
        ASSERT_TRUE(PartTemplates::Ghost(*record));
        // Rows of nine, 3.2 m apart: the tenth part starts the second row at (0, -3.2). The
        // picture below is centred on the fifth column and shows five rows.
        Instantiate(*PartTemplates::Ghost(*record)).SetPosition(Vec2(count % 9, -(count / 9)) * 3.2f);
        ++count;
    }
    ASSERT_GT(count, 0);
    RunFrames();
    Photograph("rover_parts", {12.8f, -6.4f}, 8.5f);
}

}  // namespace
}  // namespace Testing
