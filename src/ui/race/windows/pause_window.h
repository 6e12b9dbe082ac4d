#pragma once

#include "ui/race/windows/base_race_window.h"

namespace Quarn::UI {

class SwitcherUI;

/// The paused race: back to the race, give the race up, or switch sound effects and music. The switches keep no state
/// of their own; the sound's settings do.
class PauseWindow final : public BaseRaceWindow {
public:
    static void Build(PauseWindow& window);

    void Open(bool isForce) override;
    /// The back key resumes as "continue" does.
    void OnBackButton() override { ResumeGame(); }
    void ResumeGame();

private:
    void InitTextFields() override;
    void InitButtons() override;
    void OnContinueClick() override { ResumeGame(); }

    Engine::Ref<Kit::PushButton> _uiButtonToMenu;
    Engine::Ref<SwitcherUI> _uiSwitcherMusicVolume;
    Engine::Ref<SwitcherUI> _uiSwitcherEffectsVolume;
    Engine::Ref<Engine::Text> _uiTextToMenu;
    Engine::Ref<Engine::Text> _uiTextEffectsSwitcher;
    Engine::Ref<Engine::Text> _uiTextMusicSwitcher;
};

}  // namespace Quarn::UI
