/*
 * Gives the race screen tests their common start: the constructor wires the ports,
 * RebuildInterface makes a fresh interface in one language, and StartOnScreen lays a track, starts
 * a race and opens the screen in the waiting state.
 */
#include "core/texts/text_presets.h"
#include "data/game_state/game_mode_manager.h"
#include "ui/race/race/race_ports.h"
#include "ui/race/race_screen_test.h"
#include "ui/wiring.h"

namespace Testing {

using namespace Quarn;
using namespace Quarn::UI;
using enum GameModes::GameModeState;

RaceScreenTest::RaceScreenTest() {
    WireUi();
    WireRacePorts();
}

void RaceScreenTest::RebuildInterface(const std::string& language) {
    // The former manager goes at once, before Create, so that two never stand side by side.
    if (const auto former = UIManager::Find()) former->Owner().DestroyNow();
    Presets::TextPresets::LoadLanguage(language);
    UIManager::Create().AddScreen<RaceScreen>(UiScreens::Race);
    RunFrames();
}

void RaceScreenTest::StartOnScreen(const std::string& objects) {
    LayFlat(objects);
    Race();
    WaitForStart();
    Manager().SetScreen(UiScreens::Race);
    RunFor(0.6);
}

void RaceScreenTest::WaitForStart() {
    Game().SetGameState(IN_GAME_SCENE);
    Game().SetGameState(WAITING_RUN);
}

}  // namespace Testing
