#include "world/effects/part_effects.h"

#include <cmath>

#include "engine/draw/particle_system.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/physics/body.h"
#include "rover/race/rover_physics_element.h"
#include "world/track_test.h"

namespace Testing {
namespace {

using namespace Engine;
using Quarn::Physics::RoverPhysicsElement;

/// A race rover at rest on level ground, with the game's own part effects.
class PartEffectsTest : public TrackTest {
protected:
    PartEffectsTest() {
        Quarn::PartEffectsPort.Wire<Quarn::FX::PartEffects>();
        LayFlat("");
        Race();
        RunFor(1);
    }

    static ParticleSystem& System(const std::string& part, const std::string& name) {
        return *Ref(Part(part).Owner().Find(name)->Get<ParticleSystem>());
    }
    static bool Plays(const std::string& part, const std::string& name) { return System(part, name).IsPlaying(); }
    /// Sets the health to a fraction of the most, by damage or repair.
    static void SetHealth(const std::string& name, float fraction) {
        RoverPhysicsElement& part = Part(name);
        const int target = static_cast<int>(std::lround(fraction * part.MaxHealth()));
        const int now = part.Health().Value();
        if (target < now) part.BringDamageToPart(static_cast<float>(now - target));
        if (target > now) part.Heal(target - now);
    }
};

// Smoke comes below three quarters of the health and lightning below half; a repair past each line takes them away.
TEST_F(PartEffectsTest, SmokeAndLightningFollowTheHealthBothWays) {
    SetHealth("front", 0.8f);
    EXPECT_FALSE(Plays("front", "Smoke"));
    SetHealth("front", 0.6f);
    EXPECT_TRUE(Plays("front", "Smoke"));
    EXPECT_FALSE(Plays("front", "Lightning"));
    const float rateAt60 = System("front", "Smoke").settings.rate;
    SetHealth("front", 0.45f);
    EXPECT_TRUE(Plays("front", "Lightning"));
    EXPECT_GT(System("front", "Smoke").settings.rate, rateAt60) << "thicker as the part weakens";
    RunFor(0.8);
    Photograph("part_smoke_and_lightning", Vec2(Part("front").Owner().Position()), 2);

    SetHealth("front", 0.6f);
    EXPECT_FALSE(Plays("front", "Lightning"));
    EXPECT_TRUE(Plays("front", "Smoke"));
    SetHealth("front", 0.9f);
    EXPECT_FALSE(Plays("front", "Smoke"));
}

// A part that breaks bursts once and then shows nothing more, not even the smoke of a battery cut off afterwards; a
// battery cut off while whole smokes heavily.
TEST_F(PartEffectsTest, ABreakBurstsOnceAndACutOffBatterySmokes) {
    SetHealth("front", 0.4f);
    ASSERT_TRUE(Plays("front", "Smoke"));
    Break("front");
    RunFrames(2);
    EXPECT_TRUE(Plays("front", "Explosion"));
    EXPECT_TRUE(Plays("front", "ExplosionSparks"));
    EXPECT_FALSE(Plays("front", "Smoke"));
    EXPECT_FALSE(Plays("front", "Lightning"));
    Photograph("part_bursts", Vec2(Part("front").Owner().Position()), 2);
    RunFor(1.5);
    Part("front").PartWasDisabled.Raise(Part("front"));
    Part("front").PartWasAcidEnter.Raise(Part("front"));
    EXPECT_FALSE(Plays("front", "AcidFumes")) << "a broken part reacts to nothing";
    EXPECT_FALSE(Plays("front", "Explosion"));

    Part("battery").MakePartDisabled(true);
    RunFrames(2);
    EXPECT_TRUE(System("battery", "BigSmoke").Owner().IsActive());
    EXPECT_TRUE(Plays("battery", "BigSmoke"));
    Part("battery").OnAcidEnter();
    EXPECT_TRUE(Plays("battery", "AcidFumes"));
    Part("battery").OnAcidExit();
    EXPECT_FALSE(Plays("battery", "AcidFumes"));
}

// A hit flashes the part and shakes only its looks, never its body, and puts them back; a part nearly gone does not
// shake.
TEST_F(PartEffectsTest, AHitFlashesAndShakesTheLooksAndNotTheBody) {
    Object& bound = *Part("front").Owner().Find("Bound");
    const Vec3 rest = bound.LocalPosition();
    const Body& body = Part("front").PartRigidbody2D();
    const Vec2 bodyBefore = body.Position();
    const auto& look = *Ref(bound.GetInChildren<SpriteRenderer>());
    ASSERT_EQ(look.GetMaterial().Shader(), "rover_part");
    Part("front").BringDamageToPart(1);
    RunFrames();
    EXPECT_EQ(look.GetMaterial().GetFloat("_DamageShine"), 1);
    Photograph("part_flash", Vec2(Part("front").Owner().Position()), 2);
    EXPECT_GT(glm::length(bound.LocalPosition() - rest), 0) << "shaking";
    EXPECT_FALSE(System("front", "HitChips").Particles().empty());
    RunFor(0.5);
    EXPECT_EQ(look.GetMaterial().GetFloat("_DamageShine"), 0);
    EXPECT_EQ(bound.LocalPosition(), rest);
    EXPECT_LT(glm::length(body.Position() - bodyBefore), 0.01f);

    SetHealth("front", 0.08f);
    RunFor(0.5);
    Part("front").BringDamageToPart(1);
    RunFrames();
    EXPECT_EQ(bound.LocalPosition(), rest);
}

}  // namespace
}  // namespace Testing
