#pragma once

#include "flow/modes/game_mode_main_menu.h"
#include "flow/modes/game_mode_race_normal.h"

namespace Quarn::GameModes {

/// The game's modes, which live for the whole run.
class GameModeTable final : public IGameModes {
public:
    GameModeTable();

    IGameMode* Find(GameModeId id) override;
    std::optional<float> RoverMileage() const override;

private:
    GameMode _none;
    GameModeMainMenu _mainMenu;
    GameModeRaceNormal _raceNormal;
};

}  // namespace Quarn::GameModes
