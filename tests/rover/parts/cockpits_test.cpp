/*
 * Builds rovers with a roofed cockpit or a lamp and checks how roofs take blows and how lights
 * behave at night. The roof tests strike the cockpit with balls dropped from just above it, then
 * read the result from the roof's sprite, the roof's own state and the pilot's shield. Ground has
 * to be laid before the rover is built: the roof fixture does it in its constructor, the night
 * test by itself.
 */
#include "engine/draw/light.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/physics/physics.h"
#include "rover/parts/lamp.h"
#include "rover/parts/roofed_cockpits.h"
#include "rover/pilot/pilot_controller.h"
#include "rover/rover_builder.h"
#include "rover/rover_test.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Quarn::Physics;
using namespace testing;

class RoofTest : public RoverTest {
protected:
    RoofTest() { LayGround(); }
    static RoofedCockpit& Roof() { return Part<RoofedCockpit>("cockpit"); }
    static bool IsShielded() { return BlackBox().PilotController()->PilotIgnoreCollisions(); }
    static std::string RoofSprite() { return Roof().Owner().Find("roof")->Get<SpriteRenderer>()->GetSprite().Name(); }
    // The stone starts just above the rover, already falling, and is destroyed after the wait. So
    // the wait is also the gap before the next stone, which starts from the same spot.
    void DropStone(float mass, float speed, double wait) {
        Body& stone = AddBall(Position() + Vec2(0, 1.35f), {0, -speed}, mass);
        RunFor(wait);
        stone.Owner().DestroyNow();
    }
};

TEST_F(RoofTest, TheAcidRoofTakesThreeHitsThatAreHalfASecondApart) {
    Build(BasicRoverWith({{"cockpit", "part_acid_cockpit", {0, -1.5f}}}));
    RunFor(1);
    DropStone(1, 4, 0.3);
    // This comes 0.3 s after the first stone, within the half second, so it does not count: the
    // sprite has moved on by one stage only.
    DropStone(1, 4, 0.3);
    EXPECT_THAT(RoofSprite(), EndsWith("roof_damaged_1"));
    // Dropped 0.6 s after the first stone, this is the second hit that counts. Its own wait of 0.6
    // s lets the next stone be the third.
    DropStone(1, 4, 0.6);
    EXPECT_FALSE(Roof().RoofBroken());
    DropStone(1, 4, 0.2);
    EXPECT_THAT(RoofSprite(), EndsWith("roof_damaged_3"));
    EXPECT_TRUE(Roof().RoofBroken());
    EXPECT_TRUE(IsShielded());
    RunFor(0.5);
    EXPECT_FALSE(IsShielded());
    EXPECT_FALSE(failure);
}

TEST_F(RoofTest, TheIceRoofShattersUnderAHeavyBlowAndDropsWhatStoodOnIt) {
    Build(BasicRoverWith({{"cockpit", "part_ice_cockpit", {0, -1.5f}}, {"rack", "part_terra_frame_basic", {0.5f, 0}}}));
    // The rover's own landing must break neither roof nor rack, or the later damage could not be
    // put down to the boulder.
    Launch({0, 3});
    RunFor(2);
    ASSERT_FALSE(Roof().RoofBroken());
    ASSERT_TRUE(Part("rack").IsIntact());

    Body& boulder = AddBall(Position() + Vec2(-0.3f, 1.6f), {0, -12}, 150);
    ASSERT_TRUE(RunUntil([&] { return Roof().RoofBroken(); }, 1));
    boulder.Owner().DestroyNow();
    EXPECT_FALSE(Part("rack").IsIntact());
    EXPECT_TRUE(Roof().Owner().Find("RoofPieces")->IsActive());
    // The rack is the one part beyond the basic rover's, so equal counts mean that nothing else
    // came off.
    EXPECT_EQ(Attached().size(), BasicRover().size());

    // A rover that is put away and shown again has put its pieces away too.
    RoverBuilder::Instance()->TurnOffElements();
    RoverBuilder::Instance()->TurnOnElements();
    EXPECT_FALSE(Roof().Owner().Find("RoofPieces")->IsActive());
}

TEST_F(RoofTest, ARoofThatWasBrokenAtTheCheckpointStaysSoWithoutShards) {
    world->checkpoint = {.PartsHealth = {{"cockpit", 30}}, .IceCockpitRoofBroken = true};
    Build(BasicRoverWith({{"cockpit", "part_ice_cockpit", {0, -1.5f}}}));
    RunFor(0.6);
    EXPECT_TRUE(Roof().RoofBroken());
    EXPECT_FALSE(Roof().Owner().Find("RoofPieces")->IsActive());
    EXPECT_FALSE(IsShielded());
}

using NightTest = RoverTest;

TEST_F(NightTest, TheBeaconBlinksAndTheLampFlickersUntilTheirPartsAreLost) {
    world->isDay = false;
    Object::Create("Moon").Add<Light>(LightSettings{.kind = LightSettings::Kind::Global, .intensity = 0.25f});
    LayGround();
    Build(BasicRoverWith({{"lamp", "part_cave_lamp", {2.5f, -2}}}));
    const Light& beacon = Part<Light>("cockpit");
    auto& lamp = Part<RoverPartLampSpecialPhysics>("lamp");
    // Equal bounds pin the flicker to one value, which can then be checked closely.
    lamp.minIntensity = lamp.maxIntensity = 0.5f;
    RunFor(1);
    Photograph("rover_night", Position());
    EXPECT_NEAR(beacon.settings.intensity, 0.5f, 0.1f);
    EXPECT_EQ(lamp.bgLight->settings.intensity, 1);

    Part("lamp").BringDamageToPart(1);
    RunFor(0.5);
    EXPECT_NEAR(lamp.bgLight->settings.intensity, 0.5f, 1e-3f);
    RunFor(2.5);
    // The beacon is read 1 s and 1 + 0.5 + 2.5 = 4 s after the build; two different values show
    // that it blinks.
    EXPECT_NEAR(beacon.settings.intensity, 1, 0.05f);

    Break("cockpit");
    RunFor(0.5);
    EXPECT_EQ(beacon.settings.intensity, 0);
    EXPECT_FALSE(lamp.bgLight->IsEnabled());
}

}  // namespace
}  // namespace Testing
