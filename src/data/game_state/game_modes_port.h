#pragma once

#include <optional>
#include <typeindex>

#include "core/port.h"
#include "engine/base/enum_names.h"

namespace Engine {
class Object;
}

namespace Quarn::GameModes {

NAMED_ENUM(GameModeId, None, MAIN_MENU, RACE_NORMAL = 100);

/// A game mode, as the state machine and the track see it. An active one listens to the changes of state.
class IGameMode {
public:
    virtual ~IGameMode() = default;

    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
    /// `whoCollect` is the rover's part that touched the loot, and `classType` the loot's own class.
    virtual void OnGetSomeLoot(Engine::Object& whoCollect, std::type_index classType, int quantity) = 0;
};

/// What the state machine needs from the game's flow.
class IGameModes {
public:
    virtual ~IGameModes() = default;

    /// Null for an id without a mode.
    virtual IGameMode* Find(GameModeId id) = 0;
    /// How far the rover is from the start now; nothing when there is none, or it has never moved forward.
    virtual std::optional<float> RoverMileage() const = 0;
};

inline const Port<IGameModes> GameModesPort{"GameModes"};

}  // namespace Quarn::GameModes
