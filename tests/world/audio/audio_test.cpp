/*
 * Plays the game's sounds through the audio manager into a loopback, then judges them by the
 * loudness of the captured samples or by the state of the voices found in the scene. Start sets up
 * the loopback, the clip table and the manager, in that order, and has to run again after a
 * Restart for sounds to play. Most checks let game time pass first, because fades, delays and the
 * return of voices to their pool take frames to happen.
 */
#include <set>

#include "core/tools/enum_helper.h"
#include "data/data_test.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/loopback.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "support/sound.h"
#include "world/audio/audio_manager.h"
#include "world/audio/audio_source_pool.h"
#include "world/audio/background_audio_controller.h"
#include "world/audio/mb_audio_clip.h"
#include "world/audio/orvik_audio.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Quarn::Audio;

// Loudness below this counts as silence. Where a sound must be clearly heard, the tests ask for
// ten times as much.
constexpr float kSilence = 0.0005f;

class AudioTest : public DataTest {
protected:
    AudioTest() { Start(); }

    // The table has to be in place before Init: without one, Init logs an error and the manager
    // plays nothing.
    static void Start() {
        AudioLoopback::Start();
        Manager().AudioClipsData = std::make_shared<AudioClipsStorage>(AudioClipsStorage::Load("sound/clips"));
        Manager().Init();
    }
    static AudioManager& Manager() { return *AudioManager::Instance(); }
    static OrvikAudio& Facade() { return OrvikAudio::Instance(); }
    // Asks for the source afresh at each call, because a cross-fade moves the music to another
    // source. A test that needs the old one must keep a reference to it.
    static AudioSource& Music() { return Manager().BackgroundController().CurrentSource(); }
    static std::ptrdiff_t SoundingVoices() {
        return std::ranges::count_if(Scenes::FindAll<AudioSource>(), &AudioSource::IsPlaying);
    }
    // Needs a clip table and effects switched on; otherwise the facade returns null, which is
    // dereferenced here. The loop flag is set before Play, so the sound lasts until something
    // stops it.
    static auto StartLoop() {
        auto loop = Facade().PlayEffectWithManualStop(AudioClipTypes::Sfx, AudioClipsEnum::BoostActive);
        loop->SetLoop().Play();
        return loop;
    }

    /// The pooled voices now sounding this clip.
    static std::vector<AudioSource*> VoicesOf(const std::string& clip) {
        std::vector<AudioSource*> voices;
        for (AudioSource* voice : Scenes::FindAll<AudioSource>()) {
            if (voice->IsPlaying() && voice->Clip() && voice->Clip()->Name() == clip) voices.push_back(voice);
        }
        return voices;
    }

    // The first TakeSamples throws away what was captured before the call, so the result covers
    // just the coming stretch of time.
    float Loudness(double seconds = 0.5) {
        AudioLoopback::TakeSamples();
        RunFor(seconds);
        return Sound(AudioLoopback::TakeSamples()).left;
    }
};

TEST_F(AudioTest, EverySoundHasAClipOfItsOwn) {
    std::set<const void*> clips;
    for (const AudioClipsEnum id : EnumHelper::Enumerate<AudioClipsEnum>()) {
        if (id == AudioClipsEnum::None) continue;
        const ClipSlot* slot = Manager().AudioClipsData->GetClip(id, 0);
        ASSERT_TRUE(slot && slot->Clip()) << EnumName(id);
        // The set holds clip addresses, so an insert fails when two ids lead to the same clip
        // object.
        EXPECT_TRUE(clips.insert(slot->Clip().get()).second) << EnumName(id);
    }
    const AudioClipsStorage& table = *Manager().AudioClipsData;
    // The four engine layers are separate members of the table, not ids of the enum, so they are
    // added by hand to the same set.
    for (const ClipSlot* engine : {&table.EngineAccelerationLowClip(), &table.EngineAccelerationHiClip(),
                                   &table.EngineDecelerationLowClip(), &table.EngineDecelerationHiClip()}) {
        ASSERT_TRUE(engine->Clip());
        EXPECT_TRUE(clips.insert(engine->Clip().get()).second) << engine->Clip()->Name();
    }
}

TEST_F(AudioTest, TheTableChoosesAmongSeveralClipsAndFillsItselfWhenEmpty) {
    AudioClipsStorage& table = *Manager().AudioClipsData;
    const auto& cards = table.AudioMultiValues().front().AudioList;
    // With only two clips, the rule against repeats would make them simply alternate; three or
    // more leave a real choice at each draw.
    ASSERT_GT(cards.size(), 2);
    const ClipSlot* last = nullptr;
    std::set<const ClipSlot*> heard;
    for (int i = 0; i < 60; ++i) {
        // Index -1 leaves the choice to the table. Other indexes out of range are clamped, as the
        // checks after the loop show: 99 gives the last clip and -7 the first.
        const ClipSlot* slot = table.GetClip(AudioClipsEnum::AddRewardCard, -1);
        EXPECT_NE(slot, last) << "twice in a row";
        heard.insert(last = slot);
    }
    EXPECT_EQ(heard.size(), cards.size());
    EXPECT_EQ(table.GetClip(AudioClipsEnum::AddRewardCard, 99), &cards.back());
    EXPECT_EQ(table.GetClip(AudioClipsEnum::AddRewardCard, -7), &cards.front());

    // A table built without a file makes one row for each enum value, None included, and row i
    // points to single slot i. The slots have no clips yet, so a lookup gives null.
    AudioClipsStorage empty;
    const auto& keys = empty.AudioKeys();
    ASSERT_EQ(keys.size(), EnumHelper::Enumerate<AudioClipsEnum>().size());
    ASSERT_EQ(empty.AudioValues().size(), keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(keys[i].ListID, AudioListIDs::Single);
        EXPECT_EQ(keys[i].ValueID, static_cast<int>(i));
    }
    EXPECT_EQ(empty.GetClip(AudioClipsEnum::BaseClick), nullptr);
}

TEST_F(AudioTest, VoicesAreSharedOutOnePerSoundAndTakenBackOnceSilent) {
    AudioSourcePool& pool = *Manager().GetAudioSourcePool(AudioClipTypes::Sfx);
    const auto click = Manager().AudioClipsData->GetClip(AudioClipsEnum::BaseClick)->Clip();
    AudioSource& first = pool.PlayAtPoint(click, {}, 1);
    AudioSource& second = pool.PlayAtPoint(click, {}, 1);
    EXPECT_NE(&first, &second);
    // Long enough for both clicks to end, so the pool can hand the same two voices out again, in
    // the same order.
    RunFor(0.5);
    EXPECT_EQ(&pool.PlayAtPoint(click, {}, 1), &first);
    EXPECT_EQ(&pool.PlayAtPoint(click, {}, 1), &second);
    EXPECT_EQ(Manager().GetAudioSourcePool(AudioClipTypes::Music),
              Manager().GetAudioSourcePool(AudioClipTypes::Interface));

    RunFor(0.5);
    Facade().PlayAudioEffect(AudioClipTypes::Interface, AudioClipsEnum::PutPart,
                             AudioClipConfig{.GlobalPosition = Vec3(30, 0, 0)});
    PlayInterfaceSound(AudioClipsEnum::GetPart);
    ASSERT_EQ(VoicesOf("put_part").size(), 1);
    EXPECT_EQ(VoicesOf("put_part")[0]->SpatialBlend(), 1) << "a sound with a place is heard from there";
    EXPECT_EQ(VoicesOf("put_part")[0]->Owner().Position().x, 30);
    ASSERT_EQ(VoicesOf("get_part").size(), 1);
    // No position was given for this one, so it plays flat, without a place in the scene.
    EXPECT_EQ(VoicesOf("get_part")[0]->SpatialBlend(), 0);
}

TEST_F(AudioTest, TurningEffectsOffFadesTheLoopsForGood) {
    const auto loop = StartLoop();
    EXPECT_GT(Loudness(0.3), kSilence * 10);
    // The flag means "off": true silences the kind and false brings it back.
    Facade().SwitchAudioTypeState(VolumeTypes::Effects, true);
    EXPECT_GT(Loudness(0.1), kSilence) << "it fades";
    RunFor(0.2);
    EXPECT_LT(Loudness(), kSilence);
    // Once the fade is over the handle has lost its voice. That is why Play on it stays silent
    // below, even with effects switched on again.
    EXPECT_EQ(loop->Source(), nullptr);
    EXPECT_EQ(Facade().PlayEffectWithManualStop(AudioClipTypes::Sfx, AudioClipsEnum::BoostActive), nullptr);

    Facade().SwitchAudioTypeState(VolumeTypes::Effects, false);
    loop->Play();
    EXPECT_LT(Loudness(), kSilence);
}

TEST_F(AudioTest, EachPieceStartsAtOneOfItsSections) {
    // Start times in seconds within each piece. The comparison is between whole sets, so 100 draws
    // must reach each listed start and no other.
    const std::vector<std::pair<AudioClipsEnum, std::set<float>>> sections{
        {AudioClipsEnum::MusicMenu, {0, 18, 34, 50, 82}},
        {AudioClipsEnum::MusicRaceTerra, {0, 16, 64, 96}},
        {AudioClipsEnum::MusicRaceAcid, {0, 20.57f, 41.14f, 61.71f, 75.43f, 89.14f, 102.85f, 116.5f}},
        {AudioClipsEnum::MusicRaceCave, {0, 21.33f, 42.66f, 64, 85.33f, 106.66f}},
    };
    BackgroundAudioController& music = Manager().BackgroundController();
    for (const auto& [piece, starts] : sections) {
        const auto clip = Manager().AudioClipsData->GetClip(piece)->Clip();
        std::set<float> heard;
        for (int i = 0; i < 100; ++i) {
            music.SetNewBackground(piece, clip, 0.5f);
            // Rounds to hundredths, because the set compares floats exactly: a position read as
            // 20.5701 becomes 20.57 and matches the list.
            heard.insert(std::round(Music().Time() * 100) / 100);
        }
        EXPECT_EQ(heard, starts) << EnumName(piece);
    }
    // A sound that has no list of sections is refused with an exception.
    EXPECT_THROW(music.SetNewBackground(AudioClipsEnum::BaseClick, nullptr, 0.5f), std::invalid_argument);
}

TEST_F(AudioTest, MenuAndGarageMusicFadeIntoEachOtherOnTheBeat) {
    Facade().SetBackgroundState(BackgroundType::Menu);
    RunFor(0.25);
    EXPECT_GT(Music().Volume(), 0.1f);
    EXPECT_LT(Music().Volume(), 0.9f) << "it fades in";
    RunFor(1);
    // Bound to the source that plays the menu now, so it still names that source after Music() has
    // moved on to the next.
    const AudioSource& menu = Music();
    Facade().SetBackgroundState(BackgroundType::Constructor);
    // Asking again for the background already set must not disturb the fade that the first call
    // began.
    Facade().SetBackgroundState(BackgroundType::Constructor);
    RunFrames(3);
    EXPECT_NE(&Music(), &menu);
    // The new piece takes over the old one's position in time, which keeps the two on the same
    // beat while both sound.
    EXPECT_NEAR(Music().Time(), menu.Time(), 0.05f);
    RunFor(0.6);
    EXPECT_FALSE(menu.IsPlaying());
    // The faded source is stopped and then put back to full volume, so its next use doesn't start
    // out mute.
    EXPECT_EQ(menu.Volume(), 1);
    EXPECT_EQ(Music().Volume(), 1);
    EXPECT_EQ(Music().Clip()->Name(), "music_constructor");

    Facade().SwitchAudioTypeState(VolumeTypes::Music, true);
    // A change of background while music is off still puts the new clip on the source. Switching
    // music on then only has to start it, and does so at full volume.
    Facade().SetBackgroundState(BackgroundType::Race);
    RunFrames(2);
    EXPECT_FALSE(Music().IsPlaying());
    EXPECT_EQ(Music().Clip()->Name(), "music_race_terra");
    Facade().SwitchAudioTypeState(VolumeTypes::Music, false);
    RunFrames(2);
    EXPECT_TRUE(Music().IsPlaying());
    EXPECT_EQ(Music().Volume(), 1) << "without a fade";
}

TEST_F(AudioTest, PauseAndResultsQuietTheRaceButNotTheMusic) {
    const auto loop = StartLoop();
    // The loop's level before the pause is the yardstick: after the pause it must come back to
    // within 5% of it.
    const float race = Loudness();
    Facade().SetSnapshot(SnapshotTypes::Pause);
    RunFrames(3);
    EXPECT_LT(Loudness(), kSilence);
    Facade().SetSnapshot(SnapshotTypes::Default);
    RunFrames(3);
    EXPECT_NEAR(Loudness(), race, race * 0.05f);
    loop->Stop(false);

    Facade().SetBackgroundState(BackgroundType::Menu);
    RunFor(1);
    const float music = Loudness();
    Facade().SetSnapshot(SnapshotTypes::RaceStatsScreen);
    // The results screen may lower the music, but must leave it more than a fifth of its usual
    // loudness.
    EXPECT_GT(Loudness(), music * 0.2f);
    Manager().SetMute(true);
    RunFrames(3);
    EXPECT_LT(Loudness(), kSilence);
    Manager().SetMute(false);
    EXPECT_GT(Loudness(), music * 0.2f);
}

TEST_F(AudioTest, WithoutATableTheManagerStaysSilent) {
    // Drops the setup made by the fixture's constructor. Only the loopback is started again, so
    // Init runs without a table.
    Restart();
    AudioLoopback::Start();
    log.ExpectError("no table of clips");
    Manager().Init();
    PlayInterfaceSound(AudioClipsEnum::LevelFinish);
    Facade().SetBackgroundState(BackgroundType::Menu);
    EXPECT_EQ(Facade().PlayEffectWithManualStop(AudioClipTypes::Sfx, AudioClipsEnum::BoostActive), nullptr);
    EXPECT_LT(Loudness(), kSilence);
}

TEST_F(AudioTest, EachSwitchSilencesItsOwnKindAndSurvivesARestart) {
    Facade().SwitchAudioTypeState(VolumeTypes::Effects, true);
    PlayInterfaceSound(AudioClipsEnum::LevelFinish);
    EXPECT_LT(Loudness(), kSilence);
    Facade().SetBackgroundState(BackgroundType::Constructor);
    EXPECT_GT(Loudness(1), kSilence * 10);

    Facade().SwitchAudioTypeState(VolumeTypes::Music, true);
    Facade().SwitchAudioTypeState(VolumeTypes::Effects, false);
    RunFor(1);
    EXPECT_LT(Loudness(), kSilence);

    // The switches must outlive the restart: music was left off and effects on, and the new
    // session has to start that way.
    Restart();
    Start();
    Facade().SetBackgroundState(BackgroundType::Constructor);
    EXPECT_LT(Loudness(), kSilence);
    PlayInterfaceSound(AudioClipsEnum::LevelFinish);
    EXPECT_GT(Loudness(), kSilence * 10);
}

TEST_F(AudioTest, AStoppedHandleLeavesAloneTheSoundThatReusesItsVoice) {
    const auto old = StartLoop();
    const AudioSource* voice = old->Source();
    old->Stop(false);
    RunFrames();

    std::shared_ptr<MBAudioClip> successor;
    // Starts loops until one is given the voice that the old handle had. Loops don't end by
    // themselves, so each attempt keeps its voice and the next one gets another.
    for (int i = 0; i < 100 && (!successor || successor->Source() != voice); ++i) successor = StartLoop();
    ASSERT_EQ(successor->Source(), voice);
    // The old handle still exists but no longer owns the voice. The second that follows gives a
    // wrong fade time to end in silence.
    old->Stop(true);
    RunFor(1);
    EXPECT_TRUE(voice->IsPlaying());
}

TEST_F(AudioTest, AHandleTellsOnceWhenItsSoundRunsOut) {
    const auto sound = Facade().PlayEffectWithManualStop(AudioClipTypes::Sfx, AudioClipsEnum::PilotHit);
    int stops = 0;
    const Subscription listening = sound->OnStop.Subscribe([&] { ++stops; });
    sound->Play();
    RunFrames(2);
    EXPECT_EQ(stops, 0);
    ASSERT_TRUE(RunUntil([&] { return stops > 0; }));
    // The sound has already run out and said so, and stopping it afterwards must not announce it
    // again.
    sound->Stop(false);
    EXPECT_EQ(stops, 1);
}

TEST_F(AudioTest, ADelayedHandleWaitsInGameTime) {
    // At half speed a delay of 0.5 game seconds takes 1 second of running: after 0.9 only 0.45 has
    // passed, and after a further 0.2 it is 0.55, so the loop has started.
    Time::SetScale(0.5f);
    const auto late = Facade().PlayEffectWithManualStop(AudioClipTypes::Sfx, AudioClipsEnum::BoostActive);
    late->PlayDelay = 0.5f;
    late->SetLoop().Play();
    const auto never = Facade().PlayEffectWithManualStop(AudioClipTypes::Sfx, AudioClipsEnum::TyresSkidSand);
    never->PlayDelay = 0.5f;
    never->SetLoop().Play();
    never->Stop(false);
    RunFor(0.9);
    EXPECT_FALSE(late->Source()->IsPlaying());
    RunFor(0.2);
    EXPECT_TRUE(late->Source()->IsPlaying());
    RunFor(1);
    EXPECT_TRUE(VoicesOf("tyres_skid_sand").empty()) << "a handle stopped before its delay never sounds";
}

TEST_F(AudioTest, AnInterruptedCrossFadeLeavesOnePiecePlaying) {
    Facade().SetBackgroundState(BackgroundType::Menu);
    RunFor(1);
    Facade().SetBackgroundState(BackgroundType::Constructor);
    // A few frames into the fade both pieces still sound, which is the moment the third request
    // has to cut into.
    RunFrames(5);
    ASSERT_EQ(SoundingVoices(), 2);
    Facade().SetBackgroundState(BackgroundType::Race);
    RunFor(3);
    EXPECT_EQ(SoundingVoices(), 1);
}

TEST_F(AudioTest, TheMusicSagsOnAFailAndPlaysOnThroughAReload) {
    Facade().SetBackgroundState(BackgroundType::Race);
    Facade().EnableBackgroundPitchEffect();
    RunFor(3);
    EXPECT_NEAR(Music().Pitch(), BackgroundAudioController::OnFailBackgroundPitch, 0.01f);
    Facade().DisableBackgroundPitchEffect();
    // Initialises the manager a second time while the music plays, as in a reload. The pitch must
    // still climb back to 1 and the piece must not stop.
    Manager().Init();
    RunFor(2);
    EXPECT_NEAR(Music().Pitch(), 1, 0.01f);
    EXPECT_TRUE(Music().IsPlaying());
}

}  // namespace
}  // namespace Testing
