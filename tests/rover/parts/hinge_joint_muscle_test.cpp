/*
 * Turns a single ball with a muscle, first straight to an angle and then by a speed taken from a
 * curve. The ball starts 20 up, clear of the ground, so that nothing else turns it during the few
 * frames that are run.
 */
#include "rover/parts/hinge_joint_muscle.h"

#include "rover/rover_test.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Quarn::Physics;
using HingeJointMuscleTest = RoverTest;

TEST_F(HingeJointMuscleTest, EasesTheShortWayRoundAndRestsWhenSwitchedOff) {
    LayGround();
    Body& body = AddBall({0, 20}, {0, 0});
    body.Owner().SetAngle(10);
    auto& muscle = body.Owner().Add<HingeJointMuscle>();
    muscle._targetAngle = 350;
    muscle._force = 1000;
    RunFrames();
    // 350 and -10 are the same direction, but the body's angle is not wrapped, so its sign tells
    // which way it went.
    EXPECT_NEAR(body.Angle(), -10, 0.5f) << "it turns by -20, not by 340";

    muscle._targetAngle = 90;
    muscle.EnableMuscle(false);
    RunFrames();
    EXPECT_NEAR(body.Angle(), -10, 0.5f);
}

TEST_F(HingeJointMuscleTest, ItsSpeedFollowsItsCurveAndItFreezesThePoseRelativeToItsParent) {
    LayGround();
    Body& body = AddBall({0, 20}, {0, 0});
    Object& parent = Object::Create("parent");
    parent.SetAngle(30);
    body.Owner().SetAngle(50);
    auto& muscle = body.Owner().Add<HingeJointMuscle>();
    muscle.connectedParentTransform = &parent;
    // Takes the present pose as the target: 50 - 30 = 20 relative to the parent.
    muscle.CalcucateAngle();
    EXPECT_NEAR(muscle.TargetAngle(), 20, 0.01f);

    muscle.useForceChange = false;
    muscle.useAdditionalVelocityChange = true;
    muscle.additionalTorqueCurve = Curve::Linear({{0, 0}, {90, 90}});
    muscle.SetPower(2);
    // Turning the parent moves the target to 20 in the world while the body stays at 50.
    parent.SetAngle(0);
    RunFrames();
    // 30 degrees behind its target: back at 2 x 30 degrees a second.
    EXPECT_NEAR(body.AngularVelocity(), -60, 6);
}

}  // namespace
}  // namespace Testing
