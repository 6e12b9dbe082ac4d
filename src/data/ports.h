#pragma once

#include "core/port.h"

/// What the player's data needs from the libraries above it.
namespace Quarn::Data {

/// Records the running race, which may become the mission's ghost.
class IGhostRecorder {
public:
    virtual ~IGhostRecorder() = default;
    /// Ends the recording, if there is one. With `keep` it replaces the mission's ghost; otherwise it is dropped.
    virtual void StopRecording(bool keep) = 0;
};

inline const Port<IGhostRecorder> GhostRecorderPort{"GhostRecorder"};

}  // namespace Quarn::Data
