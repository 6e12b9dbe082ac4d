#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/game_state/game_mode_manager.h"
#include "data/progress/user_mission.h"
#include "data/progress/user_progress.h"
#include "flow/ports.h"
#include "rover/fake_rover_ports.h"
#include "rover/rover_test.h"
#include "support/ui_test.h"
#include "ui/windows/race_stats_window_config.h"
#include "ui/windows/ui_manager.h"

namespace Testing {

/// Takes note of the races that the agenda's tasks were told of.
struct FakeAgendaTracking final : Quarn::IAgendaTracking {
    void StartTrackAgendas(const std::string& missionId) override { started.push_back(missionId); }
    void TerminateTracking(bool missionCompleted) override { ended.push_back(missionCompleted); }

    std::vector<std::string> started;
    std::vector<bool> ended;
};

/// The game from its root scene on, with the real start-up, modes, garage and track, on an empty data folder. The
/// screens and windows of the race stand in as empty views that take note of what they were opened with, and the race's
/// buttons are `rover`'s pedals.
class FlowTest : public UiTest {
protected:
    using GameModeState = Quarn::GameModes::GameModeState;
    using UiWindows = Quarn::UI::UiWindows;

    /// One opening of a window.
    struct Opened {
        UiWindows id;
        std::shared_ptr<const Quarn::UI::RaceStatsWindowConfig> config;
    };

    void SetUp() override;

    static Quarn::GameModes::GameModeManager& Game() { return *Quarn::GameModes::GameModeManager::Instance(); }
    static GameModeState State() { return Game().State(); }
    static void Request(GameModeState state, Quarn::GameModes::StateContext context = nullptr) {
        Game().SetGameState(state, std::move(context));
    }
    static void Fail(Quarn::RaceEndReason reason, bool fromRejectedCheckpoint = false);
    static Quarn::Data::UserProgress& Progress();
    static Quarn::UI::UIManager& Ui() { return *Quarn::UI::UIManager::Instance(); }
    /// The current mission's results.
    static const Quarn::Data::ProfileItems::UserMission& Mission();

    /// Runs until the game is in that state, or fails the test.
    void WaitForState(GameModeState state, double limit = 20, Target::Line at = Target::Line::current());
    /// From the garage, or from the start-up, to the rover on the start with the race not yet running.
    void WaitForStart(Target::Line at = Target::Line::current());
    /// The first drive input, as the race screen passes it on, and the gas held for that long.
    void Drive(double seconds = 0);
    /// Leaves the race for the garage, and goes from there into a race of that mission with the rover.
    void PlayMission(const std::string& missionId, const Construction& construction = BasicRover());
    /// The same up to the request to race.
    void EnterMission(const std::string& missionId, const Construction& construction);
    /// Has the rover reach the track's first checkpoint.
    void ReachCheckpoint();
    /// How often the window has opened so far.
    int OpenCount(UiWindows id) const;

    FakeRoverPorts* rover = nullptr;
    std::shared_ptr<FakeAgendaTracking> agendas;
    std::vector<Opened> opened;

private:
    Engine::Subscription _watchingWindows;
};

}  // namespace Testing
