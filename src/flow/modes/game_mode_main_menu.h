#pragma once

#include "flow/modes/game_mode.h"

namespace Quarn::GameModes {

/// Loads and reloads the main menu behind a fader, and then shows the garage with the player's rover.
class GameModeMainMenu final : public GameMode {
public:
    /// The menu takes one finger at a time.
    void Activate() override;
    void Deactivate() override;

private:
    void ToMainMenuFromLoader() override;
    void ToMainMenuWithLevelChangeFromFinish() override;
    void ToMainMenuFromMissionSelect(const ToMainMenuFromMissionSelectContext* context) override;
    void ToMainMenuWithLanguageChange() override;
    void ToMainMenuWithProgressReset() override;
    void ToMainMenuFromInnactive() override;
    void ToMainMenuFromFail() override;
    void ToMainMenuFromWaitingRun() override;
    void InMainMenu() override;
    void ToGameSceneOnFirstMission() override;
};

}  // namespace Quarn::GameModes
