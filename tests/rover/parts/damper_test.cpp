/*
 * Compares how a crate rides on a damper and on a plain frame, and checks that the damper's spring
 * follows its stiffness curve. The same rover is built with either strut, so only the strut
 * differs between runs. Frequency reads what the physics joint has been given, Stiffness what the
 * curve asks for, and the tests set one against the other.
 */
#include "rover/parts/damper.h"

#include "engine/physics/body.h"
#include "engine/physics/joint.h"
#include "rover/rover_test.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Quarn::Physics;
using States = RoverPhysicsElement::ElementStates;

/// A second crate rides on the battery, on a damper or on a plain frame.
Construction LoadOn(const std::string& strut) {
    return BasicRoverWith({{"strut", strut, {1.5f, 0}}, {"load", "pp_crate", {1.5f, 1}}});
}

class DamperTest : public RoverTest {
protected:
    /// The greatest change of the load's velocity in one step, by the step, while the rover drops and lands.
    float PeakLoad() {
        // A step counts as 0.02 s, so a change of velocity of 0.1 in one step is a load of 5. The
        // 100 steps watch 2 s, which has to cover the landing.
        const Body& load = Part("load").PartRigidbody2D();
        Vec2 before = load.Velocity();
        float peak = 0;
        for (int step = 0; step < 100; ++step) {
            RunFrames();
            peak = std::max(peak, glm::length(load.Velocity() - before) / 0.02f);
            before = load.Velocity();
        }
        return peak;
    }
};

float Frequency(const RoverPartDamperSpecialPhysics& damper) {
    return damper.DamperSpring().WheelJoint2D->Spring().frequency;
}

/// The stiffness that the damper's curve gives at its present compression.
float Stiffness(RoverPartDamperSpecialPhysics& damper) {
    return damper.DamperSpring().SpringForceCurve.Evaluate(damper.GetSpringRatio()) * damper.springForceMultiplier;
}

TEST_F(DamperTest, ItTakesTheBlowOfALandingOffWhatItCarries) {
    std::vector<float> peaks;
    // The frame goes first, so peaks[0] is the measure for peaks[1]: with 100 on the frame, the
    // damper must stay below 70.
    for (const char* strut : {"part_terra_frame_basic", "part_sand_damper"}) {
        Restart();
        LayGround();
        Build(LoadOn(strut));
        TapThrottle();
        Launch({0, 1.2f});
        peaks.push_back(PeakLoad());
        EXPECT_FALSE(failure) << strut;
    }
    EXPECT_LT(peaks[1], peaks[0] * 0.7f) << "on a frame " << peaks[0] << ", on the damper " << peaks[1];
}

TEST_F(DamperTest, StiffensAsItIsCompressedFromItsFirstStepOn) {
    LayGround();
    Build(LoadOn("part_sand_damper"));
    auto& damper = Part<RoverPartDamperSpecialPhysics>("strut");
    damper.SetupProperties();
    // Before the first step the spring has the bare start of the curve, without the force
    // multiplier that Stiffness applies.
    EXPECT_FLOAT_EQ(Frequency(damper), damper.DamperSpring().SpringForceCurve.Evaluate(0));
    RunFrames();
    EXPECT_NEAR(Frequency(damper), Stiffness(damper), 1e-3f);
    EXPECT_GT(Frequency(damper), 5 * damper.DamperSpring().SpringForceCurve.Evaluate(0));
    RunFor(1);
    EXPECT_GT(damper.GetSpringRatio(), 30) << "the crate weighs it down";
    EXPECT_LT(damper.GetSpringRatio(), 95) << "without bottoming out";
    Photograph("part_sand_damper_loaded", Vec2(Part("strut").Owner().Position()), 2);
}

TEST_F(DamperTest, CutOffItGoesOnSpringing) {
    LayGround();
    Build(LoadOn("part_sand_damper"));
    auto& damper = Part<RoverPartDamperSpecialPhysics>("strut");
    TapThrottle();
    Break("battery");
    RunFor(0.1);
    // Breaking the battery leaves the strut whole but cut off, so it is Disabled and not Broken.
    ASSERT_EQ(Part("strut").ElementState, States::Disabled);
    // The extremes start at the wrong ends, so that the first reading between 0 and 100 replaces
    // both.
    float lowest = 100;
    float highest = 0;
    for (int step = 0; step < 100; ++step) {
        // Taken before the step, because the frequency that a step leaves belongs to the
        // compression it began with.
        const float stiffness = Stiffness(damper);
        RunFrames();
        lowest = std::min(lowest, damper.GetSpringRatio());
        highest = std::max(highest, damper.GetSpringRatio());
        ASSERT_NEAR(Frequency(damper), stiffness, 1e-3f) << "step " << step;
    }
    EXPECT_GT(highest - lowest, 10) << "the fall works it";
}

}  // namespace
}  // namespace Testing
