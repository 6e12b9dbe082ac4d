#pragma once

#include <string>

#include "engine/base/ordered_map.h"

namespace Quarn::Track {

/// The state of the race at the last checkpoint, from which the rover is rebuilt.
struct CheckpointSaveData {
    float Energy = 0;
    /// By element name, for the parts that were intact. No others are rebuilt.
    Engine::OrderedMap<std::string, int> PartsHealth;
    int CollectedRaceCoins = 0;
    bool IceCockpitRoofBroken = false;
};

}  // namespace Quarn::Track
