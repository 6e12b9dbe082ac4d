#include <set>

#include "core/tools/enum_helper.h"
#include "data/data_test.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/loopback.h"
#include "engine/scene/scenes.h"
#include "support/sound.h"
#include "world/audio/audio_manager.h"
#include "world/audio/background_audio_controller.h"
#include "world/audio/mb_audio_clip.h"
#include "world/audio/orvik_audio.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Quarn::Audio;

constexpr float kSilence = 0.0005f;

class AudioTest : public DataTest {
protected:
    AudioTest() { Start(); }

    static void Start() {
        AudioLoopback::Start();
        Manager().AudioClipsData = std::make_shared<AudioClipsStorage>(AudioClipsStorage::Load("sound/clips"));
        Manager().Init();
    }
    static AudioManager& Manager() { return *AudioManager::Instance(); }
    static OrvikAudio& Facade() { return OrvikAudio::Instance(); }
    static AudioSource& Music() { return Manager().BackgroundController().CurrentSource(); }
    static std::ptrdiff_t SoundingVoices() {
        return std::ranges::count_if(Scenes::FindAll<AudioSource>(), &AudioSource::IsPlaying);
    }
    static auto StartLoop() {
        auto loop = Facade().PlayEffectWithManualStop(AudioClipTypes::Sfx, AudioClipsEnum::BoostActive);
        loop->SetLoop().Play();
        return loop;
    }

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
        EXPECT_TRUE(clips.insert(slot->Clip().get()).second) << EnumName(id);
    }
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
    for (int i = 0; i < 100 && (!successor || successor->Source() != voice); ++i) successor = StartLoop();
    ASSERT_EQ(successor->Source(), voice);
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
    sound->Stop(false);
    EXPECT_EQ(stops, 1);
}

TEST_F(AudioTest, AnInterruptedCrossFadeLeavesOnePiecePlaying) {
    Facade().SetBackgroundState(BackgroundType::Menu);
    RunFor(1);
    Facade().SetBackgroundState(BackgroundType::Constructor);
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
    Manager().Init();
    RunFor(2);
    EXPECT_NEAR(Music().Pitch(), 1, 0.01f);
    EXPECT_TRUE(Music().IsPlaying());
}

}  // namespace
}  // namespace Testing
