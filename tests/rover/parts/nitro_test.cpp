#include "rover/parts/nitro.h"

#include "rover/rover_test.h"
#include "rover/wheels/wheel_part.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Quarn::Physics;
using namespace testing;
using States = RoverPhysicsElement::ElementStates;

/// The bottle stands on the battery, which is all that holds it.
Construction NitroRover() {
    return BasicRoverWith({{"nitro", "part_ice_nitro", {1.5f, 0}}});
}

class NitroTest : public RoverTest {
protected:
    static RoverPartNitroSpecialPhysics& Nitro() { return Part<RoverPartNitroSpecialPhysics>("nitro"); }
    /// The top speed of the rear wheel, which the bottle's boost raises.
    static float TopRpm() { return BlackBox().Wheels().front()->MainWheel().MaxWheelRPM(); }
    /// Takes the part's health down to a share of its most.
    static void Hurt(const std::string& name, float toShare) {
        RoverPhysicsElement& part = Part(name);
        part.BringDamageToPart(static_cast<float>(part.Health().Value()) -
                               toShare * static_cast<float>(part.MaxHealth()));
    }
};

TEST_F(NitroTest, FiredOnceItDrivesTheWheelsFasterForTenSeconds) {
    std::vector<float> reached;
    for (const Construction& rover : {BasicRover(), NitroRover()}) {
        Restart();
        LayGround();
        Build(rover);
        world->gas = true;
        RunFor(0.1);
        if (rover.size() > BasicRover().size()) {
            const float normal = TopRpm();
            EXPECT_THAT(BlackBox().AvailablesNitro(), SizeIs(1));
            Nitro().ActivateNitro();
            EXPECT_NEAR(TopRpm(), normal * Nitro().XModifier(), 1);
            EXPECT_GT(Nitro().XModifier(), 1);
        }
        RunFor(4);
        if (rover.size() > BasicRover().size()) Photograph("nitro_boosting", Position());
        reached.push_back(Position().x);
    }
    EXPECT_GT(reached[1], reached[0] + 5);

    // It runs out after its ten seconds, and is spent for the rest of the race.
    const float boosted = TopRpm();
    EXPECT_NEAR(Nitro().Timer().Value(), 10 - 4, 0.1f);
    RunFor(5.8f);
    EXPECT_GT(Nitro().Timer().Value(), 0);
    EXPECT_FALSE(Nitro().Used());
    RunFor(0.3f);
    EXPECT_EQ(Nitro().Timer().Value(), 0);
    EXPECT_TRUE(Nitro().Used());
    EXPECT_NEAR(TopRpm(), boosted / Nitro().XModifier(), 1);
    EXPECT_THAT(BlackBox().AvailablesNitro(), IsEmpty());
    Nitro().ActivateNitro();
    EXPECT_EQ(Nitro().Timer().Value(), 0);
    EXPECT_NEAR(TopRpm(), boosted / Nitro().XModifier(), 1);
}

TEST_F(NitroTest, ItsPowerSetsHowTheWheelsChange) {
    LayGround();
    Build(NitroRover());
    TapThrottle();
    const float normal = TopRpm();
    // Weak bottles slow the rover down; without power there is nothing to fire.
    for (const auto& [power, speed] : std::vector<std::pair<int, float>>{{10, 0.448f}, {30, 1.97f}, {0, 1}}) {
        Nitro().SetPower(power);
        Nitro().ForceResetNitro();
        Nitro().ActivateNitro();
        EXPECT_NEAR(TopRpm() / normal, speed, 0.01f) << power;
    }
}

TEST_F(NitroTest, CutOffItEndsItsBoostAndCannotBeFired) {
    for (const bool broken : {false, true}) {
        Restart();
        LayGround();
        Build(NitroRover());
        TapThrottle();
        const float normal = TopRpm();
        Nitro().ActivateNitro();
        RunFor(1);
        if (broken) {
            Break("nitro");
        } else {
            Break("battery");
        }
        RunFor(0.1);
        EXPECT_EQ(Part("nitro").ElementState, broken ? States::Broken : States::Disabled);
        EXPECT_NEAR(TopRpm(), normal, 1) << broken;
        EXPECT_FALSE(Nitro().Used());
        EXPECT_THAT(BlackBox().AvailablesNitro(), IsEmpty());

        Nitro().ActivateNitro();
        EXPECT_NEAR(TopRpm(), normal, 1) << broken;
    }
}

TEST_F(NitroTest, BelowHalfItsHealthItLeaksAndCannotBeFired) {
    LayGround();
    Build(NitroRover());
    TapThrottle();
    const float normal = TopRpm();
    // Health that halves evenly, so that the bottle can stand at exactly half of it.
    Part("nitro").SetMaxHealth(26);
    Part("nitro").Heal(26);
    Hurt("nitro", 0.5f);
    ASSERT_EQ(Part("nitro").Health().Value(), 13);
    EXPECT_TRUE(Nitro().CanUse());
    EXPECT_FALSE(Nitro().IsDeflating());
    Nitro().ActivateNitro();
    RunFor(2);
    const float left = Nitro().Timer().Value();

    Hurt("nitro", 0.4f);
    EXPECT_FALSE(Nitro().CanUse());
    EXPECT_FALSE(BlackBox().CanUseNitro());
    EXPECT_NEAR(TopRpm(), normal, 1);
    EXPECT_TRUE(Nitro().IsDeflating());
    RunFor(0.5);
    EXPECT_EQ(Nitro().Timer().Value(), left);
    EXPECT_FALSE(Nitro().Used());
    Photograph("nitro_leaking", Position());
    Nitro().ActivateNitro();
    EXPECT_NEAR(TopRpm(), normal, 1);

    // Mended, it stops leaking, and the boost that it lost can be fired again.
    Part("nitro").Heal(Part("nitro").MaxHealth());
    EXPECT_TRUE(Nitro().CanUse());
    EXPECT_FALSE(Nitro().IsDeflating());
    Nitro().ActivateNitro();
    EXPECT_GT(TopRpm(), normal * 1.2f);
}

TEST_F(NitroTest, ItsLeakPushesItAboutForFiveSeconds) {
    LayGround();
    Build(NitroRover());
    TapThrottle();
    // High in the air, where only the leak pushes the bottle off the rover's line of flight.
    Launch({0, 80});
    Break("battery");
    RunFor(0.1);
    Body& bottle = Part("nitro").PartRigidbody2D();
    const Vec2 drift = bottle.Velocity() - Velocity();
    Hurt("nitro", 0.3f);
    EXPECT_TRUE(Nitro().IsDeflating());
    RunFor(1);
    const Vec2 pushed = bottle.Velocity() - Velocity();
    EXPECT_GT(glm::distance(pushed, drift), 5);
    RunFor(4.1f);
    EXPECT_FALSE(Nitro().IsDeflating());
}

}  // namespace
}  // namespace Testing
