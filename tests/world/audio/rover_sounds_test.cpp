/*
 * Drives a rover's sounds, from skids, hits and boosters to the low-energy alarm and the engine,
 * and listens to them through the audio loopback. The tests call the rover's sound controller
 * directly or change the state it watches, such as energy, throttle and game mode, then let time
 * run and look for voices by clip name. A clip name is the link between a request and its voice,
 * so VoicesOf sees a sound only while it is playing, even at volume zero.
 */
#include "core/presets/layer_presets.h"
#include "data/game_state/game_mode_manager.h"
#include "data/progress/current_biome.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/loopback.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "rover/ports.h"
#include "rover/rover_test.h"
#include "support/sound.h"
#include "world/audio/audio_manager.h"
#include "world/audio/background_audio_controller.h"
#include "world/audio/engine_audio_controller.h"
#include "world/audio/orvik_audio.h"
#include "world/audio/rover_audio_controller.h"
#include "world/audio/rover_sound.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Quarn::Audio;
using Quarn::GameModes::GameModeManager;
using enum AudioClipsEnum;

constexpr float kSilence = 0.0005f;

/// A race rover on the ground, heard through the real sound engine.
class RoverSoundsTest : public RoverTest {
protected:
    // The sound port is wired and the manager initialised before Build, so the rover is built with
    // its real sounds in place.
    RoverSoundsTest() {
        AudioLoopback::Start();
        Quarn::RoverSoundPort.Wire<RoverSound>();
        Manager().AudioClipsData = std::make_shared<AudioClipsStorage>(AudioClipsStorage::Load("sound/clips"));
        Manager().Init();
        LayGround();
        Build();
        // The rover settles, and the knocks of its landing die away.
        RunFor(1.5);
    }

    static AudioManager& Manager() { return *AudioManager::Instance(); }
    static RoverAudioController& Sounds() { return *RoverAudioController::Current(); }
    static AudioSource& Music() { return Manager().BackgroundController().CurrentSource(); }
    static AudioClipPointer ClipOf(AudioClipsEnum id) { return Manager().AudioClipsData->GetClip(id)->Clip(); }

    /// The voices now sounding this clip.
    static std::vector<AudioSource*> VoicesOf(const std::string& clip) {
        std::vector<AudioSource*> voices;
        for (AudioSource* voice : Scenes::FindAll<AudioSource>()) {
            if (voice->IsPlaying() && voice->Clip() && voice->Clip()->Name() == clip) voices.push_back(voice);
        }
        return voices;
    }
    static void SetEnergy(float fraction) { BlackBox().RealEnergy.Set(BlackBox().MaxEnergy.Value() * fraction); }

    /// Plays the race's music from `seconds` on, on its own clip or on another.
    static void PlayMusicFrom(float seconds, AudioClipPointer clip = nullptr) {
        // Comes first because it chooses the clip and the starting section itself; the lines after
        // it then override both.
        OrvikAudio::Instance().SetBackgroundState(BackgroundType::Race);
        if (clip) Music().SetClip(std::move(clip));
        Music().SetTime(seconds);
        Music().Play();
    }

    float Loudness(double seconds = 0.3) {
        AudioLoopback::TakeSamples();
        RunFor(seconds);
        return Sound(AudioLoopback::TakeSamples()).left;
    }
};

TEST_F(RoverSoundsTest, OneSkidLoopFollowsTheSurfaceThatWheelsReport) {
    // Wheels report a skid on each frame that it lasts, so the loop is kept up by steady reports
    // and needs no stop call.
    for (int i = 0; i < 30; ++i) {
        Sounds().AddWheelSkidTime(TyresSkidGround);
        RunFrames();
    }
    ASSERT_EQ(VoicesOf("tyres_skid_ground").size(), 1);
    EXPECT_FLOAT_EQ(VoicesOf("tyres_skid_ground")[0]->Volume(), 0.2f);

    Sounds().AddWheelSkidTime(TyresSkidSand);
    // A single report keeps the loop for somewhere between 0.25 and 0.45 seconds: it still sounds
    // here and is gone 0.2 seconds later.
    RunFor(0.25);
    EXPECT_TRUE(VoicesOf("tyres_skid_ground").empty()) << "the new surface replaces the loop at once";
    EXPECT_EQ(VoicesOf("tyres_skid_sand").size(), 1) << "one report keeps it for a moment";
    RunFor(0.2);
    EXPECT_TRUE(VoicesOf("tyres_skid_sand").empty());
}

TEST_F(RoverSoundsTest, AHitSoundsByItsSpeedAndItsSurface) {
    struct Case {
        SpecialAudioFX kind;
        Vec2 velocity;
        int layer;
        // No value means that no voice may start. Zero means that a voice does start, but at
        // volume 0.
        std::optional<float> volume;
        std::string clip = "part_ground_hit";
    };
    using enum SpecialAudioFX;
    using namespace Quarn::Presets::LayerPresets;
    // Wheels go by vertical speed alone: (20, 3.9) makes no sound in spite of its fast slide, 4
    // starts at volume 0, and 15 reaches 1, which 20 doesn't exceed. Parts go by the length of the
    // velocity: (3, 4) has length 5 and gives 0.2, while 4.9 stays below the threshold. The layer
    // picks the clip, and only water changes it here.
    const std::vector<Case> cases{
        {WheelGroundHit, {20, 3.9f}, 0, std::nullopt},
        {WheelGroundHit, {0, -4}, 0, 0},
        {WheelGroundHit, {0, 15}, 0, 1},
        {WheelGroundHit, {0, 20}, 0, 1},
        {PartGroundHit, {3, 4}, 0, 0.2f},
        {PartGroundHit, {4.9f, 0}, 0, std::nullopt},
        {PartGroundHit, {0, 10}, 0, 0.7f},
        {PartGroundHit, {0, 10}, Water, 0.7f, "part_liquid_hit"},
        {PartGroundHit, {0, 10}, TerrainGrass, 0.7f},
    };
    ASSERT_EQ(Quarn::Data::CurrentBiome(), Quarn::BiomeType::Terra);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& hit = cases[i];
        SCOPED_TRACE(testing::Message() << "case " << i);
        const Object& other = AddBlock({-30, -20}, {1, 1}, hit.layer);
        // Each hit gets its own x, from 100 upward, so its voice can be told from those of earlier
        // hits that may still sound.
        const float x = 100 + static_cast<float>(i);
        Sounds().PlayPartHitEffect(hit.kind, *other.Get<Collider>(), hit.velocity, Vec3(x, 0, 0));
        const auto voices = VoicesOf(hit.clip);
        const auto here =
            std::ranges::find(voices, x, [](const AudioSource* voice) { return voice->Owner().Position().x; });
        if (!hit.volume) {
            EXPECT_EQ(here, voices.end());
            continue;
        }
        ASSERT_NE(here, voices.end());
        EXPECT_NEAR((*here)->Volume(), *hit.volume, 1e-4f);
        EXPECT_EQ((*here)->SpatialBlend(), 1);
    }
}

TEST_F(RoverSoundsTest, TwoBoostersShareOneLoopUntilBothStop) {
    Sounds().BoostStart();
    Sounds().BoostStart();
    RunFrames(2);
    EXPECT_EQ(VoicesOf("boost_active").size(), 1);
    Sounds().BoostStop();
    // Starts are counted, so one stop out of two leaves the loop running.
    RunFor(0.5);
    EXPECT_EQ(VoicesOf("boost_active").size(), 1);
    Sounds().BoostStop();
    RunFor(0.3);
    EXPECT_TRUE(VoicesOf("boost_active").empty());
}

TEST_F(RoverSoundsTest, AStoppedBoostLeavesAloneTheSoundThatReusesItsVoice) {
    Sounds().BoostStart();
    RunFrames(2);
    ASSERT_EQ(VoicesOf("boost_active").size(), 1);
    const AudioSource* voice = VoicesOf("boost_active")[0];
    Sounds().BoostStop();
    RunFor(0.5);

    std::shared_ptr<MBAudioClip> successor;
    // Loops are started until one lands on the voice the boost gave back, and each earlier one
    // holds on to its own.
    for (int i = 0; i < 100 && (!successor || successor->Source() != voice); ++i) {
        successor = OrvikAudio::Instance().PlayEffectWithManualStop(AudioClipTypes::Sfx, TyresSkidSnow);
        successor->SetLoop().Play();
    }
    ASSERT_EQ(successor->Source(), voice);
    // This also stops a boost that has already ended, and must not reach the voice through it.
    Sounds().StopRoverSounds();
    RunFor(0.5);
    EXPECT_TRUE(voice->IsPlaying());
}

TEST_F(RoverSoundsTest, TheAlarmWaitsForTheMusicsNextBarOrItsEnd) {
    ASSERT_EQ(Quarn::Data::CurrentBiome(), Quarn::BiomeType::Terra);
    // The alarm clip lasts one bar, so its length gives the grid on which the alarm may start.
    const float bar = ClipOf(FuelLowTerra)->Length();
    ASSERT_NEAR(bar, 2, 0.01f);
    const AudioClipPointer shortPiece = ClipOf(LevelFinish);
    ASSERT_LT(shortPiece->Length(), 2 * bar);

    struct Case {
        float musicAt;
        AudioClipPointer piece;
        double wait;
    };
    for (const auto& [musicAt, piece, wait] :
         {Case{3, nullptr, 1}, {bar * 1.25f, shortPiece, shortPiece->Length() - bar * 1.25f}}) {
        SCOPED_TRACE(testing::Message() << "music at " << musicAt);
        // A full tank ends the alarm of the case before, so each case starts from quiet.
        SetEnergy(1);
        RunFor(0.5);
        PlayMusicFrom(musicAt, piece);
        SetEnergy(0.1f);
        // The two checks stand 0.1 seconds before and after the expected start, so an alarm that
        // is early or late fails.
        RunFor(wait - 0.1);
        EXPECT_TRUE(VoicesOf("fuel_low_terra").empty());
        RunFor(0.2);
        EXPECT_EQ(VoicesOf("fuel_low_terra").size(), 1);
    }
}

TEST_F(RoverSoundsTest, TheAlarmSoundsOnlyWhileTheRaceRunsLowOnEnergy) {
    // From 0.5 the next bar line is 1.5 seconds away. The refill comes after 0.5 seconds, and the
    // 2 seconds that follow run well past that line.
    PlayMusicFrom(0.5f);
    SetEnergy(0.1f);
    RunFor(0.5);
    SetEnergy(0.5f);
    RunFor(2);
    EXPECT_TRUE(VoicesOf("fuel_low_terra").empty()) << "a refill before its start cancels it";

    SetEnergy(0.1f);
    ASSERT_TRUE(RunUntil([&] { return !VoicesOf("fuel_low_terra").empty(); }, 3));
    GameModeManager::Instance()->SetGameState(GameModeManager::PAUSE);
    RunFor(0.3);
    EXPECT_TRUE(VoicesOf("fuel_low_terra").empty());
}

TEST_F(RoverSoundsTest, WithoutTheClipsToTimeItTheAlarmKeepsQuiet) {
    // The order matters: the second pass leaves an empty table behind, and ClipOf would then
    // dereference a null slot.
    for (const bool hasTable : {true, false}) {
        SCOPED_TRACE(testing::Message() << "table " << hasTable);
        SetEnergy(1);
        RunFor(0.5);
        // The clip is passed explicitly because the first pass takes it off the source.
        PlayMusicFrom(0.5f, ClipOf(MusicRaceTerra));
        if (hasTable) {
            Music().SetClip(nullptr);
        } else {
            Manager().AudioClipsData = std::make_shared<AudioClipsStorage>();
        }
        SetEnergy(0.1f);
        RunFor(3);
        EXPECT_TRUE(VoicesOf("fuel_low_terra").empty());
    }
}

TEST_F(RoverSoundsTest, TheEngineIdlesAndTheThrottleMixesItsLayers) {
    EngineAudioController& engine = Manager().EngineAudioController();
    OrvikAudio::Instance().StartEngine();
    RunFor(0.5);
    EXPECT_GT(Loudness(), kSilence * 10) << "it idles";
    const auto layerVolume = [](const std::string& clip) {
        const auto voices = VoicesOf(clip);
        // A missing or doubled layer gives -1, which no volume can have, so the single-layer
        // checks fail on it.
        return voices.size() == 1 ? voices[0]->Volume() : -1;
    };
    // Equal to 0 and not -1: the load layer already runs while the engine idles, just unheard, and
    // the throttle only has to raise its volume.
    EXPECT_EQ(layerVolume("acceleration_low"), 0);
    EXPECT_GT(layerVolume("deceleration_low"), 0.1f);

    world->gas = true;
    RunFor(1);
    const float underLoad = layerVolume("acceleration_low") + layerVolume("acceleration_high");
    const float coasting = layerVolume("deceleration_low") + layerVolume("deceleration_high");
    EXPECT_GT(underLoad, 3 * coasting);

    OrvikAudio::Instance().StopEngine();
    OrvikAudio::Instance().StartEngine();
    // Long enough for the smooth stop to have run its course, had the new start not called it off.
    RunFor(2);
    EXPECT_GT(layerVolume("acceleration_low"), 0) << "a start cancels the smooth stop";

    OrvikAudio::Instance().StopEngine(false);
    // A smooth stop after an immediate one must not bring the layers back for a fade, hence the
    // check only two frames later.
    OrvikAudio::Instance().StopEngine(true);
    RunFrames(2);
    for (const char* layer : {"acceleration_low", "acceleration_high", "deceleration_low", "deceleration_high"}) {
        EXPECT_TRUE(VoicesOf(layer).empty()) << layer;
    }
    // Stopping the engine is not muting it; the mute state must stay off.
    EXPECT_FALSE(engine.IsEngineMute());
}

}  // namespace
}  // namespace Testing
