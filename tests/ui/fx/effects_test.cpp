/*
 * Exercises the effects that decorate the interface: pooled icons flying to a target, accrued
 * particles, hexagon shapes cut from a noise map, and turning rays. The tests build a component in
 * the widget scene, advance simulated time and compare positions, counts or sizes with values
 * worked out from the settings. The icon tests also check reuse, since a released object goes back
 * to its pool and a finished sequence can be played again.
 */
#include "engine/scene/time.h"
#include "engine/ui/ui_particles.h"
#include "ui/fx/accrual_particles_controller_ui.h"
#include "ui/fx/hexagon_particle_controller_ui.h"
#include "ui/fx/ui_fx_component.h"
#include "ui/fx/ui_fx_manager.h"
#include "ui/fx/ui_rays_shader_component.h"
#include "ui/widget_test.h"

namespace Quarn::UI {
namespace {

using namespace Engine;
using namespace Fx;
using namespace testing;
using EffectsTest = Testing::WidgetTest;

TEST_F(EffectsTest, APoolTakesAnObjectBackAFrameLaterAndOnlyOnce) {
    UIPool pool;
    pool.AddPool(Box("Mote").Owner().Add<UIFxParticleEntity>(), 0);
    auto& mote = pool.GetPoolObject<UIFxParticleEntity>();
    mote.Owner().SetActive(true);
    Engine::Ref<UIFxParticleEntity> held = mote;
    // Releasing empties the reference that was passed in, but the object is not handed out again
    // within the same frame, as the next request shows.
    pool.ReleasePoolObject(held);
    EXPECT_FALSE(held);
    EXPECT_NE(&pool.GetPoolObject<UIFxParticleEntity>(), &mote);

    // The error has to be expected before the call that logs it: this object has already been
    // released once.
    log.ExpectError("not part of UIFxParticleEntity Pool");
    pool.GetPool<UIFxParticleEntity>()->Release(mote);
    RunFrames(2);
    EXPECT_FALSE(mote.Owner().IsActive());
    EXPECT_EQ(&pool.GetPoolObject<UIFxParticleEntity>(), &mote);
}

TEST_F(EffectsTest, IconsRunTheirActionsOnceOnArrivalAndAreReused) {
    UIFxManager& manager = UIFxManager::Create(root);
    int arrived = 0, completed = 0;
    // The two arrival actions sit in a shared deque, so copies of the settings use up the same
    // one. Five icons fly but only two actions can run.
    const UIFxSequence effect =
        manager.GetSequence({.ParticleSprite = Sprite::Find("ui/icons/coin"),
                             .ParticleSize = {80, 80},
                             .ParticleEndSize = Vec2(40),
                             .SpawnPosition = {100, 100, 0},
                             .ParticleAmount = 5,
                             .FlyDuration = 1,
                             .FinishPosition = {900, 700, 0},
                             .DespawnDuration = 0.2f,
                             .ParticlesCallback = std::make_shared<std::deque<Fx::Action>>(2, [&] { ++arrived; }),
                             .CompleteCallback = [&] { ++completed; }});
    effect.Play();
    RunFor(0.5);
    const auto flying = root.GetAllInChildren<UIFxParticleEntity>();
    ASSERT_THAT(flying, SizeIs(5));
    // Halfway through the one-second flight the last icon is at the midpoint: (100 + 900) / 2 =
    // 500 and (100 + 700) / 2 = 400.
    EXPECT_THAT(flying[4]->Owner().Position(), Testing::IsAt(500, 400));
    EXPECT_EQ(arrived, 0);
    RunFor(0.6);
    EXPECT_EQ(arrived, 2);
    EXPECT_THAT(flying[4]->GetSize(), Testing::IsAt(40, 40));
    // At 1.1 s the icons have landed but are still within their 0.2 s of despawning, and
    // completion waits for that.
    EXPECT_EQ(completed, 0);
    RunFor(0.4);
    EXPECT_THAT(root.GetAllInChildren<UIFxParticleEntity>(), IsEmpty());

    const int objects = manager.Owner().ChildCount();
    effect.Play();
    RunFor(1.5);
    // The first run emptied the deque, so a replay adds no arrivals, while the completion callback
    // runs again.
    EXPECT_EQ(arrived, 2);
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(manager.Owner().ChildCount(), objects);

    manager.GetSequence({}).Play();
    RunFrames(2);
    EXPECT_THAT(root.GetAllInChildren<UIFxComponent>(), IsEmpty());
}

TEST_F(EffectsTest, AccruedParticlesReachTheirTargetAsTheirLifeEnds) {
    const auto system = [&](const char* name) -> ParticleSystem& {
        return Box(name).Owner().Add<UiParticles>(ParticleSettings{.lifetime = 2, .speed = 100}).System();
    };
    ParticleSystem& sparks = system("Sparks");
    auto& accrual =
        root.Add<AccrualParticlesControllerUI>(sparks, system("Glow"), Box("Counter", {}, {300, 200}).Owner());
    accrual.CustomEmit(10, true);
    RunFor(1);
    // Emitting nothing adds no particles to the ten alive, but it does leave the move override
    // off.
    accrual.CustomEmit(0, true);
    EXPECT_THAT(sparks.Particles(), SizeIs(10));
    EXPECT_FALSE(accrual.IsMoveOverride());
    // Stops within the last frame or so of the oldest particle's life; any later it would be gone
    // and its position could not be read.
    ASSERT_TRUE(RunUntil([&] { return sparks.Particles().front().RemainingLifetime() < 1.5 * kFrame; }));
    EXPECT_THAT(sparks.Particles().front().position, Testing::IsAt(300, 200, 20));
    accrual.StopAnimation();
    EXPECT_FALSE(sparks.IsAlive());
}

TEST_F(EffectsTest, HexagonShapesJoinTheNeighboursOfAShiftedGrid) {
    const auto sizes = [](const NoiseMap& map, int maxCells = 100) {
        std::vector<std::size_t> found;
        for (const auto& shape : HexagonShapeParticleUI::FindIn(map, 0.7f, maxCells))
            found.push_back(shape.GridIndexes().size());
        return found;
    };
    // Which diagonal counts as touching depends on the line. This one joins, the opposite one in
    // the next case does not, and the same opposite one joins when it starts a line further down.
    // Lone cells make no shape.
    EXPECT_THAT(sizes({{0, 1}, {1, 0}}), ElementsAre(2));
    EXPECT_THAT(sizes({{1, 0}, {0, 1}}), IsEmpty());
    EXPECT_THAT(sizes({{0, 0}, {1, 0}, {0, 1}}), ElementsAre(2));
    // A value equal to the cut cannot start a shape, but it can join one started by a higher
    // value, as the next case shows.
    EXPECT_THAT(sizes({{0.7f, 0.7f}}), IsEmpty());
    EXPECT_THAT(sizes({{0.7f, 1, 0.7f}}), ElementsAre(3));
    // The limit is not a strict ceiling: with 2, five joined cells split into 3 and 2.
    EXPECT_THAT(sizes({{1, 1, 1, 1, 1}}, 2), UnorderedElementsAre(3, 2));
}

TEST_F(EffectsTest, HexagonsGoOnAfterAMapWithoutShapesAndStopWhenDisabled) {
    auto& hexagons = HexagonParticleControllerUI::Create(Box("Backdrop", {840, 720}), {});
    const auto& system = *hexagons.Owner().Get<ParticleSystem>();
    EXPECT_EQ(hexagons.GridSize(), (HexagonCell{11, 11}));
    EXPECT_THAT(hexagons.GetPositionByIndex({1, 2}), Testing::IsAt(-210, 288));
    EXPECT_THAT(system.Particles(), Not(IsEmpty()));

    // With this cut no shape is found, and 20 seconds let the hexagons already showing die out.
    hexagons.NoiseCutValue = 2;
    RunFor(20);
    ASSERT_THAT(system.Particles(), IsEmpty());
    hexagons.NoiseCutValue = 0.7f;
    EXPECT_TRUE(RunUntil([&] { return system.IsAlive(); }, 2));
    hexagons.SetEnabled(false);
    // Living particles may finish after the controller is disabled; only then must nothing new
    // appear for 10 seconds.
    RunFor(20);
    EXPECT_FALSE(RunUntil([&] { return system.IsAlive(); }, 10));
}

TEST_F(EffectsTest, RaysTurnAndPulseOnScaledTime) {
    auto& rays = UIRaysShaderComponent::CreateSunburst(Box("Rays"));
    rays.RotationSpeed = 30;
    rays.ScaleSpeed = 1;
    rays.ScaleFromTo = {1, 1.2f};
    RunFor(1.5);
    Time::SetScale(0);
    // With time stopped these 0.3 s must add nothing. The angle stays at 1.5 * 30 = 45 instead of
    // reaching 54, and the scale stays midway between 1 and 1.2.
    RunFor(0.3);
    EXPECT_NEAR(rays.Owner().LocalScale().x, 1.1, 0.005);
    EXPECT_NEAR(rays.Owner().LocalAngle(), 45, 0.7);
}

}  // namespace
}  // namespace Quarn::UI
