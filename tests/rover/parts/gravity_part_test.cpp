/*
 * Puts gravity pads where the rover's wheels were and checks how high they float it, how much
 * weight they carry far above the ground, and what is left when they are cut off or broken.
 * Hovering is measured by a ray from a part down to the terrain, lift by the rover's change of
 * speed in free fall.
 */
#include "rover/parts/gravity_part.h"

#include "core/presets/layer_presets.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "rover/rover_test.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Quarn::Physics;
using States = RoverPhysicsElement::ElementStates;

/// The basic rover on two pads, or on two frames, where its wheels were.
Construction PadRover(const std::string& id = "part_acid_gravity") {
    return BasicRoverWith({{"rear_wheel", id, {-1.5f, -3}}, {"front_wheel", id, {1.5f, -3}}});
}

class GravityTest : public RoverTest {
protected:
    /// How high the bottom of a part is above the level ground.
    static float Clearance(const std::string& part) {
        const Vec2 centre(Part(part).Owner().Position());
        // The ray sees only the terrain layer, so the rover's own parts cannot stop it. From the
        // centre to the bottom is 0.45, so a hit at 0.75 means a clearance of 0.3. The part must
        // have ground within 5 units below it, as the hit is used directly.
        return Engine::Physics::Raycast(centre, {0, -1}, 5, MaskOf({Quarn::Presets::LayerPresets::TerrainGrass}))
                   ->distance -
               0.45f;
    }
};

TEST_F(GravityTest, ItsPadsFloatTheRoverAtTheirHeight) {
    std::vector<float> clearances;
    for (const char* id : {"part_terra_frame_basic", "part_acid_gravity"}) {
        Restart();
        LayGround();
        Build(PadRover(id));
        TapThrottle();
        Launch({0, 1});
        RunFor(4);
        // The lower of the two is kept, so one pad that sags is enough to fail the test.
        clearances.push_back(std::min(Clearance("rear_wheel"), Clearance("front_wheel")));
    }
    EXPECT_LT(clearances[0], 0.1f) << "frames lie on the ground";
    EXPECT_GT(clearances[1], 0.2f) << "pads float above it";
    EXPECT_LT(clearances[1], 0.45f);
    EXPECT_NEAR(Velocity().y, 0, 0.05f);
    Photograph("part_acid_gravity_hovering", Position());

    const auto& pad = Part<RoverPartGravitySpecialPhysics>("rear_wheel");
    EXPECT_EQ(pad.MaxForce(), Vec2(0, 100 * Part("rear_wheel").PropertyValue(Quarn::RoverPartProperties::Power)));
    EXPECT_GT(pad.MaxForceUsage().y, 0) << "it lifts more than its own weight";
}

TEST_F(GravityTest, HighUpItCarriesOnlyItsOwnWeightAndOverNoGroundNothing) {
    struct Fall {
        Vec2 from;
        float expected;
    };
    LayGround();
    Build(PadRover());
    TapThrottle();
    float total = 0;
    float pads = 0;
    for (const auto& part : BlackBox().GetRoverPhysicsModel()) total += part->Mass();
    for (const char* name : {"rear_wheel", "front_wheel"}) pads += Part(name).Mass();
    const float g = -Engine::Physics::Gravity().y;
    // Pads that carry just their own weight leave the rest of the rover to pull all of it down:
    // with a total of 100, pads of 20 and g of 10, it falls at 8 instead of 10. At x = 800 there
    // is no ground below, so it falls at the full g.
    for (const Fall& fall : {Fall{{0, 20}, -g * (total - pads) / total}, Fall{{800, 20}, -g}}) {
        Launch(fall.from);
        RunFrames(2);
        const float before = Velocity().y;
        RunFor(0.4);
        EXPECT_NEAR((Velocity().y - before) / 0.4f, fall.expected, 0.3f) << "at x = " << fall.from.x;
    }
}

TEST_F(GravityTest, CutOffItStillHoversAndBrokenItGoesDark) {
    LayGround();
    Build(PadRover());
    TapThrottle();
    RunFor(2);
    Break("rear");
    RunFor(2);
    // The pad is whole but has lost the frame that held it, and it must go on working in this
    // state.
    ASSERT_EQ(Part("rear_wheel").ElementState, States::Disabled);
    EXPECT_GT(Clearance("rear_wheel"), 0.2f);
    EXPECT_TRUE(Part<RoverPartGravitySpecialPhysics>("rear_wheel").IsGlowing());

    Break("front_wheel");
    EXPECT_FALSE(Part<RoverPartGravitySpecialPhysics>("front_wheel").IsGlowing());
}

}  // namespace
}  // namespace Testing
