#include "world/effects/wheel_sprays.h"

#include <cmath>
#include <limits>

#include "engine/audio/audio_source.h"
#include "engine/audio/loopback.h"
#include "engine/draw/particle_system.h"
#include "engine/scene/scenes.h"
#include "world/audio/audio_manager.h"
#include "world/audio/rover_sound.h"
#include "world/effects/part_effects.h"
#include "world/track_test.h"

namespace Testing {
namespace {

using namespace Engine;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

/// The race on a track, with the game's own part effects and rover sounds.
class WheelSpraysTest : public TrackTest {
protected:
    WheelSpraysTest() {
        AudioLoopback::Start();
        Quarn::RoverSoundPort.Wire<Quarn::Audio::RoverSound>();
        Quarn::PartEffectsPort.Wire<Quarn::FX::PartEffects>();
        auto& sounds = *Quarn::Audio::AudioManager::Instance();
        sounds.AudioClipsData =
            std::make_shared<Quarn::Audio::AudioClipsStorage>(Quarn::Audio::AudioClipsStorage::Load("sound/clips"));
        sounds.Init();
    }

    /// The spray of one look on one wheel part.
    static ParticleSystem& Spray(const std::string& part, const std::string& look) {
        return *Ref(Part(part).Owner().Find("WheelSprays")->Find(look)->Get<ParticleSystem>());
    }
    static bool Skids(const std::string& clip) {
        for (const AudioSource* voice : Scenes::FindAll<AudioSource>()) {
            if (voice->IsPlaying() && voice->Clip() && voice->Clip()->Name() == clip) return true;
        }
        return false;
    }
    static std::size_t AllParticles() {
        std::size_t count = 0;
        for (const ParticleSystem* system : Scenes::FindAll<ParticleSystem>()) {
            if (system->Owner().Parent() && system->Owner().Parent()->Name() == "WheelSprays") {
                count += system->Particles().size();
            }
        }
        return count;
    }
};

// On grass at speed, each driven tyre throws blades and soil behind itself, and the grass skid loop sounds; up in the
// air the sprays die away and nothing new comes.
TEST_F(WheelSpraysTest, ATyreThrowsUpTheGroundBehindItAndSkidsOnItUntilItLeavesTheGround) {
    LayFlat("");
    Race();
    DriveTo(40);
    RunFor(0.2);
    world->gas = true;
    ParticleSystem& grass = Spray("rear_wheel", "grass");
    ASSERT_TRUE(RunUntil([&] { return grass.Particles().size() >= 3; }, 2));
    const float tyre = Part("rear_wheel").Owner().Position().x;
    float behind = 0;
    for (const Particle& particle : grass.Particles()) behind += particle.position.x < tyre ? 1.0f : 0.0f;
    EXPECT_GT(behind / grass.Particles().size(), 0.8f) << "thrown behind a tyre that drives forward";
    EXPECT_TRUE(Skids("tyres_skid_ground"));
    EXPECT_TRUE(Spray("rear_wheel", "sand").Particles().empty()) << "only the surface's own sprays";
    Photograph("wheel_sprays_on_grass", Vec2(Part("rear_wheel").Owner().Position()), 2.5f);

    Launch({0, 40});
    RunFor(1.2);
    EXPECT_EQ(AllParticles(), 0u);
    EXPECT_FALSE(Skids("tyres_skid_ground"));
}

// A track throws up the ground at its chain's speed, even while it stands still, and stops once it is cut off.
TEST_F(WheelSpraysTest, ATrackThrowsAtItsChainsSpeedUntilItIsCutOff) {
    LayFlat("");
    Construction rover = BasicRover();
    std::erase_if(rover, [](const Placed& part) { return part.name.ends_with("wheel"); });
    rover.push_back({"track", "part_cave_track", {-0.5f, -3}});
    Race(rover);
    ParticleSystem& grass = Spray("track", "grass");
    ASSERT_TRUE(RunUntil([&] { return grass.Particles().size() >= 3; }, 2)) << "at rest";
    EXPECT_TRUE(Skids("tyres_skid_ground")) << "ten metres a second beat every surface's threshold";
    Part("track").MakePartDisabled(false);
    RunFor(1.2);
    EXPECT_TRUE(grass.Particles().empty());
}

// What the table does with a surface and a rim speed, on its own: emitting needs a known surface and a speed beyond
// the surface's threshold, in either direction, and a chain's speed, which comes without a skid factor, is enough.
TEST_F(WheelSpraysTest, OnlyAKnownSurfaceAndARimSpeedBeyondItsThresholdEmit) {
    struct Case {
        const char* material;
        float rimSpeed;
        float skidFactor;
        bool emits;
    };
    const Case cases[] = {
        {"grass", 6, 0, true}, {"grass", -6, 0, true}, {"grass", 1.5f, 40, false}, {"grass", -10, kNaN, true},
        {"ice", 3, 0, false},  {"ice", 5, 0, true},    {"lava", 8, 0, false},      {"", 8, 0, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << test.material << " at " << test.rimSpeed);
        // The holder reads its table when it wakes, as a part made from a template does.
        Object& part = AddBlock({0, 20}, {1, 1});
        part.SetActive(false);
        WheelParticleSystemHolder& holder = Quarn::FX::AddWheelSprays(part);
        part.SetActive(true);
        const auto material =
            *test.material ? std::make_shared<PhysicsMaterial>(PhysicsMaterial{test.material}) : PhysicsMaterialPtr{};
        // Each emission is a matter of chance, so give it a few steps.
        for (int step = 0; step < 20; ++step) holder.Emit(material, test.rimSpeed, test.skidFactor);
        std::size_t particles = 0;
        for (const auto& system : holder.AllParticleSystems()) particles += system->Particles().size();
        EXPECT_EQ(particles > 0, test.emits) << particles;
        part.Destroy();
    }
}

}  // namespace
}  // namespace Testing
