#include "data/config/game_config.h"
#include "data/data_test.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scenes.h"
#include "sdk/audio/lumo_h5_audio.h"
#include "sdk/start_sdk.h"
#include "world/audio/h5_audio_library.h"
#include "world/audio/h5_audio_player.h"
#include "world/audio/orvik_audio.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Quarn::Audio;
using testing::ElementsAre;
using testing::IsEmpty;

/// Takes down what the game asks the hosting page to play.
struct Page : Lumo::IH5AudioUnityToJs {
    void JS_CallMethod(const std::string& method, const std::string& json) override {
        // PLAY as a prefix covers PLAY_BGM as well. Other methods are dropped, so they can't upset
        // the exact lists the tests expect.
        if (method.find("PLAY") == 0 || method == "STOP_BGM") messages.push_back(method + " " + json);
    }
    float JS_GetVolume(const std::string&) override { return 1; }
    float JS_GetCurrentTime(const std::string&) override { return 0; }
    float JS_GetClipLength(const std::string&) override { return 0; }
    int JS_GetCacheSize() override { return 0; }

    std::vector<std::string> messages;
};

/// A mini-game channel, whose page plays the sounds from the content host.
class WebAudioTest : public DataTest {
protected:
    WebAudioTest() {
        StartSdk(Lumo::AppChannel::VivoMini);
        // The page is a member with an initialiser, so it already exists when this body runs.
        Lumo::LumoH5Audio::SetPage(page);
    }

    static OrvikAudio& Facade() { return OrvikAudio::Instance(); }
    static std::string Play(const std::string& method, const std::string& file) {
        // Builds the message as the page gets it: the method, a space, then JSON whose url is the
        // content host followed by the file. A stop has no JSON, which is why it is expected as
        // "STOP_BGM " with a trailing space.
        return method + R"( {"url":")" + Quarn::GameConfig::REMOTE_AUDIO_URL() + "/" + file + R"("})";
    }
    // Empties the list as it reads it, so each check sees only what came since the one before.
    std::vector<std::string> Heard() { return std::exchange(page->messages, {}); }

    std::shared_ptr<Page> page = std::make_shared<Page>();
};

TEST_F(WebAudioTest, EffectsGoToThePageByTheirFiles) {
    ASSERT_TRUE(OrvikAudio::UseH5Audio());
    PlayInterfaceSound(AudioClipsEnum::BaseClick);
    Facade().PlayAudioEffect(AudioClipTypes::Sfx3D, AudioClipsEnum::AddRewardCard);
    Facade().PlayAudioEffect(AudioClipTypes::Interface, AudioClipsEnum::AddRewardCard,
                             AudioClipConfig{.ClipListIndex = 2});
    // The numbered files run from 0 to 3, so 4 is the first index beyond them. It isn't clamped
    // here, unlike in the engine's own clip table.
    Facade().PlayAudioEffect(AudioClipTypes::Interface, AudioClipsEnum::AddRewardCard,
                             AudioClipConfig{.ClipListIndex = 4});
    Facade().PlayAudioEffect(AudioClipTypes::Interface, AudioClipsEnum::None);
    EXPECT_THAT(Heard(),
                ElementsAre(Play("PLAY", "effects/base_click.ogg"), Play("PLAY", "effects/add_reward_card.ogg"),
                            Play("PLAY", "effects/add_reward_card_2.ogg")))
        << "a request without a choice plays the single file, and one beyond the numbered files nothing";

    // The page offers no handle to stop a single effect, so callers must be ready for null even
    // with effects switched on.
    EXPECT_EQ(Facade().PlayEffectWithManualStop(AudioClipTypes::Sfx, AudioClipsEnum::BoostActive), nullptr);
    Facade().SwitchAudioTypeState(VolumeTypes::Effects, true);
    PlayInterfaceSound(AudioClipsEnum::BaseClick);
    EXPECT_THAT(Heard(), IsEmpty());
    // None of the requests above may also have started a voice in the engine.
    EXPECT_TRUE(std::ranges::none_of(Scenes::FindAll<AudioSource>(), &AudioSource::IsPlaying));
}

TEST_F(WebAudioTest, MusicComesBackAsLastAskedFor) {
    Facade().SetBackgroundState(BackgroundType::Race);
    // A repeated request is passed on to the page, hence two identical messages in the list below.
    Facade().SetBackgroundState(BackgroundType::Race);
    Facade().SwitchAudioTypeState(VolumeTypes::Music, true);
    // With music off this sends nothing but is remembered: switching music on plays the menu
    // piece, not the race piece that was stopped.
    Facade().SetBackgroundState(BackgroundType::Menu);
    EXPECT_THAT(Heard(), ElementsAre(Play("PLAY_BGM", "music/music_race_terra.ogg"),
                                     Play("PLAY_BGM", "music/music_race_terra.ogg"), "STOP_BGM "));
    Facade().SwitchAudioTypeState(VolumeTypes::Music, false);
    Facade().SetBackgroundState(BackgroundType::None);
    EXPECT_THAT(Heard(), ElementsAre(Play("PLAY_BGM", "music/music_menu.ogg"), "STOP_BGM "));
    EXPECT_EQ(H5AudioPlayer::Instance().CurrentBgm, BackgroundType::None);
}

TEST_F(WebAudioTest, TheLibraryKnowsEachNamesFiles) {
    const H5AudioLibrary::ClipInfo& cards = H5AudioLibrary::Info().at("AddRewardCard");
    EXPECT_EQ(cards.SingleUrl, H5AudioLibrary::GetClipUrl(AudioClipsEnum::AddRewardCard));
    ASSERT_EQ(cards.MulUrls.size(), 4);
    // Index i leads to the file numbered i, and the single file without a number is kept apart
    // from this list.
    EXPECT_TRUE(cards.MulUrls[1].ends_with("/effects/add_reward_card_1.ogg"));
    EXPECT_EQ(H5AudioLibrary::GetClipUrl(AudioClipsEnum::AddRewardCard, 3), cards.MulUrls[3]);
    // A bad index or an id without a sound gives an empty address, not an exception.
    EXPECT_EQ(H5AudioLibrary::GetClipUrl(AudioClipsEnum::AddRewardCard, -2), "");
    EXPECT_EQ(H5AudioLibrary::GetClipUrl(AudioClipsEnum::None), "");
    const auto preloaded = H5AudioLibrary::GetPreLoadUrls();
    EXPECT_FALSE(preloaded.empty());
    EXPECT_EQ(preloaded.front(), H5AudioLibrary::GetClipUrl(AudioClipsEnum::BaseClick));
}

}  // namespace
}  // namespace Testing
