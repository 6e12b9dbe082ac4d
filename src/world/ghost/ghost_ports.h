#pragma once

#include "data/ports.h"
#include "rover/ports.h"

namespace Quarn::ReplaySystem {

/// Lets the player's progress decide what becomes of a recording.
class GhostRecorder : public Data::IGhostRecorder {
public:
    void StopRecording(bool keep) override;
};

/// Gives the part templates their ghost items (see docs/parts.md).
class RoverGhosts : public IRoverGhosts {
public:
    void AddShadowItems(const PartTemplate& part) override;
    void StopPlayer() override;
};

}  // namespace Quarn::ReplaySystem
