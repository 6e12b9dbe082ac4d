/*
 * Drives the pause window by taps and the back key, and checks the race states this causes and the
 * sound settings it stores. Pause brings the game to the paused state with the window open; a test
 * then leaves by one of the controls and compares the inherited states list, where order matters.
 */
#include "data/prefs/player_prefs.h"
#include "engine/scene/time.h"
#include "ui/race/windows/race_window_test.h"
#include "ui/widgets/switcher_ui.h"
#include "world/audio/orvik_audio.h"

namespace Testing {
namespace {

using namespace Quarn;
using namespace Quarn::UI;
using enum GameModes::GameModeState;
using testing::ElementsAre;

class PauseWindowTest : public RaceWindowTest {
protected:
    /// Pauses the race where it stands, as the race screen does, and stops time and opens the window as the race mode
    /// does.
    void Pause() {
        Game().SetGameState(PAUSE);
        Engine::Time::SetScale(0);
        Open(UiWindows::Pause);
    }
};

TEST_F(PauseWindowTest, ContinueAndTheBackKeyResumeTheRaceWhereItWasPaused) {
    struct Case {
        bool isRunning;
        bool byKey;
        GameModeState resumed;
    };
    for (const Case& c :
         {Case{true, false, GAME_RUNING}, Case{false, true, WAITING_RUN}, Case{true, true, GAME_RUNING}}) {
        SCOPED_TRACE(testing::Message() << "running " << c.isRunning << ", key " << c.byKey);
        FakeGameModes::EnterRace(c.isRunning);
        // Drops whatever was recorded while entering the race, so that the exact match below
        // starts at PAUSE.
        states.clear();
        Pause();
        c.byKey ? TapKey(Engine::Key::Escape) : Tap("Pause/Continue");
        Settle();
        EXPECT_THAT(states, ElementsAre(PAUSE, CONTINUE_GAME, c.resumed));
        EXPECT_FALSE(IsOpen(UiWindows::Pause));
        // Leaves the resumed state before the next case enters its race; the clear above keeps
        // this change out of that case's match.
        Game().SetGameState(IN_GAME_SCENE);
    }
}

TEST_F(PauseWindowTest, GivingUpResumesAndThenFailsAsThePilotsChoice) {
    Pause();
    Tap("Pause/ToMenu");
    // Giving up goes through the whole resume first, so FAIL follows GAME_RUNING and not PAUSE.
    EXPECT_THAT(states, ElementsAre(PAUSE, CONTINUE_GAME, GAME_RUNING, FAIL));
    EXPECT_EQ(failure, RaceEndReason::PilotGaveUp);
}

TEST_F(PauseWindowTest, TheSwitchesShowAndStoreTheSoundSettingsAtOnce) {
    // Sound starts off while music stays on, so one tap on each flips them in opposite directions
    // and a mix-up of the two would show.
    BoolPlayerPref::Set(BoolPrefKey::SoundOn, false, true);
    Pause();
    EXPECT_FALSE(Find<SwitcherUI>("Pause/Sound/Switch").IsOn());
    EXPECT_TRUE(Find<SwitcherUI>("Pause/Music/Switch").IsOn());

    Tap("Pause/Music/Switch");
    Tap("Pause/Sound/Switch");
    EXPECT_TRUE(OrvikAudio::Instance().IsMusicMute());
    EXPECT_FALSE(BoolPlayerPref::Get(BoolPrefKey::MusicOn));
    EXPECT_TRUE(BoolPlayerPref::Get(BoolPrefKey::SoundOn));
    // Only the player's taps store; opening again shows what is stored and changes nothing.
    Tap("Pause/Continue");
    Settle();
    Pause();
    EXPECT_FALSE(Find<SwitcherUI>("Pause/Music/Switch").IsOn());
    EXPECT_FALSE(BoolPlayerPref::Get(BoolPrefKey::MusicOn));
}

TEST_F(PauseWindowTest, LooksRight) {
    ExpectLooksRight("Pause", [&] { Pause(); });
}

}  // namespace
}  // namespace Testing
