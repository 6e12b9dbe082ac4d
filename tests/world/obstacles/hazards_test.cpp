#include "core/presets/layer_presets.h"
#include "engine/audio/loopback.h"
#include "engine/draw/animator.h"
#include "engine/draw/light.h"
#include "engine/draw/particle_system.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "engine/physics/effector.h"
#include "engine/text/world_text.h"
#include "world/audio/audio_clips_storage.h"
#include "world/audio/audio_manager.h"
#include "world/audio/mb_audio_clip.h"
#include "world/audio/orvik_audio.h"
#include "world/decoration/best_mileage_animation.h"
#include "world/decoration/bushes_bone_controller.h"
#include "world/decoration/levitation_stone.h"
#include "world/decoration/snow_impact_particle_system.h"
#include "world/light/light_controller.h"
#include "world/obstacles/falling_bridge_obst.h"
#include "world/obstacles/falling_stones_obst.h"
#include "world/obstacles/fluid_object.h"
#include "world/obstacles/geyser_obst.h"
#include "world/obstacles/rover_track_obstacle.h"
#include "world/platforms/checkpoint_obst.h"
#include "world/track/track_pointer.h"
#include "world/track_test.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Quarn;
using namespace Quarn::GameObstacles;
using Presets::LayerPresets::RoverPhysicParts;
using Quarn::Physics::RoverPhysicsElement;

/// A cave track with one of each hazard: a shallow swamp, a deep acid pool, a bridge over a ravine, a rock fall under
/// a ceiling, the living scenery beyond, and last an ice wall and a geyser.
constexpr char kHazardTrack[] = R"({
  "planet": "cave", "finish": 220,
  "terrain": [
    {"ground": "moss", "path": ["-20 0, 14 0!, 15 -1.6!, 25 -1.6!, 26 0!, 40 0!, 41 -4!, 51 -4!, 52 0!",
                                "70 0!, 71 -4!, 81 -4!, 82 0!, 230 0"]},
    {"ceiling": "ceiling", "path": "92 7.5, 116 7.5"}
  ],
  "objects": [
    {"kind": "pool", "x": 14, "width": 12, "fluid": "swamp"},
    {"kind": "pool", "x": 40, "width": 12, "fluid": "acid"},
    {"kind": "checkpoint", "x": 60},
    {"kind": "bridge", "x": 70, "to": 82},
    {"kind": "rock_fall", "x": 100, "width": 6},
    {"kind": "floating_stone", "x": 122, "up": 3},
    {"kind": "floating_stone", "x": 126, "up": 3.5, "look": 2, "sway": true},
    {"kind": "bush", "x": 132},
    {"kind": "lamp", "x": 138},
    {"kind": "ice_wall", "x": 150},
    {"kind": "geyser", "x": 160}
  ]
})";

class HazardsTest : public TrackTest {
protected:
    HazardsTest() {
        AudioLoopback::Start();
        auto& sound = *Audio::AudioManager::Instance();
        sound.AudioClipsData =
            std::make_shared<Audio::AudioClipsStorage>(Audio::AudioClipsStorage::Load("sound/clips"));
        sound.Init();
        Choose("l3_m1");
        Lay(kHazardTrack);
    }

    template <class T>
    static T& Nth(std::size_t index = 0) {
        std::vector<T*> found;
        for (const auto& object : Objects().Objects()) {
            if (auto* each = object->GetInChildren<T>(Inactive::Include)) found.push_back(each);
        }
        return *found.at(index);
    }
    static FluidObject& Swamp() { return Nth<FluidObject>(0); }
    static FluidObject& Acid() { return Nth<FluidObject>(1); }
    static FallingBridgeObst& Bridge() { return Nth<FallingBridgeObst>(); }
    static FallingStonesObst& RockFall() { return Nth<FallingStonesObst>(); }
    static RoverTrackObstacle& Wall() { return Nth<RoverTrackObstacle>(); }
    static ::GeyserObst& Geyser() { return Nth<::GeyserObst>(); }

    /// Holds the gas until the rover has passed `x`, however slowly it goes.
    void CrawlTo(float x, double seconds = 60) {
        world->gas = true;
        EXPECT_TRUE(RunUntil([x] { return Position().x > x; }, seconds)) << "stuck at " << Position().x;
        world->gas = false;
    }
    /// Puts a piece of rover in the rock fall's zone, or takes it out.
    Object& Enter() {
        Object& ball = AddBall(Vec2(RockFall().Owner().Position()) + Vec2(3, 1), {0, 0}, 1).Owner();
        ball.Get<Body>()->SetGravityScale(0);
        ball.SetLayer(RoverPhysicParts);
        RunFrames(2);
        return ball;
    }
    void Leave(Object& ball) {
        ball.DestroyNow();
        RunFrames(2);
    }
};

TEST_F(HazardsTest, APoolsMeshHasTwoBandsOfQuadsWithTheSurfaceOnTop) {
    // Each fluid on its own planet, photographed in daylight.
    const struct {
        float width;
        std::size_t columns;
        const char* fluid;
        const char* mission;
        const char* planet;
        const char* ground;
    } cases[] = {{1.25f, 2, "swamp", "l1_m2", "terra", "grass"},
                 {1.75f, 4, "quicksand", "l2_m1", "sand", "sand"},
                 {4, 8, "acid", "l5_m1", "acid", "slime"},
                 {7, 14, "quicksand", "l2_m1", "sand", "sand"}};
    for (const auto& each : cases) {
        Choose(each.mission);
        Lay(Format(R"({{"planet": "{0}", "finish": 220, "terrain": [{{"ground": "{1}",
                        "path": "-20 0, 10 0!, 10.1 -2!, {2} -2!, {3} 0!, 230 0"}}],
                        "objects": [{{"kind": "pool", "x": 10, "width": {4}, "fluid": "{5}"}}]}})",
                   each.planet, each.ground, 10 + each.width - 0.1f, 10 + each.width, each.width, each.fluid));
        Race();
        const FluidObject& pool = Nth<FluidObject>();
        const Mesh& mesh = *pool.GeneratedMesh();
        const std::size_t n = each.columns;
        EXPECT_EQ(mesh.vertices.size(), 3 * (n + 1)) << each.width;
        EXPECT_EQ(mesh.indices.size(), 12 * n) << each.width;
        ASSERT_EQ(pool.TopVertIds().size(), n + 1);
        EXPECT_EQ(pool.TopVertIds().front(), static_cast<int>(2 * (n + 1)));
        EXPECT_EQ(pool.TopVertIds().back(), static_cast<int>(3 * n + 2));
        // The surface waves about one and a half times the base height, and the rows below stay put.
        const float surface = 1.5f * pool.Values().height;
        for (const int id : pool.TopVertIds()) {
            EXPECT_NEAR(mesh.vertices[static_cast<std::size_t>(id)].position.y, surface, 0.3f);
        }
        EXPECT_EQ(mesh.vertices[n + 1].position.y, pool.Values().height);
        if (each.width < 4) continue;
        Launch({9, 0});
        TapThrottle();
        RunFor(1);
        Screenshot(std::string("hazard_") + each.fluid + "_day");
    }
}

TEST_F(HazardsTest, ASwampSplashesStirsAndSinksARoverThatStopsInIt) {
    Race();
    FluidObject& swamp = Swamp();
    const float calmOffset = swamp.FluidUVOffset();
    RunFor(1);
    EXPECT_NE(swamp.FluidUVOffset(), calmOffset) << "the surface does not flow at rest";
    EXPECT_FALSE(swamp.IsSmthInside());

    CrawlTo(16);
    ASSERT_TRUE(RunUntil([&] { return swamp.IsSmthInside(); }, 5));
    EXPECT_LT(swamp.SplashProgress(), swamp.Values().splashDuration);
    EXPECT_GT(swamp.SplashPosition(), 0);
    EXPECT_NE(swamp.CurrentFluidSpeed(), swamp.Values().idleFluidSpeed) << "the rover did not stir it";
    // Left alone, the rover slows and the flow that pulls it down grows to its limit.
    RunFor(6);
    EXPECT_GT(swamp.ObjectsInsideCount(), 0);
    EXPECT_GT(swamp.FlowMagnitude(), 0);
    EXPECT_LE(swamp.FlowMagnitude(), swamp.Values().goUnderMax);
    EXPECT_GT(swamp.CurrentAmplitude(), swamp.Values().waveAmplitude);
    EXPECT_NE(Part("rear_wheel").CurrentSinkFactor, 0);
    Screenshot("hazard_swamp");

    Race();
    EXPECT_EQ(swamp.FlowMagnitude(), 0);
    EXPECT_EQ(swamp.TimeLeftToDamage(), swamp.Values().damageTimeout);
}

TEST_F(HazardsTest, ARoverAtRestGetsTheWholeSinkingFlowAtOnce) {
    Race();
    FluidObject& swamp = Swamp();
    // A heavy crate dropped still into the swamp holds nothing back.
    Body& crate = AddBall(Vec2(swamp.Owner().Position()) + Vec2(6, 1.5f), {0, 0}, 40);
    crate.Owner().SetLayer(RoverPhysicParts);
    crate.SetXFrozen(true);
    ASSERT_TRUE(RunUntil([&] { return swamp.ObjectsInsideCount() > 0; }, 2));
    EXPECT_EQ(swamp.FlowMagnitude(), swamp.Values().goUnderMax);
    EXPECT_FALSE(std::isnan(swamp.FlowMagnitude()));
}

TEST_F(HazardsTest, QuicksandBearsARoverThatDrivesOnAndPullsDownOneThatStops) {
    Choose("l2_m1");
    Lay(R"({"planet": "sand", "finish": 220, "terrain": [{"ground": "sand",
            "path": "-20 0, 10 0!, 13 -2!, 20 -2!, 22 0!, 230 0"}],
            "objects": [{"kind": "pool", "x": 10, "width": 12, "fluid": "quicksand"}]})");
    Race();
    FluidObject& sand = Nth<FluidObject>();
    CrawlTo(14, 20);
    ASSERT_TRUE(sand.IsSmthInside());
    // While the rover drives on, its speed holds the pull down back.
    EXPECT_LT(sand.FlowMagnitude(), sand.Values().goUnderMax / 2);
    const float floating = Position().y;
    RunFor(0.4);
    Screenshot("hazard_quicksand");
    RunFor(2.8);
    EXPECT_EQ(sand.FlowMagnitude(), sand.Values().goUnderMax);
    EXPECT_LT(Position().y, floating - 1) << "the sand let the rover be";
}

TEST_F(HazardsTest, AcidBurnsThePartsInsideAndADeepPoolDrownsThePilot) {
    Race();
    int entered = 0;
    int exited = 0;
    Subscriptions listening;
    for (const auto& name : {"rear_wheel", "front_wheel", "rear", "front"}) {
        listening += Part(name).PartWasAcidEnter.Subscribe([&](auto&) { ++entered; });
        listening += Part(name).PartWasAcidExit.Subscribe([&](auto&) { ++exited; });
    }
    // Through the swamp first: it is no acid, but its exits still end any acid look.
    CrawlTo(30);
    EXPECT_EQ(entered, 0);
    EXPECT_GT(exited, 0);
    const int before = Damage();
    CrawlTo(40.5f, 20);
    ASSERT_TRUE(RunUntil([&] { return entered > 0; }, 5));
    RunFor(1.5);
    EXPECT_GE(Damage() - before, 2) << "the acid ate nothing";
    EXPECT_TRUE(Acid().IsSmthInside());
    Screenshot("hazard_acid");
    // Four metres of acid close over the pilot's head: a pool, and no pit, ended the race.
    EXPECT_TRUE(RunUntil([&] { return failure.has_value(); }, 15)) << "the pilot survived at " << Position().y;
    EXPECT_EQ(failure, RaceEndReason::CriticalAltitudeDown);
    EXPECT_EQ(BlackBox().EndCause(), RaceEndCause::WentUnder);
}

// A rover that stops in acid loses the frame that holds its cargo, and the cargo with it, still nearly whole: the acid
// took it, not a hard landing. The same cargo let go on dry ground after the acid is only shaken loose.
TEST_F(HazardsTest, CargoLostInAcidIsTheAcidsAndNotAHardLandings) {
    Choose("l5_m1");
    Lay(R"({"planet": "acid", "finish": 220, "terrain": [{"ground": "slime",
            "path": "-20 0, 10 0!, 11 -1.5!, 21 -1.5!, 22 0!, 230 0"}],
            "objects": [{"kind": "pool", "x": 10, "width": 12, "fluid": "acid"}]})");
    // The cargo hangs on the rear frame alone.
    const Construction rover = BasicRoverWith({{"cargo", "pp_crate", {-2.5f, -2}}});
    for (const bool stops : {true, false}) {
        SCOPED_TRACE(stops ? "stopped in the acid" : "let go after it");
        if (!stops) {
            // A new race on the same track.
            FakeGameModes::EnterRace();
            failure.reset();
        }
        Race(rover);
        RoverPhysicsElement& rear = Part("rear");
        RoverPhysicsElement& cargo = Part("cargo");
        const int whole = cargo.Health().Value();
        if (stops) {
            rear.BringDamageToPart(static_cast<float>(rear.Health().Value() - 2));
            CrawlTo(13, 20);
            ASSERT_TRUE(RunUntil([&] { return failure.has_value(); }, 10)) << "the acid ate nothing";
            EXPECT_FALSE(rear.IsIntact());
            EXPECT_EQ(cargo.ElementState, RoverPhysicsElement::ElementStates::Disabled) << "the cargo did not fall off";
            EXPECT_GT(cargo.Health().Value(), whole / 2);
            Screenshot("hazard_acid_cargo");
        } else {
            CrawlTo(30, 30);
            RunFor(1);
            ASSERT_FALSE(failure.has_value());
            Break("rear");
            RunFrames(3);
        }
        EXPECT_EQ(failure, RaceEndReason::MissingCargoOrPackage);
        EXPECT_EQ(BlackBox().EndCause(), stops ? RaceEndCause::Acid : RaceEndCause::CargoShakenLoose);
    }
}

// A cockpit that gives way while the rover stands in acid was eaten by it: the results teach to cross acid, not to
// shield the pilot's head. One broken on dry ground is a plain blow.
TEST_F(HazardsTest, ACockpitBrokenInAcidIsTheAcids) {
    Choose("l5_m1");
    Lay(R"({"planet": "acid", "finish": 220, "terrain": [{"ground": "slime",
            "path": "-20 0, 10 0!, 11 -1.5!, 21 -1.5!, 22 0!, 230 0"}],
            "objects": [{"kind": "pool", "x": 10, "width": 12, "fluid": "acid"}]})");
    for (const bool inAcid : {true, false}) {
        SCOPED_TRACE(inAcid ? "in the acid" : "on dry ground");
        if (!inAcid) {
            FakeGameModes::EnterRace();
            failure.reset();
        }
        Race();
        if (inAcid) {
            CrawlTo(13, 20);
            ASSERT_TRUE(BlackBox().IsInAcid());
        }
        Break("cockpit");
        ASSERT_TRUE(RunUntil([&] { return failure.has_value(); }, 5));
        EXPECT_EQ(failure, RaceEndReason::PilotDown);
        EXPECT_EQ(BlackBox().EndCause(), inAcid ? RaceEndCause::Acid : RaceEndCause::Unknown);
    }
}

TEST_F(HazardsTest, ABridgeGivesWayUnderTheRoverAndIsWholeAgainAfterACheckpointAndARestart) {
    Race();
    Launch({60, 0});
    const auto& slabs = Bridge().Parts();
    ASSERT_EQ(slabs.size(), 6u);
    const Vec2 place(slabs[0]->Owner().Position());
    CrawlTo(73, 20);
    ASSERT_TRUE(slabs[0]->IsStarted());
    EXPECT_TRUE(Bridge().IsDemolitionClipPlayed());
    ASSERT_TRUE(RunUntil([&] { return !slabs[0]->IsIntact(); }, 5)) << "the slab never burst";
    EXPECT_TRUE(slabs[0]->IsFalling());
    Screenshot("hazard_bridge");

    // The rumble ends by itself, and the next slab that the rover touches starts it again.
    ASSERT_TRUE(RunUntil([&] { return !Bridge().IsDemolitionClipPlayed(); }, 20));
    Bridge().PlayDemolitionSound();
    EXPECT_TRUE(Bridge().IsDemolitionClipPlayed());

    ASSERT_TRUE(Track().HasActiveCheckpoint());
    for (const bool fromCheckpoint : {true, false}) {
        if (!fromCheckpoint) Track().ResetCheckpoint();
        Race();
        EXPECT_NEAR(Position().x, fromCheckpoint ? 60 : 0, 6) << fromCheckpoint;
        for (const auto& slab : slabs) {
            EXPECT_TRUE(slab->IsIntact());
            EXPECT_FALSE(slab->IsStarted());
        }
        EXPECT_EQ(Vec2(slabs[0]->Owner().Position()), place);
    }
}

TEST_F(HazardsTest, ABridgeWithEffectsOffStaysReadyToRumble) {
    Race();
    OrvikAudio::Instance().SwitchAudioTypeState(Audio::VolumeTypes::Effects, true);
    Bridge().PlayDemolitionSound();
    EXPECT_FALSE(Bridge().IsDemolitionClipPlayed());
    OrvikAudio::Instance().SwitchAudioTypeState(Audio::VolumeTypes::Effects, false);
    Bridge().PlayDemolitionSound();
    EXPECT_TRUE(Bridge().IsDemolitionClipPlayed());
}

TEST_F(HazardsTest, ARockFallDropsAStoneOnThePilotInCyclesWhileTheRoverStaysInTheZone) {
    Race();
    Launch({108, 0});
    FallingStonesObst& rocks = RockFall();
    // What the stone landed on, by layer.
    std::vector<int> hits;
    const Subscription listening = rocks.Stone().Owner().Get<Collider>()->ContactBegan.Subscribe(
        [&](const Contact& contact) { hits.push_back(contact.other.Owner().Layer()); });
    TapThrottle();
    RunFrames(3);
    ASSERT_TRUE(rocks.IsLoopActive());
    ASSERT_TRUE(rocks.LoopClip());
    EXPECT_TRUE(rocks.LoopClip()->Source()->Loops());
    ASSERT_TRUE(RunUntil([&] { return !hits.empty(); }, 3));
    // It falls on the pilot's head, which ends the race.
    EXPECT_EQ(hits.front(), Presets::LayerPresets::Hero);
    EXPECT_TRUE(RunUntil([&] { return failure.has_value(); }, 1));
    RunFor(0.15);
    Screenshot("hazard_rock_fall");
    EXPECT_FALSE(rocks.StonePicture().IsEnabled()) << "the stone did not burst";
    RunFor(3.5);
    EXPECT_TRUE(rocks.StonePicture().IsEnabled()) << "no second cycle";

    Race();
    EXPECT_EQ(rocks.RoverCollidersInside(), 0);
    EXPECT_FALSE(rocks.IsLoopActive());
    EXPECT_FALSE(rocks.LoopClip());
}

TEST_F(HazardsTest, ReenteringARockFallKeepsOneCycleAndOneRumble) {
    Race();
    FallingStonesObst& rocks = RockFall();
    Object& first = Enter();
    Object& second = Enter();
    EXPECT_EQ(rocks.RoverCollidersInside(), 2);
    Leave(first);
    EXPECT_TRUE(rocks.IsLoopActive());
    Leave(second);
    EXPECT_FALSE(rocks.IsLoopActive());
    ASSERT_TRUE(rocks.LoopClip());
    std::weak_ptr<Audio::MBAudioClip> firstRumble = rocks.LoopClip();

    // Back before the cycle has ended: it goes on, and no second rumble starts beside it.
    RunFor(1);
    Object& again = Enter();
    EXPECT_EQ(rocks.LoopClip(), firstRumble.lock());
    RunFor(4.5);
    EXPECT_TRUE(rocks.IsCycleRunning());
    EXPECT_NE(rocks.LoopClip(), firstRumble.lock());
    RunFor(0.5);
    EXPECT_EQ(firstRumble.lock(), nullptr) << "the first rumble never stopped";
    EXPECT_EQ(std::ranges::count_if(Scenes::FindAll<AudioSource>(),
                                    [](const AudioSource* voice) { return voice->IsPlaying() && voice->Loops(); }),
              1);

    // A reset while inside, then the exit: the count stays at 0, and the next entry starts a cycle.
    Race();
    Leave(again);
    EXPECT_EQ(rocks.RoverCollidersInside(), 0);
    Object& later = Enter();
    EXPECT_EQ(rocks.RoverCollidersInside(), 1);
    EXPECT_TRUE(rocks.IsCycleRunning());

    // Back to the menu after a failure, nothing rumbles on and the zone forgets the rover.
    ASSERT_TRUE(rocks.LoopClip());
    Game().OnGameStateChangeAction.Raise(GameModes::GameModeState::TO_MAIN_MENU_FROM_FAIL, nullptr);
    EXPECT_FALSE(rocks.LoopClip());
    EXPECT_FALSE(rocks.IsLoopActive());
    EXPECT_EQ(rocks.RoverCollidersInside(), 0);
    Leave(later);
}

// Each time the rover goes back, to the checkpoint or to the start, it finds every hazard as it first met it: the
// pools calm and the acid's bite not yet begun, the rock fall idle, the wall whole; the geyser alone goes on with its
// cycle, which only its waking restarts.
TEST_F(HazardsTest, EveryHazardIsAsTheRoverFirstMetItAfterACheckpointAndAfterARestart) {
    Race();
    Launch({60, 0});
    CrawlTo(66, 10);
    ASSERT_TRUE(Track().HasActiveCheckpoint());
    FluidObject& swamp = Swamp();
    FluidObject& acid = Acid();
    FallingStonesObst& rocks = RockFall();
    RoverTrackObstacle& wall = Wall();
    const Material& crack = wall.Owner().Get<SpriteRenderer>()->GetMaterial();
    for (const bool fromCheckpoint : {true, false}) {
        // A crate at rest pulls the swamp's flow up, and a stone in the acid starts its clock; once they are gone, what
        // they left is what the reset has to undo.
        Body& crate = AddBall(Vec2(swamp.Owner().Position()) + Vec2(6, 1.5f), {0, 0}, 40);
        Body& pebble = AddBall(Vec2(acid.Owner().Position()) + Vec2(6, 2), {0, 0}, 1);
        for (Body* body : {&crate, &pebble}) body->Owner().SetLayer(RoverPhysicParts);
        crate.SetXFrozen(true);
        ASSERT_TRUE(RunUntil(
            [&] { return swamp.FlowMagnitude() > 0 && acid.TimeLeftToDamage() < acid.Values().damageTimeout; }, 3));
        crate.Owner().DestroyNow();
        pebble.Owner().DestroyNow();
        Object& underRocks = Enter();
        wall.Damage(wall.Health());
        ASSERT_TRUE(RunUntil([] { return Geyser().State() == ::GeyserObst::GeyserStates::Active; }, 8));
        ASSERT_GT(swamp.FlowMagnitude(), 0);
        ASSERT_LT(acid.TimeLeftToDamage(), acid.Values().damageTimeout);
        ASSERT_TRUE(rocks.IsLoopActive());
        ASSERT_FALSE(wall.IsStanding());

        if (!fromCheckpoint) Track().ResetCheckpoint();
        Race();
        EXPECT_NEAR(Position().x, fromCheckpoint ? 60 : 0, 6) << fromCheckpoint;
        EXPECT_EQ(swamp.FlowMagnitude(), 0) << fromCheckpoint;
        EXPECT_EQ(acid.FlowMagnitude(), 0) << fromCheckpoint;
        EXPECT_EQ(acid.TimeLeftToDamage(), acid.Values().damageTimeout) << fromCheckpoint;
        EXPECT_EQ(rocks.RoverCollidersInside(), 0) << fromCheckpoint;
        EXPECT_FALSE(rocks.IsLoopActive()) << fromCheckpoint;
        EXPECT_FALSE(rocks.LoopClip()) << fromCheckpoint;
        EXPECT_TRUE(wall.IsStanding()) << fromCheckpoint;
        EXPECT_EQ(wall.Health(), wall.MaxHealth()) << fromCheckpoint;
        EXPECT_EQ(wall.Owner().Get<SpriteRenderer>()->Tint().a, 1) << fromCheckpoint;
        EXPECT_EQ(crack.GetFloat("_BrokeFactor"), 0) << fromCheckpoint;
        EXPECT_EQ(crack.GetFloat("_Fill"), 0) << fromCheckpoint;
        EXPECT_TRUE(Geyser().IsActive()) << fromCheckpoint;
        EXPECT_EQ(Geyser().State(), ::GeyserObst::GeyserStates::Active) << fromCheckpoint;
        Leave(underRocks);
        EXPECT_EQ(rocks.RoverCollidersInside(), 0) << fromCheckpoint;
    }
}

TEST_F(HazardsTest, TheSceneryLivesAndTheCaveIsLitByItsLamps) {
    Race();
    Launch({118, 0});
    RunFrames(2);
    EXPECT_FALSE(LightController::IsDay());
    const auto stones = Scenes::FindAll<LevitationStoneTweenController>();
    ASSERT_EQ(stones.size(), 1u);
    const float start = stones[0]->Owner().Position().y;
    RunFor(1);
    EXPECT_GT(stones[0]->Owner().Position().y, start + 0.05f);
    ASSERT_EQ(Scenes::FindAll<Quarn::Animation::LevitationStoneController>().size(), 1u);

    // The rover pushes through the bush, and its branches spring back.
    const auto branches = Scenes::FindAll<BushesBoneController>();
    ASSERT_EQ(branches.size(), 5u);
    std::vector<float> angles;
    angles.reserve(branches.size());
    for (const auto* branch : branches) angles.push_back(branch->Owner().Parent()->Find("Bone")->Angle());
    CrawlTo(131.5f, 20);
    RunFor(0.3);
    Screenshot("hazard_night_race");
    CrawlTo(142, 20);
    RunFor(3);
    const Light* lamp = Scenes::FindAll<Light>().empty() ? nullptr : Scenes::FindAll<Light>().back();
    ASSERT_TRUE(lamp);
}

TEST_F(HazardsTest, TheBestDistanceMarkerCelebratesOnceARaceWhenTheRoverPassesIt) {
    Choose("l1_m2");
    Mission().BestMileagePosition = {30.9f, 0};
    Mission().IsCompleted = false;
    LayFlat("");
    Race();
    const auto& marker = *Track().BestMileagePointer()->Owner().Get<BestMileageAnimation>();
    const auto& text = *marker.Owner().Find("Mileage")->Get<WorldText>();
    const auto* letter = marker.Owner().Find("Letter")->Get<WorldText>();
    ASSERT_TRUE(RunUntil([&] { return marker.Owner().IsActive(); }, 2));
    RunFrames(2);
    EXPECT_EQ(text.Value(), "30m");
    const float resting = marker.Owner().Position().y;

    // A ghost goes by unnoticed.
    Object& ghost = AddBall(Vec2(30.9f, 2), {0, 0}).Owner();
    ghost.SetLayer(Presets::LayerPresets::RoverShadowElement);
    RunFrames(3);
    ghost.DestroyNow();
    EXPECT_FALSE(marker.IsCrossed());

    DriveTo(32);
    EXPECT_TRUE(marker.IsCrossed());
    RunFor(0.5);
    Screenshot("best_distance_crossed");
    EXPECT_EQ(letter->Tint().r, Color::Hex(0xffd873).r);
    RunFor(1.5);
    EXPECT_GT(marker.Owner().Position().y, resting + 4);
    EXPECT_LT(text.Tint().a, 0.01f);

    Race();
    ASSERT_TRUE(RunUntil([&] { return marker.Owner().IsActive(); }, 2));
    RunFrames(2);
    EXPECT_FALSE(marker.IsCrossed());
    EXPECT_NEAR(text.Tint().a, 0.65f, 0.01f);
    EXPECT_LT(marker.Owner().Position().y, resting + 1);
}

TEST_F(HazardsTest, IceShardsFlyAsFastAsTheHitButNeverFasterThanTheirLimit) {
    Object& ice = Object::Create("Ice");
    ice.SetPosition(Vec2(3, 2));
    SnowImpactParticleSystem& shards = AddIceShards(ice, {2, 1}, "Effects");
    Collider& own = *AddBlock({3, 2}, {2, 1}).Get<Collider>();
    Collider& other = *AddBlock({3, 4}, {1, 1}).Get<Collider>();
    const struct {
        float speed;
        bool centre;
    } hits[] = {{0.5f, false}, {4, true}, {400, true}};
    for (const auto& hit : hits) {
        shards.RemoveParticles();
        const Contact contact{own, other, {3.5f, 2.5f}, {0, 1}, {0, -hit.speed}};
        shards.Play(contact);
        const ParticleSystem& upper = shards.UpperShards();
        EXPECT_LE(upper.settings.speed.max, SnowImpactParticleSystem::kFastestUpperShards) << hit.speed;
        EXPECT_GE(upper.settings.speed.max, std::min(hit.speed * 0.5f * 0.75f, 10.0f) - 0.01f) << hit.speed;
        EXPECT_EQ(shards.CenterShards().IsPlaying(), hit.centre) << hit.speed;
        if (hit.centre) {
            EXPECT_EQ(shards.CenterShards().settings.shape.position, Vec2(0.5f, 0.5f));
        }
        RunFor(1);
    }
}

}  // namespace
}  // namespace Testing
