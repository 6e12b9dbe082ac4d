/*
 * Checks the turbos that push a rover while the boost is held. The first tests compare distance,
 * energy and sound with those of a plain rover or an empty one. Others cover breaking, being cut
 * off from the rover, and the nozzle that stays level in its ring. The last two follow a change of
 * look from the animator to the body's sprite, and from there to listeners and stains. Pedals are
 * set in the shared world and take effect as the simulation runs.
 */
#include "rover/parts/turbo.h"

#include "engine/draw/animator.h"
#include "engine/draw/sprite_renderer.h"
#include "rover/parts/sprite_change_evt.h"
#include "rover/ports.h"
#include "rover/rover_test.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Quarn::Physics;
using namespace testing;
using Quarn::GUI_ROVER_CONTROLLERS;
using Quarn::HasFlag;
using States = RoverPhysicsElement::ElementStates;
using TurboTest = RoverTest;

/// The turbo stands on the battery, which is all that holds it.
Construction TurboRover() {
    return BasicRoverWith({{"turbo", "part_terra_turbine_basic", {1.5f, 0}}});
}

TEST_F(TurboTest, TheBoostTakesTheRoverFartherAndCostsEnergy) {
    std::vector<float> reached;
    std::vector<float> spent;
    // The plain rover must stay first, since the other results are measured against index 0. In
    // the rest the turbo is the last part, which is where the id for pictures and messages is
    // read.
    const std::vector<Construction> rovers{BasicRover(), TurboRover(),
                                           BasicRoverWith({{"turbo", "part_speedpack_turbine", {2, 0}}}),
                                           BasicRoverWith({{"turbo", "part_ice_gyroturbine", {1.5f, 0}}})};
    for (const Construction& rover : rovers) {
        Restart();
        LayGround();
        auto& blackBox = Build(rover);
        const float full = blackBox.RealEnergy.Value();
        world->gas = world->boost = true;
        RunFor(1.5);
        if (rover.size() > BasicRover().size()) Photograph(rover.back().id + "_boosting", Position());
        reached.push_back(Position().x);
        spent.push_back(full - blackBox.RealEnergy.Value());
    }
    for (const std::size_t turbo : {1, 2, 3}) {
        EXPECT_GT(reached[turbo], reached[0] + 2) << rovers[turbo].back().id;
        EXPECT_GT(spent[turbo], spent[0]) << rovers[turbo].back().id;
    }
}

// The ice turbine's nozzle hangs in a ring: it keeps the way that it was built facing while the rover climbs, and so
// does its push.
TEST_F(TurboTest, TheTurbineInItsRingKeepsItsNozzleLevelUpASlope) {
    // Flat up to x of 4, then rising 0.45 for each unit, which is about 24 degrees. The 15 awaited
    // below is therefore reached only once the rover is well onto the slope.
    LayGround([](float x) { return x > 4 ? (x - 4) * 0.45f : 0; });
    Build(BasicRoverWith({{"turbo", "part_ice_gyroturbine", {1.5f, 0}}}));
    const Object& ring = Part("turbo").Owner();
    const Object& nozzle = *ring.Find("turbine");
    world->gas = world->boost = true;
    ASSERT_TRUE(RunUntil([&] { return std::abs(DeltaAngle(0, ring.Angle())) > 15; }, 4)) << "the rover never climbed";
    // The ring has tilted by more than 15 degrees at this moment, so a nozzle within 1 degree of
    // level cannot simply be turning with it.
    EXPECT_NEAR(DeltaAngle(0, nozzle.Angle()), 0, 1);
    Photograph("part_ice_gyroturbine_climbing", Position());
}

TEST_F(TurboTest, ItsSoundRunsOnlyWhileItPushesWithEnergy) {
    LayGround();
    auto& rover = Build(TurboRover());
    rover.SpendEnergy(rover.RealEnergy.Value());
    world->boost = true;
    // Taken with the boost already held but no energy left, so the later checks tell a real push
    // from the rover settling on its wheels.
    const Vec2 parked = Position();
    RunFor(0.5);
    EXPECT_EQ(world->audio->boosts, 0);
    EXPECT_NEAR(Position().x, parked.x, 0.05f);

    // The boost was never let go, so the push and the sound have to resume with the energy alone.
    rover.RefuelEnergy(1);
    RunFor(0.2);
    EXPECT_EQ(world->audio->boosts, 1);
    EXPECT_GT(Position().x, parked.x + 0.1f);
    world->boost = false;
    RunFor(0.2);
    EXPECT_EQ(world->audio->boosts, 0);
}

TEST_F(TurboTest, BreakingWhileItPushesSilencesIt) {
    LayGround();
    Build(TurboRover());
    world->boost = true;
    RunFor(0.2);
    // The boost stays held, so it is the break that has to end the sound, not the release of the
    // pedal.
    Break("turbo");
    RunFor(0.2);
    EXPECT_EQ(world->audio->boosts, 0);
}

TEST_F(TurboTest, CutOffItFliesAwayAsARocketAndBlowsUp) {
    LayGround();
    auto& rover = Build(TurboRover());
    // Read afresh at each call, as the boost control is offered at first and has to vanish once
    // the turbo is cut off.
    const auto hasBoost = [&] { return HasFlag(rover.GuiRoverControllers.Value(), GUI_ROVER_CONTROLLERS::Boost); };
    EXPECT_TRUE(hasBoost());
    auto& turbo = Part<RoverPartTurboSpecialPhysics>("turbo");
    Body& body = Part("turbo").PartRigidbody2D();
    TapThrottle();
    // High above the ground, which would break it before its time.
    Launch({0, 80});
    // The turbo is not hit itself; it loses its support. That makes it Disabled rather than
    // Broken, the state in which it runs away.
    Break("battery");
    RunFor(0.1);
    EXPECT_EQ(Part("turbo").ElementState, States::Disabled);
    EXPECT_TRUE(turbo.IsRunaway());
    EXPECT_FALSE(hasBoost());
    // Taken after the cut, so the flight and the blast can be shown to cost the rover nothing.
    const float energy = rover.RealEnergy.Value();

    RunFor(0.3);
    EXPECT_GT(body.Velocity().x, 15);
    // For the first 0.4 seconds it flies straight, and the spin sets in later. A check made after
    // that would no longer find the angle near zero.
    EXPECT_NEAR(body.Angle(), 0, 1);
    RunFor(0.2);
    const float spun = body.Angle();
    RunFor(0.2);
    // The field works as degrees per second: over 0.2 seconds the turn is a fifth of its value,
    // give or take 5.
    EXPECT_NEAR(body.Angle() - spun, 0.2f * turbo._deadRotationTorque, 5);
    // The runs since the cut add up to 2.9 seconds here and to 3.1 after the next one, so the
    // blast has to come about 3 seconds after the cut.
    RunFor(2.1);
    EXPECT_EQ(Part("turbo").ElementState, States::Disabled);
    RunFor(0.2);
    EXPECT_EQ(Part("turbo").ElementState, States::Broken);
    EXPECT_EQ(rover.RealEnergy.Value(), energy);
    EXPECT_EQ(world->audio->boosts, 0);
}

/// Stands in for the stains, noting each picture they are told to follow.
class FollowingDirt : public Component, public Quarn::IPartDirt {
public:
    void SetRenderEnabled(bool) override {}
    // Names are kept in order and with repeats, so a test sees a picture that was sent twice as
    // well as one that was missed.
    void UpdateSpriteUV(const Sprite& sprite) override { followed.push_back(sprite.Name()); }
    void AcidPart(float, float, float) override {}
    std::vector<std::string> followed;
};

TEST_F(TurboTest, ItsBodyChangesLookWhileItPushesAndTellsWhoListens) {
    LayGround();
    Build(TurboRover());
    Object& body = *Part("turbo").Owner().Find("body");
    auto& relay = *body.Get<SpriteChangeEvt>();
    std::vector<std::string> heard;
    Subscription listening = relay.OnSpriteImageChanged.Subscribe([&](const Sprite& s) { heard.push_back(s.Name()); });
    world->gas = world->boost = true;
    RunFor(0.3);
    world->boost = false;
    RunFor(0.3);
    const std::vector<std::string> looks{"parts/terra_turbine_basic/body_boost", "parts/terra_turbine_basic/body"};
    // Exactly two changes are expected, one at the start of the push and one at its end. A repeat
    // while the boost is held would fail this.
    EXPECT_EQ(heard, looks);
    EXPECT_EQ(body.Get<SpriteRenderer>()->GetSprite().Name(), looks.back());

    // Once the subscription has ended, a change raised by hand must leave the list at its two
    // names.
    listening.End();
    relay.SpriteImageChanged(Sprite::Find(looks[0]));
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(TurboTest, ItsStainsFollowTheBodysLookOnlyWhileItIsEnabled) {
    LayGround();
    Build(TurboRover());
    Object& part = Part("turbo").Owner();
    auto& dirt = part.Add<FollowingDirt>();
    auto& turbo = Part<RoverPartTurboSpecialPhysics>("turbo");
    // The stains came after the turbo was enabled; enabling it again lets it find them.
    turbo.SetEnabled(false);
    turbo.SetEnabled(true);
    world->gas = world->boost = true;
    RunFor(0.3);
    world->boost = false;
    RunFor(0.3);
    const std::vector<std::string> looks{"parts/terra_turbine_basic/body_boost", "parts/terra_turbine_basic/body"};
    EXPECT_EQ(dirt.followed, looks);

    // A disabled turbo pushes nothing, so its animation is driven by hand; the body still changes, the stains do not.
    turbo.SetEnabled(false);
    auto& animator = *part.Find("body")->Get<Animator>();
    animator.SetTrigger("Impulse");
    RunFor(0.1);
    // This shows that the animation did run and the body did change, without which the unchanged
    // list of stains below would prove nothing.
    EXPECT_EQ(part.Find("body")->Get<SpriteRenderer>()->GetSprite().Name(), looks[0]);
    animator.SetTrigger("StopShake");
    RunFor(0.1);
    EXPECT_EQ(dirt.followed, looks);
}

}  // namespace
}  // namespace Testing
