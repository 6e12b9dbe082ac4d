/*
 * Checks sound sources and the mixer by running frames and measuring the output that the loopback
 * captures. The fixture writes a one-second tone to a file and gives it to a new source, so
 * positions and loop points can be worked out by hand. Listen lets changes take effect, drops what
 * was captured before and measures only what follows. Levels are compared as ratios to an earlier
 * measurement where possible, which keeps the tests free of the tone's own loudness.
 */
#include "engine/audio/audio_source.h"
#include "engine/audio/loopback.h"
#include "engine/audio/mixer.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/storage/files.h"
#include "support/engine_test.h"
#include "support/sound.h"

namespace Engine {
namespace {

class AudioTest : public Testing::EngineTest {
protected:
    /// With one second of 441 Hz.
    AudioSource& NewSource(bool streamed = false) {
        const auto file = dataFolder.Path() / "tone.wav";
        Files::WriteAtomically(file, Testing::ToneFile(1));
        AudioSource& source = Object::Create("source").Add<AudioSource>();
        source.SetClip(AudioClip::LoadFile(file, streamed));
        return source;
    }

    /// Lets changes settle first.
    Testing::Sound Listen(double seconds = 0.2) {
        RunFrames(2);
        // Throws away what was captured up to here, so that the old volume or pitch does not mix
        // into the measurement.
        AudioLoopback::TakeSamples();
        RunFor(seconds);
        return Testing::Sound(AudioLoopback::TakeSamples());
    }
};

TEST_F(AudioTest, ASourceKeepsTheSameTimeSilentHeardAndStreamed) {
    for (const auto& [heard, streamed] : {std::pair{false, false}, {true, false}, {true, true}}) {
        SCOPED_TRACE(testing::Message() << "heard " << heard << ", streamed " << streamed);
        RestartEngine();
        if (heard) AudioLoopback::Start();
        // A source runs on in real time while the scene's time stands still.
        Time::SetScale(0);
        AudioSource& source = NewSource(streamed);
        source.SetTime(0.25f);
        source.Play();
        RunFor(0.2);
        source.Pause();
        RunFor(1);
        source.Play();
        source.SetPitch(2);
        RunFor(0.2);
        // 0.25 at the start, 0.2 s at normal pitch, nothing during the pause, then 0.2 s at double
        // pitch: 0.25 + 0.2 + 0.4 = 0.85.
        EXPECT_NEAR(source.Time(), 0.85f, 0.001f);
        // The last 0.15 s of the clip take 0.075 s at double pitch, which run out between the
        // third and the fourth frame.
        RunFrames(3);
        EXPECT_TRUE(source.IsPlaying());
        RunFrames(1);
        EXPECT_FALSE(source.IsPlaying());

        source.SetLoop(true);
        source.Play();
        RunFor(2.2);
        // 2.2 s at double pitch are 4.4 s of sound, so the one-second clip has gone round four
        // times and stands at 0.4.
        EXPECT_NEAR(source.Time(), 0.4f, 0.001f);
        source.Play();
        EXPECT_EQ(source.Time(), 0) << "playing again starts over";
        source.SetTime(0.5f);
        source.Play();
        EXPECT_EQ(source.Time(), 0.5f) << "unless it was just placed";

        // A copy of a playing source starts out silent.
        EXPECT_FALSE(Instantiate(source).IsPlaying());
        source.Owner().SetActive(false);
        EXPECT_FALSE(source.IsPlaying());
    }
}

TEST_F(AudioTest, VolumePitchAndTheMixerAreHeard) {
    AudioLoopback::Start();
    AudioSource& source = NewSource();
    source.SetMixerGroup("Effects/Engine");
    source.SetLoop(true);
    source.Play();
    const Testing::Sound full = Listen();
    EXPECT_GT(full.left, 0.1f);
    EXPECT_NEAR(full.right, full.left, 0.001f);
    EXPECT_NEAR(full.hertz, 441, 6);

    source.SetPitch(2);
    source.SetVolume(0.5f);
    Mixer::SetVolume("Effects", 0.5f);
    Mixer::TransitionTo({{"Effects/Engine", 0.5f}, {"Music", 0}}, 0.01f);
    const Testing::Sound changed = Listen();
    // The source's volume and the gains of the group and of its parent multiply: 0.5 * 0.5 * 0.5 =
    // 0.125. The pitch doubles 441 Hz to 882.
    EXPECT_NEAR(changed.left / full.left, 0.125f, 0.005f);
    EXPECT_NEAR(changed.hertz, 882, 6);

    Mixer::OverrideMasterDecibels(-80);
    EXPECT_LT(Listen().left, 1e-5f);
    // An empty override gives the master its own level back, and the groups have kept theirs.
    Mixer::OverrideMasterDecibels(std::nullopt);
    EXPECT_NEAR(Listen().left, changed.left, 0.001f);
    source.Owner().Destroy();
    EXPECT_LT(Listen().left, 1e-3f);
}

TEST_F(AudioTest, AnInterruptedTransitionGoesOnFromWhereItWas) {
    Mixer::TransitionTo({{"Music", 0}}, 1);
    RunFor(0.5);
    // The first transition has brought Music from 1 down to 0.5. Groups that are not named go back
    // to 1, so halfway through the second it is at 0.75; starting over from 0 would give 0.5.
    Mixer::TransitionTo({}, 1);
    RunFor(0.5);
    EXPECT_NEAR(Mixer::Gain("Music"), 0.75f, 0.001f);
}

TEST_F(AudioTest, APositionalSoundFadesAndPansAroundTheListener) {
    AudioLoopback::Start();
    Object& ears = Object::Create("ears").Add<AudioListener>().Owner();
    AudioSource& source = NewSource();
    source.SetDistanceRolloff({.mode = Rolloff::Mode::Linear, .minDistance = 10, .maxDistance = 30});
    source.SetSpatialBlend(1);
    source.SetLoop(true);
    source.Play();
    const float near = Listen().left;

    ears.SetPosition(Vec2(0, 20));
    // Linear between 10 and 30, so a distance of 20 gives (30 - 20) / (30 - 10) = 0.5. Moving
    // straight up keeps the sound centred, so the left side alone tells the gain.
    EXPECT_NEAR(Listen().left / near, 0.5f, 0.01f);
    ears.SetPosition(Vec2(-15, 0));
    const Testing::Sound toTheRight = Listen();
    EXPECT_GT(toTheRight.right, 1.5f * toTheRight.left);
    ears.SetPosition(Vec2(40, 0));
    EXPECT_LT(Listen().left, 1e-5f);
    // Without spatial blend the distance no longer counts, though the listener is still out of
    // range.
    source.SetSpatialBlend(0);
    EXPECT_NEAR(Listen().left, near, 0.001f);
}

TEST_F(AudioTest, StreamedMusicStartsAnywhereAndLoopsLikeTheWholeClip) {
    const AudioClipPointer streamed = AudioClip::Load("sound/music/music_menu");
    EXPECT_TRUE(streamed->IsStreamed());
    EXPECT_FLOAT_EQ(streamed->Length(), 98);
    const AudioClipPointer whole = AudioClip::LoadFile(streamed->File(), false);

    std::vector<std::vector<float>> mixes;
    for (const AudioClipPointer& clip : {streamed, whole}) {
        // Both clips start from a fresh engine, so that their samples line up one by one.
        RestartEngine();
        AudioLoopback::Start();
        AudioSource& source = NewSource();
        source.SetClip(clip);
        source.SetLoop(true);
        // Over 3 s the last two starts pass the end of the 98 s clip, after 1.5 s and after 0.05
        // s.
        for (const float start : {18.0f, 50.37f, 96.5f, 97.95f}) {
            source.SetTime(start);
            source.Play();
            RunFor(3);
        }
        mixes.push_back(AudioLoopback::TakeSamples());
    }
    // Two silent mixes would also be equal, so there must be something to hear first.
    EXPECT_GT(Testing::Sound(mixes[0]).left, 0.01f);
    std::ranges::transform(mixes[0], mixes[1], mixes[0].begin(), std::minus());
    EXPECT_LT(Testing::Sound(mixes[0]).left, 1e-4f);
}

TEST_F(AudioTest, AFileWithoutSoundIsAnErrorThatNamesIt) {
    const auto file = dataFolder.Path() / "noise.ogg";
    Files::WriteAtomically(file, "not a sound");
    EXPECT_THAT([&] { AudioClip::LoadFile(file, false); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("noise.ogg")));
}

}  // namespace
}  // namespace Engine
