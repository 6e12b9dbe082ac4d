#pragma once

#include <string>

#include "core/port.h"
#include "engine/base/math.h"

namespace Engine {
class Object;
}

/// What the game's flow needs from the libraries above it.
namespace Quarn {

/// Counts what happens in a race toward the agenda's tasks.
class IAgendaTracking {
public:
    virtual ~IAgendaTracking() = default;
    virtual void StartTrackAgendas(const std::string& missionId) = 0;
    virtual void TerminateTracking(bool missionCompleted) = 0;
};
inline const Port<IAgendaTracking> AgendaTrackingPort{"AgendaTracking"};

/// The garage screen, as the tutorial leads the player through it.
class ITutorialGarage {
public:
    virtual ~ITutorialGarage() = default;
    /// Shows the bubble over the parts button.
    virtual void ShowPartsBubble(const std::string& text) = 0;
    /// Null when the list has no card for the part.
    virtual Engine::Object* FindCard(const std::string& partId) = 0;
    virtual void ScrollToCard(const std::string& partId) = 0;
    virtual void SetListScrolling(bool isEnabled) = 0;
    /// Where on the screen the part's card rests.
    virtual Engine::Vec2 CardHomePosition(const std::string& partId) = 0;
};
inline const Port<ITutorialGarage> TutorialGaragePort{"TutorialGarage"};

/// The testers' text console, which the last step of the start-up creates.
class ITesterConsole {
public:
    virtual ~ITesterConsole() = default;
    /// Makes the console unless there is one already.
    virtual void Create() = 0;
};
inline const Port<ITesterConsole> TesterConsolePort{"TesterConsole"};

}  // namespace Quarn
