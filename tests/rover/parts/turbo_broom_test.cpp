/*
 * Checks a broom that pushes the rover while the boost is held and there is energy. The tests
 * build a rover with the broom on its battery, set the pedals in the shared world, run the physics
 * and compare distance, energy, flame and sound. The broom is a separate body under its part, held
 * to the stand by joints and kept at its angle by a muscle. Losing the broom or the battery has to
 * undo all of these together.
 */
#include "rover/parts/turbo_broom.h"

#include "engine/physics/joint.h"
#include "rover/parts/hinge_joint_muscle.h"
#include "rover/rover_test.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Quarn::Physics;
using namespace testing;
using States = RoverPhysicsElement::ElementStates;

/// The broom's stand is on the battery, which is all that holds it.
Construction BroomRover() {
    return BasicRoverWith({{"broom", "part_acid_broom", {1.5f, 0}}});
}

class TurboBroomTest : public RoverTest {
protected:
    static RoverPartTurboBroomSpecialPhysics& Broom() { return Part<RoverPartTurboBroomSpecialPhysics>("broom"); }
    // The part and its child share a name: the part's owner is the stand, and the child found here
    // is the body that falls off.
    static Object& Handle() { return *Part("broom").Owner().Find("broom"); }
    /// Whether the hinge still holds the broom on its stand.
    static bool IsHeld() {
        // The joints are asked whether they are enabled, not whether they exist, so one that stays
        // on the object after it is switched off counts as released.
        return std::ranges::any_of(Handle().GetAll<Joint>(), [](const Joint* joint) { return joint->IsEnabled(); });
    }
    /// Of the broom against its stand.
    static float Tilt() { return DeltaAngle(Part("broom").Owner().Angle(), Handle().Angle()); }
};

TEST_F(TurboBroomTest, TheBoostTakesTheRoverFartherAndCostsEnergy) {
    std::vector<float> reached;
    std::vector<float> spent;
    for (const Construction& rover : {BasicRover(), BroomRover()}) {
        // A fresh start for each rover lets the two distances be compared from the same place.
        Restart();
        LayGround();
        auto& blackBox = Build(rover);
        const float full = blackBox.RealEnergy.Value();
        // The plain rover gets the boost as well, so the difference between the two runs comes
        // from the broom alone.
        world->gas = world->boost = true;
        RunFor(1.5);
        // Only the rover with the extra part has a broom to ask for.
        if (rover.size() > BasicRover().size()) {
            Photograph("turbo_broom_boosting", Position());
            // The muscle keeps the broom at its angle over the bumps and the push.
            EXPECT_NEAR(Tilt(), 0, 3);
            EXPECT_TRUE(Broom().IsLit());
        }
        reached.push_back(Position().x);
        spent.push_back(full - blackBox.RealEnergy.Value());
    }
    EXPECT_GT(reached[1], reached[0] + 2);
    EXPECT_GT(spent[1], spent[0]);
}

TEST_F(TurboBroomTest, ItsFlameLightAndSoundFollowTheBoostWhileThereIsEnergy) {
    LayGround();
    auto& rover = Build(BroomRover());
    rover.SpendEnergy(rover.RealEnergy.Value());
    world->boost = true;
    const Vec2 parked = Position();
    RunFor(0.5);
    EXPECT_FALSE(Broom().IsLit());
    EXPECT_EQ(world->audio->boosts, 0);
    EXPECT_NEAR(Position().x, parked.x, 0.05f);

    // The boost is still held from before, so the broom has to light as soon as energy returns,
    // without a new press.
    rover.RefuelEnergy(1);
    RunFor(0.2);
    EXPECT_TRUE(Broom().IsLit());
    EXPECT_EQ(world->audio->boosts, 1);
    EXPECT_GT(Position().x, parked.x + 0.1f);
    world->boost = false;
    RunFor(0.2);
    EXPECT_FALSE(Broom().IsLit());
    // The count falls back to zero, so it tells how many boost sounds are running, not how many
    // have been started.
    EXPECT_EQ(world->audio->boosts, 0);
}

TEST_F(TurboBroomTest, LostTheBroomFallsOffItsStandAndPushesNoMore) {
    // Breaking the battery takes away what the stand rests on, so the broom must let go in that
    // case too, though it was not hit itself.
    for (const char* lost : {"broom", "battery"}) {
        SCOPED_TRACE(lost);
        Restart();
        LayGround();
        auto& rover = Build(BroomRover());
        world->boost = true;
        RunFor(0.3);
        ASSERT_TRUE(IsHeld());
        Break(lost);
        RunFor(0.1);
        EXPECT_NE(Part("broom").ElementState, States::Enabled);
        EXPECT_FALSE(IsHeld());
        EXPECT_FALSE(Broom().Muscle().IsMuscleEnabled());
        EXPECT_FALSE(Broom().IsLit());
        EXPECT_EQ(world->audio->boosts, 0);
        // The boost is still held here, so an unchanged charge shows that the lost broom no longer
        // draws on the rover.
        const float energy = rover.RealEnergy.Value();
        RunFor(0.5);
        EXPECT_EQ(rover.RealEnergy.Value(), energy);
    }
}

}  // namespace
}  // namespace Testing
