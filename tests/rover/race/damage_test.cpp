/*
 * Builds a rover, harms it and checks what that does to the part, to the parts that hung on it and
 * to the race. A test strikes with a ball, a wall, acid, a weakened joint or Break, steps the
 * physics, and reads element states, the attached list, `failure` and what the fake `world`
 * recorded. The frames between matter, as a loss is followed up in them and not at the blow
 * itself.
 */
#include "core/presets/layer_presets.h"
#include "data/catalogue/rover_parts_manager.h"
#include "data/game_state/game_mode_manager.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
#include "rover/rover_test.h"
#include "rover/templates/part_templates.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Quarn;
using namespace testing;
using namespace Presets;
using State = Quarn::Physics::RoverPhysicsElement::ElementStates;
using DamageTest = RoverTest;

// Without gravity or ground the ball flies straight, and its hit is the only blow. The layer
// counts as much as the speed: 10 m/s costs 2 as a disabled rover part, but nothing as decor or as
// a live rover part.
TEST_F(DamageTest, AHitCostsItsSpeedByWhatItWas) {
    Engine::Physics::SetGravity({0, 0});
    const struct {
        int layer;
        float speed;
        int damage;
    } cases[] = {{LayerPresets::Default, 3.2f, 4},
                 {LayerPresets::DisabledRoverPhysicParts, 10, 2},
                 {LayerPresets::TrackDecor, 10, 0},
                 {LayerPresets::RoverPhysicParts, 10, 0}};
    for (const auto& [layer, speed, damage] : cases) {
        Build();
        // It starts 1 m right of the battery's centre and flies left. The slowest ball, at 3.2
        // m/s, covers 1.6 m in the half second below, enough to reach it.
        Body& ball = AddBall(Vec2(Part("battery").Owner().Position()) + Vec2(1, 0), {-speed, 0}, 0.1f);
        ball.Owner().SetLayer(layer);
        RunFor(0.5);
        EXPECT_EQ(Damage(), damage) << "layer " << layer;
        // Counted per case, not in total: the third expects none after two cases with a hit.
        EXPECT_EQ(world->audio->hits.size(), damage > 0 ? 1u : 0u);
        ball.Owner().DestroyNow();
    }
}

// The front frame is the only link of its wheel and of the battery to the rover, so both go with
// it, and MaxEnergy falls to 0 with the battery.
TEST_F(DamageTest, ABrokenPartFallsToPiecesAndWhatHungOnItIsCutOff) {
    LayGround();
    auto& rover = Build();
    int breaks = 0;
    const Subscription counting = Part("front").PartWasBroken.Subscribe([&](auto&) { ++breaks; });
    Break("front");
    Break("front");
    RunFrames(2);
    EXPECT_EQ(breaks, 1);
    EXPECT_THAT(Attached(), ElementsAre("cockpit", "rear", "rear_wheel", "cargo"));
    EXPECT_EQ(Part("front").ElementState, State::Broken);
    EXPECT_EQ(Part("front_wheel").ElementState, State::Disabled);
    EXPECT_EQ(Part("front_wheel").Owner().Layer(), LayerPresets::DisabledRoverPhysicParts);
    EXPECT_EQ(rover.MaxEnergy.Value(), 0);
    EXPECT_THAT(world->vibrations, ElementsAre(VibrationTypes::MediumImpact, VibrationTypes::MediumImpact));
    EXPECT_FALSE(failure);

    const auto pieces = Part("front").brokenPartsParent->GetAllInChildren<Body>();
    EXPECT_GT(glm::length(pieces.front()->Velocity()), 2);
}

TEST_F(DamageTest, EveryPartCanBreakAndLeavesOnlyItsPieces) {
    LayGround();
    for (const auto& [id, record] : Data::RoverPartsManager::Instance().AllRoverParts()) {
        if (!PartTemplates::Document(*record)) continue;
        SCOPED_TRACE(id);
        // A cockpit takes the place of the basic one by its name. Anything else is added at (0,
        // 2), clear of the basic rover, whose top edge is at y = -0.5.
        const std::string name = Data::RoverPartsManager::IsCockpit(*record) ? "cockpit" : "spare";
        Build(BasicRoverWith({{name, id, {0, 2}}}));
        RunFrames(2);
        Break(name);
        RunFor(0.7);
        ASSERT_TRUE(Part(name).brokenPartsParent);
        EXPECT_TRUE(Part(name).brokenPartsParent->IsActive());
        EXPECT_FALSE(Part(name).PartMainCollider->IsEnabled());
    }
    EXPECT_FALSE(log.Has("is null!"));
}

TEST_F(DamageTest, OneJointThatGivesWayUnlinksThePair) {
    LayGround();
    Build();
    // Only the wheel's own joint is weakened. The frame has a joint of its own for the same pair,
    // which must go too: of its three, to the cockpit, the wheel and the cargo, two are left.
    Part("rear_wheel").NearElements[0].joint->SetBreakForce(0);
    RunFrames();
    EXPECT_EQ(Part("rear_wheel").ElementState, State::Disabled);
    EXPECT_EQ(Part("rear").Owner().GetAll<WeldJoint>().size(), 2u);
    EXPECT_EQ(world->shakes, 1);
}

TEST_F(DamageTest, LosingTheCargoOrTheCockpitFailsTheRace) {
    const std::pair<const char*, RaceEndReason> cases[] = {{"cargo", RaceEndReason::MissingCargoOrPackage},
                                                           {"rear", RaceEndReason::MissingCargoOrPackage},
                                                           {"cockpit", RaceEndReason::PilotDown}};
    for (const auto& [part, reason] : cases) {
        // An ended race and its `failure` would otherwise carry over into the next case.
        Restart();
        Build();
        Break(part);
        RunFrames(3);
        // A broken cockpit lets the cargo go in the same step: the first loss is the one that ended the race.
        EXPECT_EQ(failure, reason) << part;
    }
}

// The cargo that a broken cockpit lets go was not hurt by that: it keeps its health for the results, and the loss
// that ended the race is the cockpit's.
TEST_F(DamageTest, CargoLetGoAfterTheCockpitKeepsItsHealthAndTheCockpitsCause) {
    Build();
    const int health = Part("cargo").Health().Value();
    Break("cockpit");
    RunFrames(3);
    EXPECT_EQ(failure, RaceEndReason::PilotDown);
    // Had the cargo stayed on, its unchanged health would prove nothing.
    ASSERT_NE(Part("cargo").ElementState, State::Enabled) << "let go with the cockpit";
    ASSERT_EQ(BlackBox().PackagesAsBuilt().size(), 1u);
    EXPECT_EQ(BlackBox().PackagesAsBuilt().front()->Health().Value(), health);
    EXPECT_EQ(BlackBox().EndCause(), RaceEndCause::Unknown);
}

// A loss that the race could not take, as one in the very frame in which the player paused, ended nothing: it is not
// the first failure that stands, and the next loss of the rover still ends the race, with its own cause.
TEST_F(DamageTest, ALossThatTheRaceDidNotTakeLeavesTheNextToEndIt) {
    using enum GameModes::GameModeState;
    auto& game = *GameModes::GameModeManager::Instance();
    Build();
    Break("cargo");
    // No frame runs between the break and the pause, so the loss is first followed up while the
    // game is paused.
    game.SetGameState(PAUSE);
    RunFrames(2);
    ASSERT_FALSE(failure) << "a pause takes no fail";
    game.SetGameState(CONTINUE_GAME);
    game.SetGameState(GAME_RUNING);
    ASSERT_EQ(game.State(), GAME_RUNING);
    Break("cockpit");
    RunFrames(2);
    EXPECT_EQ(failure, RaceEndReason::PilotDown);
    EXPECT_EQ(BlackBox().EndCause(), RaceEndCause::Unknown);
}

TEST_F(DamageTest, AcidAndHealingKeepWithinTheirBounds) {
    Build();
    auto& battery = Part("battery");
    // With twice its health as maximum the battery stands at half. Acid of a fifth of the maximum
    // then leaves 0.5 - 0.2 = 0.3: of 40 out of 80, 24 stay. Heal returns what it gave back, here
    // 56 and not 1000.
    battery.SetMaxHealth(battery.Health().Value() * 2);
    float fraction = -1;
    const Subscription watching = battery.PartWasAcidHitted.Subscribe([&](auto&, float left) { fraction = left; });
    battery.BringAcidDamage(static_cast<float>(battery.MaxHealth()) / 5, {});
    EXPECT_FLOAT_EQ(fraction, 0.3f);
    const int missing = battery.MaxHealth() - battery.Health().Value();
    EXPECT_EQ(battery.Heal(1000), missing);

    // The battery is full by now and must stay so through acid on a disabled part, a negative blow
    // and a heal of 0.
    battery.MakePartDisabled(false);
    battery.BringAcidDamage(5, {});
    log.ExpectError("damage value is less than zero");
    battery.BringDamageToPart(-1);
    log.ExpectError("heal value is less or equal zero");
    EXPECT_EQ(battery.Heal(0), 0);
    EXPECT_EQ(battery.HPPercent(), 1);
}

TEST_F(DamageTest, ATyreInAPuddleSplashes) {
    LayGround();
    AddBlock({-5, 0}, {10, 0.4f}, LayerPresets::Water).Get<Collider>()->SetTrigger(true);
    Build();
    RunFor(0.5);
    EXPECT_THAT(world->audio->hits, Contains(Audio::SpecialAudioFX::PartGroundHit));
    EXPECT_EQ(Damage(), 0);
}

TEST_F(DamageTest, AJumpIsSurvivedAndAWallAtSpeedIsNot) {
    LayGround();
    Build();
    Launch({0, 4}, {10, 0});
    world->gas = true;
    RunFor(3);
    EXPECT_EQ(Attached().size(), BasicRover().size());
    EXPECT_FALSE(failure);

    AddBlock({16, 5}, {4, 10}, LayerPresets::TerrainDirt);
    Build();
    Launch({10, 1}, {22, 0});
    ASSERT_TRUE(RunUntil([&] { return Attached().size() < BasicRover().size(); }, 2));
    RunFor(0.25);
    // The blow tears through a part, and what hung on it comes loose whole.
    std::vector<State> states;
    // Goes by the basic rover's list, since Attached no longer names the lost parts.
    for (const Placed& part : BasicRover()) states.push_back(Part(part.name).ElementState);
    EXPECT_THAT(states, AllOf(Contains(State::Broken), Contains(State::Disabled)));
}

}  // namespace
}  // namespace Testing
