#pragma once

#include <string>

#include "ui/race/race/race_screen.h"
#include "ui/windows/ui_manager.h"
#include "world/track_test.h"

namespace Testing {

/// A race on a real track with the race screen over it, driven through the screen's own pedals and keys.
class RaceScreenTest : public TrackTest {
protected:
    using GameModeState = Quarn::GameModes::GameModeState;

    RaceScreenTest();
    void SetUp() override { RebuildInterface("English"); }

    /// Every view of the old interface is destroyed.
    void RebuildInterface(const std::string& language);
    /// Lays a flat track with these objects, builds the basic rover on it and shows the race screen, waiting for the
    /// player's first input.
    void StartOnScreen(const std::string& objects = "");
    /// The race waits for its start again, as after a continue.
    static void WaitForStart();

    static Quarn::UI::UIManager& Manager() { return *Quarn::UI::UIManager::Instance(); }
    static Quarn::UI::RaceScreen& Screen() { return *Manager().RaceScreenController<Quarn::UI::RaceScreen>(); }
    static GameModeState State() { return Game().State(); }
};

}  // namespace Testing
