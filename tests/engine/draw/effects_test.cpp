/*
 * Runs particle systems and an animator for set times and compares the outcome with counts and
 * places worked out from the settings. Particles are followed through playing, stopping, a pause
 * and distance from the camera, the animator through a trigger, a value and the end of a clip.
 */
#include "engine/draw/animator.h"
#include "engine/draw/camera.h"
#include "engine/draw/particle_system.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "support/engine_test.h"

namespace {

using namespace Engine;
using testing::IsEmpty;
using testing::SizeIs;

using ParticleTest = Testing::EngineTest;
using AnimatorTest = Testing::EngineTest;

ParticleSystem& AddParticles(ParticleSettings settings, Object* parent = nullptr) {
    return Object::Create("Particles", parent).Add<ParticleSystem>(std::move(settings));
}

TEST_F(ParticleTest, ARoundEmitsItsBurstAndItsRateWithTheLayersBelowAndThenDiesOut) {
    // A copy of the shared source as it is now; at the end both must give the same value, so the
    // effects may draw nothing from it.
    RandomSource untouched = Random();
    // In one second the rate gives 10 whole particles, and 5 come from the burst: 15, which live
    // on past the 2.5 seconds.
    ParticleSystem& sparks = AddParticles({.rate = 10.5f, .burst = 5, .duration = 1, .lifetime = 3});
    ParticleSystem& smoke =
        AddParticles({.burst = 50, .loop = true, .maxParticles = 20, .lifetime = 1.5f}, &sparks.Owner());
    sparks.Play();
    RunFor(2.5);
    EXPECT_THAT(sparks.Particles(), SizeIs(15));
    EXPECT_FALSE(sparks.IsPlaying());
    EXPECT_THAT(smoke.Particles(), SizeIs(20));
    EXPECT_FALSE(Instantiate(smoke).IsAlive());

    sparks.Stop();
    RunFor(2);
    EXPECT_FALSE(sparks.IsAlive() || smoke.IsAlive());
    EXPECT_EQ(Random().Value(), untouched.Value());
}

TEST_F(ParticleTest, WorldParticlesLeaveTheirEmitterBehindAndOnlyUnscaledOnesMoveInAPause) {
    ParticleSettings settings{.shape = EmitterShape::Cone(0, 0), .lifetime = 5, .speed = 2, .size = 0.01f};
    Object& cart = Object::Create("Cart");
    cart.SetAngle(90);
    ParticleSystem& world = AddParticles(settings, &cart);
    settings.space = Space::Local;
    settings.unscaledTime = true;
    ParticleSystem& local = AddParticles(settings, &cart);
    world.Emit(1);
    local.Emit(1);

    // Moved after both have emitted: the world particle stays behind at x 0, the local one comes
    // along to x 10. A speed of 2 then gives y 2, and 4 for the one that also moves in the pause.
    cart.SetPosition(Vec2(10, 0));
    RunFor(1);
    Time::SetScale(0);
    RunFor(1);
    EXPECT_LT(glm::distance(world.Bounds().Centre(), Vec2(0, 2)), 0.01f);
    EXPECT_LT(glm::distance(local.Bounds().Centre(), Vec2(10, 4)), 0.01f);
    cart.SetActive(false);
    EXPECT_THAT(world.Particles(), IsEmpty());
}

TEST_F(ParticleTest, SceneryRestsFarFromTheCameraAndIsInFullFlowWhenItComes) {
    Object& camera = Object::Create("Camera").Add<Camera>().Owner();
    camera.SetPosition(Vec2(500, 0));
    ParticleSystem& bubbles = AddParticles({.rate = 20, .loop = true, .playOnEnable = true, .prewarm = true});
    RunFor(1);
    EXPECT_THAT(bubbles.Particles(), IsEmpty());
    camera.SetPosition(Vec2(15, 0));
    // One frame near the camera must be enough for the full flow, where the rate alone would have
    // barely begun.
    RunFrames();
    EXPECT_NEAR(bubbles.Particles().size(), 20, 1);
}

TEST_F(AnimatorTest, FollowsTriggersValuesAndTheEndsOfClipsAndClonesPoseTheirOwnObject) {
    // The clip writes its progress into x, so a position tells how far it has run.
    const auto slide = [](Object& object, float progress) { object.SetLocalPosition(Vec2(progress, 0)); };
    auto& animator = Object::Create("Nozzle").Add<Animator>(
        std::vector<AnimatorState>{{.name = "Idle"},
                                   {.name = "Kick", .clip = slide, .duration = 0.2f, .next = "Idle"},
                                   {.name = "Shake", .clip = slide, .loop = true}},
        std::vector<AnimatorTransition>{{.from = "Idle", .to = "Kick", .parameter = "Impulse"},
                                        {.to = "Shake", .parameter = "direction", .equals = -1}});
    animator.SetTrigger("Impulse");
    RunFor(0.1);
    EXPECT_NEAR(animator.Owner().Position().x, 0.5f, 0.001f);
    RunFor(0.2);
    EXPECT_EQ(animator.StateName(), "Idle");
    // Idle has no clip, so the last pose of the kick stays.
    EXPECT_EQ(animator.Owner().Position().x, 1);

    Animator& clone = Instantiate(animator);
    clone.SetInt("direction", -1);
    // The second transition names no state to start from and so applies in Idle; 1.3 seconds of
    // the loop leave 0.3 of its second round.
    RunFor(1.3);
    EXPECT_NEAR(clone.Owner().Position().x, 0.3f, 0.001f);
    EXPECT_EQ(animator.Owner().Position().x, 1);
    EXPECT_THROW(clone.Play("Dance"), std::invalid_argument);
}

}  // namespace
