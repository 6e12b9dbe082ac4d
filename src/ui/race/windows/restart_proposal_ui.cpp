/*
 * Builds the button that offers a stranded rover its way on, and turns a click on it into a game
 * state change or a pop-up. SetProposalState stores which offer stands and sets the label and
 * colour; OnButtonRestart reads that stored flag when clicked. Both ask CanRefuel for themselves,
 * so a click follows the rover's state at that moment, not the one the label was written for.
 */
#include "ui/race/windows/restart_proposal_ui.h"

#include "core/texts/text_presets.h"
#include "core/texts/translate.h"
#include "data/game_state/game_mode_manager.h"
#include "engine/ui/canvas.h"
#include "rover/race/rover_black_box.h"
#include "ui/kit/kit.h"
#include "ui/race/windows/pop_up_refuel_energy.h"
#include "ui/windows/ui_manager.h"

namespace Quarn::UI {

using namespace Engine;
using namespace Kit;

using GameModes::GameModeManager;
using GameModes::GameModeState;
using Physics::RoverBlackBox;
using Presets::InGameText;
using Presets::TextPresets::GetLocalization;

namespace {

// Without a rover this is false, so an empty battery then gets the plain OK offer.
bool CanRefuel() {
    const auto rover = RoverBlackBox::Instance();
    return rover && rover->CanRefuel();
}

}  // namespace

RestartProposalUI& RestartProposalUI::Create(Under parent, std::string name, const At& at) {
    UiRect& box = AddBox(parent, std::move(name), at);
    RestartProposalUI& proposal = box.Owner().Add<RestartProposalUI>();
    proposal._uiButtonRestart = AddButton(box, "Button", At::Fill(), Hue::Stop);
    proposal._uiTextRestart = proposal._uiButtonRestart->Label();
    // It sits on the button, not on the box, so holding back leaves the proposal's own object
    // active.
    proposal._heldBack = proposal._uiButtonRestart->Owner().Add<CanvasGroup>();
    box.Owner().SetActive(false);
    return proposal;
}

void RestartProposalUI::SetProposalState(bool isFuelEmpty) {
    _isFuelEmpty = isFuelEmpty;
    const bool isRefuelOffered = isFuelEmpty && CanRefuel();
    if (isRefuelOffered) {
        _uiTextRestart->SetText(Translate("补充能量"));
    } else {
        _uiTextRestart->SetText(GetLocalization(isFuelEmpty ? InGameText::OK : InGameText::RESTART_MISSION));
    }
    // Either way out of the race is red, as it ends the race; grey would read as a button that does nothing.
    _uiButtonRestart->SetHue(isRefuelOffered ? Hue::Go : Hue::Stop);
}

// Alpha alone would leave an unseen button that still takes taps, so all three settings change
// together.
void RestartProposalUI::SetHeldBack(bool isHeldBack) {
    _heldBack->SetAlpha(isHeldBack ? 0 : 1);
    _heldBack->SetBlocksPointers(!isHeldBack);
    _heldBack->SetInteractable(!isHeldBack);
}

void RestartProposalUI::InitButtons() {
    ViewUI::InitButtons();
    BindClick(_uiButtonRestart, [this] { OnButtonRestart(); });
}

void RestartProposalUI::OnButtonRestart() {
    GameModeManager& game = *GameModeManager::Instance();
    if (!_isFuelEmpty) {
        game.SetGameState(GameModeState::FAIL,
                          std::make_shared<GameModes::FailStateContext>(RaceEndReason::PilotGaveUp, false));
    } else if (!CanRefuel()) {
        game.SetGameState(GameModeState::FUEL_EMPTY);
    } else {
        UIManager::Instance()->OpenWindow(UiWindows::PopRefuelEnergy,
                                          std::make_shared<PopUpRefuelEnergy::PopUpRefuelEnergyConfig>([] {
                                              // The callback captures nothing and looks the
                                              // manager up again, so it does not depend on this
                                              // proposal still existing when it runs.
                                              GameModeManager::Instance()->SetGameState(GameModeState::FUEL_EMPTY);
                                          }));
    }
}

}  // namespace Quarn::UI
