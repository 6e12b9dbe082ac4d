/*
 * Connects the garage and race interface to the program in two independent steps, which share no
 * state here. One function passes the wiring of ports on to the garage and the race; the other
 * fills the manager it is given with screens and windows, pairing each type with the identifier it
 * is registered under.
 */
#include "ui/race/wiring.h"

#include "ui/race/garage/garage_ports.h"
#include "ui/race/garage/rover_constructor_screen.h"
#include "ui/race/race/race_ports.h"
#include "ui/race/race/race_screen.h"
#include "ui/race/windows/checkpoint_proposal_window.h"
#include "ui/race/windows/pause_window.h"
#include "ui/race/windows/pop_up_refuel_energy.h"
#include "ui/race/windows/pre_finish_window.h"
#include "ui/race/windows/race_stats_window.h"
#include "ui/race/windows/repair_window.h"
#include "ui/windows/ui_manager.h"

namespace Quarn {

using namespace UI;

void WireRaceUi() {
    WireGaragePorts();
    WireRacePorts();
}

// The pairs are matched by hand and the names may differ: CheckpointProposalWindow goes under
// ContinueFromCheckPoint.
void AddRaceUiWindows(UIManager& manager) {
    manager.AddScreen<RoverConstructorScreen>(UiScreens::Constructor);
    manager.AddScreen<RaceScreen>(UiScreens::Race);
    manager.AddWindow<PauseWindow>(UiWindows::Pause);
    manager.AddWindow<RepairWindow>(UiWindows::Repair);
    manager.AddWindow<CheckpointProposalWindow>(UiWindows::ContinueFromCheckPoint);
    manager.AddWindow<PreFinishWindow>(UiWindows::PreFinishWindow);
    manager.AddWindow<PopUpRefuelEnergy>(UiWindows::PopRefuelEnergy);
    manager.AddWindow<RaceStatsWindow>(UiWindows::RaceStats);
}

}  // namespace Quarn
