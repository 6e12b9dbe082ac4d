#pragma once

#include <string>

#include "data/progress/core_data.h"
#include "data/progress/user_progress.h"
#include "engine/draw/camera.h"
#include "rover/garage/rover_constructor.h"
#include "ui/race/garage/rover_constructor_screen.h"
#include "ui/windows/ui_manager.h"
#include "world/track_test.h"

namespace Testing {

/// The garage as the main menu shows it, over the real grid and camera, played through the screen's own controls. The
/// player has raced more than the first mission, so the garage waits for the play button.
class GarageTest : public TrackTest {
protected:
    using GameModeState = Quarn::GameModes::GameModeState;

    GarageTest();
    void SetUp() override { RebuildInterface("English"); }

    /// Every view of the old interface is destroyed.
    void RebuildInterface(const std::string& language);
    /// Stores the rover and shows it in the garage, as the main menu does.
    void OpenGarage(const Construction& rover = BasicRover());

    static Quarn::UI::UIManager& Manager() { return *Quarn::UI::UIManager::Instance(); }
    static Quarn::UI::RoverConstructorScreen& Screen() {
        return *Manager().RoverConstructorScreen<Quarn::UI::RoverConstructorScreen>();
    }
    static Quarn::Data::UserProgress& Progress() { return Quarn::Data::CoreData::BasicUserProgress(); }
    static ::RoverConstructor& Constructor() { return *::RoverConstructor::Instance(); }
    /// Ends the test when no part of that name is on the grid.
    static Quarn::Data::DataItem::RoverModelElement& OnGrid(const std::string& name);
    static bool IsOnGrid(const std::string& name);
    static int CountOnGrid(const std::string& partId) { return Constructor().CountOnGrid(partId); }
    /// A point of the grid, from its centre in cells, on the screen.
    static Engine::Vec2 GridPoint(Engine::Vec2 cells);
    static Engine::Vec2 ScreenPointOf(const Quarn::Data::DataItem::RoverModelElement& part);
    /// What the localisation says for the key.
    static std::string Say(Quarn::Presets::InGameText key);

private:
    bool _isLaid = false;
};

}  // namespace Testing
