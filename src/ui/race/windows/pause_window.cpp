/*
 * Runs the pause window: it shows the stored sound settings on two switches, writes the player's
 * changes back, and leaves by changing the game state. Continue, the back key and giving up all
 * pass through ResumeGame; giving up then sets the fail state on top.
 */
#include "ui/race/windows/pause_window.h"

#include "core/texts/text_presets.h"
#include "data/game_state/game_mode_manager.h"
#include "sdk/lumo_sdk_extension.h"
#include "ui/widgets/switcher_ui.h"
#include "world/audio/orvik_audio.h"

namespace Quarn::UI {

using namespace Engine;

using Audio::VolumeTypes;
using GameModes::GameModeManager;
using GameModes::GameModeState;
using Presets::InGameText;
using Presets::TextPresets::GetLocalization;

void PauseWindow::InitTextFields() {
    BaseRaceWindow::InitTextFields();
    _uiTextHeader->SetText(GetLocalization(InGameText::GAME_PAUSED));
    _uiTextToMenu->SetText(GetLocalization(InGameText::RESTART_MISSION));
    _uiTextEffectsSwitcher->SetText(GetLocalization(InGameText::SOUND));
    _uiTextMusicSwitcher->SetText(GetLocalization(InGameText::MUSIC));
}

void PauseWindow::InitButtons() {
    BaseRaceWindow::InitButtons();
    BindClick(_uiButtonToMenu, [this] {
        // Resuming first puts the race back in a state from which it may be given up.
        ResumeGame();
        // ResumeGame may have closed the window by now, so this step goes through the mode manager
        // and touches no member of the window.
        GameModeManager::Instance()->SetGameState(
            GameModeState::FAIL, std::make_shared<GameModes::FailStateContext>(RaceEndReason::PilotGaveUp, false));
    });
}

void PauseWindow::Open(bool isForce) {
    OrvikAudio& sound = OrvikAudio::Instance();
    // The settings hold "muted" while the switches show "on", hence the negation here and again in
    // the handlers: muted effects show as off, and switching them on sends false.
    _uiSwitcherEffectsVolume->Initialize(!sound.IsEffectsMute());
    _uiSwitcherMusicVolume->Initialize(!sound.IsMusicMute());
    // Bound after setting them, so that showing the stored state stores nothing.
    WindowActiveSubscriber += _uiSwitcherEffectsVolume->ChangeStatusEvent.Subscribe(
        [](bool isOn) { OrvikAudio::Instance().SwitchAudioTypeState(VolumeTypes::Effects, !isOn, true); });
    WindowActiveSubscriber += _uiSwitcherMusicVolume->ChangeStatusEvent.Subscribe(
        [](bool isOn) { OrvikAudio::Instance().SwitchAudioTypeState(VolumeTypes::Music, !isOn, true); });
    BaseRaceWindow::Open(isForce);
    // Asked for last, when the switches are set and bound and the window has been opened.
    Lumo::LumoSdkExtension::TryShowInters(Lumo::LumoSdk::Instance(), Lumo::IntersScene::pause);
}

void PauseWindow::ResumeGame() {
    // The state changes before the window closes, and closing is left to the check below, since
    // this call may already have closed it; Close then does not run a second time.
    GameModeManager::Instance()->SetGameState(GameModeState::CONTINUE_GAME);
    Audio::PlayInterfaceSound(Audio::AudioClipsEnum::PauseDisable);
    // The race mode closes every window as it resumes.
    if (IsActive()) Close();
}

}  // namespace Quarn::UI
