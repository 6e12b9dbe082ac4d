#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/audio/loopback.h"
#include "engine/scene/scenes.h"
#include "play/player.h"
#include "rover/race/rover_black_box.h"
#include "support/sound.h"

namespace Testing {
namespace {

using namespace Engine;
using enum Quarn::GameModes::GameModeState;

constexpr float kSilence = 0.0005f;

/// Listens to what the game sends to the speakers while a new player races the first mission and reaches the garage.
class MixPlay : public Player {
protected:
    /// What was mixed over `seconds`, with the loudest sample kept for the check against clipping.
    Sound Listen(double seconds) {
        AudioLoopback::TakeSamples();
        RunFor(seconds);
        const std::vector<float> samples = AudioLoopback::TakeSamples();
        for (const float sample : samples) peak = std::max(peak, std::abs(sample));
        return Sound(samples);
    }
    static std::vector<std::string> LoopingClips() {
        std::vector<std::string> clips;
        for (const AudioSource* voice : Scenes::FindAll<AudioSource>()) {
            if (voice->IsPlaying() && voice->Loops() && voice->Clip()) clips.push_back(voice->Clip()->Name());
        }
        std::ranges::sort(clips);
        return clips;
    }
    static const AudioSource* Voice(const std::string& clip) {
        for (const AudioSource* voice : Scenes::FindAll<AudioSource>()) {
            if (voice->IsPlaying() && voice->Clip() && voice->Clip()->Name() == clip) return voice;
        }
        return nullptr;
    }
    static float WheelRpm() {
        const auto rovers = Scenes::FindAll<Quarn::Physics::RoverBlackBox>();
        return rovers.empty() ? 0 : rovers.front()->RealRPM.Value();
    }
    void SwitchSettings(std::initializer_list<const char*> rows) {
        TapWhenReady("TopPanel/SettingsButton");
        RunFor(0.6);
        for (const char* row : rows) Tap(std::string("Settings/") + row + "/Switch");
        Tap("Settings/Close");
        RunFor(1.5);
    }

    float peak = 0;
};

/// The correlation of two series of the same length: 1 when one rises exactly as the other does.
double Correlation(const std::vector<float>& a, const std::vector<float>& b) {
    const auto mean = [](const std::vector<float>& values) {
        double sum = 0;
        for (const float value : values) sum += value;
        return sum / static_cast<double>(values.size());
    };
    const double meanA = mean(a), meanB = mean(b);
    double product = 0, squaresA = 0, squaresB = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        product += (a[i] - meanA) * (b[i] - meanB);
        squaresA += (a[i] - meanA) * (a[i] - meanA);
        squaresB += (b[i] - meanB) * (b[i] - meanB);
    }
    return product / std::sqrt(squaresA * squaresB);
}

TEST_F(MixPlay, TheEngineFollowsTheWheelsTheSwitchesSilenceItAndTheGarageKeepsOnlyItsMusic) {
    AudioLoopback::Start();
    WaitForState(WAITING_RUN);
    WaitUntilGone("LoadingScreen");
    WaitFor("ThrottleBubble");
    EXPECT_GT(Listen(1).left, kSilence) << "the race's music plays before the start";

    // The engine's pitch, sampled through a race on the throttle, rises and falls with the wheels.
    PressKey(Key::D);
    std::vector<float> rpm, pitch;
    while (State() == WAITING_RUN || State() == GAME_RUNING) {
        Listen(0.25);
        const AudioSource* engine = Voice("acceleration_low");
        if (State() != GAME_RUNING || !engine) continue;
        rpm.push_back(WheelRpm());
        pitch.push_back(engine->Pitch());
        ASSERT_LT(rpm.size(), 400u) << "the race does not end";
    }
    ReleaseKey(Key::D);
    ASSERT_GT(rpm.size(), 40u);
    EXPECT_GT(*std::ranges::max_element(pitch), *std::ranges::min_element(pitch) + 0.2f);
    EXPECT_GT(Correlation(rpm, pitch), 0.8);

    TapWhenReady("RaceStats/Continue", 20);
    WaitForState(IN_MAIN_MENU, 30);
    WaitUntilGone("LoadingScreen");
    FollowTheWheelLesson();
    Listen(3);
    EXPECT_EQ(LoopingClips(), std::vector<std::string>{"music_constructor"});
    EXPECT_GT(Listen(1).left, kSilence);

    SwitchSettings({"Sound", "Music"});
    EXPECT_LT(Listen(1).left, kSilence);
    EXPECT_TRUE(LoopingClips().empty());
    SwitchSettings({"Sound", "Music"});
    EXPECT_GT(Listen(1).left, kSilence);

    // Everything from the first menu music to the garage's stayed below full scale.
    EXPECT_GT(peak, 0.05f);
    EXPECT_LT(peak, 0.99f);
}

}  // namespace
}  // namespace Testing
