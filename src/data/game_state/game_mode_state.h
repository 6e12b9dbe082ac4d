/*
 * Names the states of the game and the data that can travel with a change between them. A
 * requester builds the context that fits its state and passes it as a shared pointer to a constant
 * base, so listeners can read it but not alter it. A listener that needs the details casts down to
 * the concrete class and must be ready for null or another type.
 */
#pragma once

#include <memory>
#include <string>

#include "core/kinds/race_end_reason.h"
#include "data/catalogue/catalogue_kinds.h"
#include "engine/base/format.h"

namespace Quarn::GameModes {

/// Where the game is. The names appear in the log as they are spelled here.
NAMED_ENUM(GameModeState, NONE, TO_MAIN_MENU_FROM_LOADER, TO_MAIN_MENU_FROM_PLANET_SELECT,
           TO_PLANETSELECT_FROM_MAIN_MENU, TO_MAIN_MENU_WITH_LEVEL_CHANGE_FROM_FINISH, TO_MAIN_MENU_FROM_FAIL,
           TO_MAIN_MENU_FROM_WAITING_RUN, TO_MAIN_MENU_FROM_INNACTIVE, TO_MAIN_MENU_FROM_MISSION_SELECT,
           TO_MAIN_MENU_WITH_LANGUAGE_CHANGE, TO_MAIN_MENU_WITH_PROGRESS_RESET, TO_PLANETSELECT_FROM_LAST_MISSION,
           IN_MAIN_MENU, TO_GAME_SCENE, TO_GAME_SCENE_ON_FIRST_MISSION, TO_GAME_SCENE_FROM_CONSTRUCTOR,
           TO_GAME_SCENE_WITH_CONSTRUCTOR_SKIP, IN_GAME_SCENE, WAITING_RUN, RUN_GAME, GAME_RUNING, PAUSE, REPAIRING,
           REPAIRED, FINISH, FAIL, FUEL_EMPTY, CONTINUE_GAME, CONTINUE_WITH_REFUEL, RESTART_GAME, RELOAD_GAME,
           WAITING_CHECKPOINT, CLOSE_CHECKPOINT, FAIL_NEXT_FRAME);

/// Only campaign races are run.
NAMED_ENUM(UserActivityGameState, Campaign, Delivery, Farming);

/// What is handed over with a change of state.
class BaseGameModeStateContext {
public:
    // Makes the type polymorphic, which the `dynamic_cast` to a concrete context depends on.
    virtual ~BaseGameModeStateContext() = default;
    // Goes into the log line of a state request, before it is known whether the request is
    // accepted.
    virtual std::string DebugString() const = 0;
};

/// May be null.
using StateContext = std::shared_ptr<const BaseGameModeStateContext>;

// Travels with `FAIL`, or with `FAIL_NEXT_FRAME`, which keeps it until the next update and then
// hands the same object on.
class FailStateContext : public BaseGameModeStateContext {
public:
    explicit FailStateContext(RaceEndReason reason, bool fromRejectedCheckpoint = false)
        : Reason(reason), FromRejectedCheckpoint(fromRejectedCheckpoint) {}
    // Leaves out `FromRejectedCheckpoint`, so the log alone does not tell such a failure from
    // others with the same reason.
    std::string DebugString() const override { return "Reason: " + Engine::EnumName(Reason); }

    RaceEndReason Reason;
    bool FromRejectedCheckpoint;
};

class ToMainMenuFromPlanetSelectStateContext : public BaseGameModeStateContext {
public:
    ToMainMenuFromPlanetSelectStateContext(bool isLevelChange, InGameEvents inGameEvent)
        : IsLevelChange(isLevelChange), InGameEvent(inGameEvent) {}
    std::string DebugString() const override {
        return Engine::Format("IsLevelChange: {0}, InGameEvent: {1}", IsLevelChange, InGameEvent);
    }

    bool IsLevelChange;
    InGameEvents InGameEvent;
};

class ToMainMenuFromMissionSelectContext : public BaseGameModeStateContext {
public:
    explicit ToMainMenuFromMissionSelectContext(std::string changeMissionToID)
        : ChangeMissionToID(std::move(changeMissionToID)) {}
    // For the mission `l1_m1` this gives "To Missions: l1_m1".
    std::string DebugString() const override { return "To Missions: " + ChangeMissionToID; }

    std::string ChangeMissionToID;
};

}  // namespace Quarn::GameModes
