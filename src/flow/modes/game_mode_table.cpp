/*
 * Holds one object per mode and hands out pointers to these members, so repeated lookups of an id
 * give the same object with its state kept.
 */
#include "flow/modes/game_mode_table.h"

#include "rover/race/rover_black_box.h"

namespace Quarn::GameModes {

GameModeTable::GameModeTable() {
    for (GameMode* mode : std::initializer_list<GameMode*>{&_none, &_mainMenu, &_raceNormal}) mode->Init();
}

IGameMode* GameModeTable::Find(GameModeId id) {
    switch (id) {
        case GameModeId::None: return &_none;
        case GameModeId::MAIN_MENU: return &_mainMenu;
        case GameModeId::RACE_NORMAL: return &_raceNormal;
    }
    return nullptr;
}

std::optional<float> GameModeTable::RoverMileage() const {
    const auto rover = Physics::RoverBlackBox::Instance();
    // No rover, or a maximum mileage of zero or less, gives an empty optional rather than 0.
    if (!rover || rover->MaxMileage.Value() <= 0) return std::nullopt;
    return rover->RealMileage.Value();
}

}  // namespace Quarn::GameModes
