#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/catalogue/catalogue_kinds.h"
#include "data/profile/profile.h"
#include "engine/base/ordered_map.h"

namespace Quarn::ReplaySystem {

/// A respawn during a recorded run.
struct Checkpoint {
    /// How many records came before it.
    int DelayRecordNum = 0;
    /// Where the rover was rebuilt, in hundredths.
    int PosX = 0;
    int PosY = 0;
};

/// A recorded run: the rover, where it started, and how each of its items moved.
struct ReplayStream {
    std::vector<Backend::SubclassRoverModelElement> Rover;
    /// The length of one record, in milliseconds.
    int FixedDeltaTime = 0;
    /// The id of the mission.
    std::string Location;
    std::int64_t Seed = 0;
    std::string Stream;
    /// Where the rover was built, in hundredths.
    int PosX = 0;
    int PosY = 0;
    Engine::OrderedMap<SkinPartClothes, std::string> PilotSkin;
    std::vector<Checkpoint> Checkpoints;
};

}  // namespace Quarn::ReplaySystem
