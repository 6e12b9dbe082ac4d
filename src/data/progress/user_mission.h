#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace Quarn::Data::DataItem {
class GameLocationDataItem;
class GameMissionDataItem;
}  // namespace Quarn::Data::DataItem

namespace Quarn::Data::ProfileItems {

/// An unlocked mission and the player's results in it. Distances are metres, and times hundredths of a second.
struct UserMission {
    /// Throws for an id that the catalogue lacks.
    explicit UserMission(std::string id);

    /// A single run without stars does not count.
    bool HasProgress() const { return LastMileagePositions.size() > 1 || BestTimes.size() > 1 || Stars > 0; }

    std::string ID;
    int Stars = 0;
    bool IsCompleted = false;
    float TotalMileage = 0;
    int TotalTime = 0;
    /// Collected on the track.
    int TotalCoins = 0;
    /// The farthest point reached.
    Engine::Vec2 BestMileagePosition;
    /// Where each run ended.
    std::vector<Engine::Vec3> LastMileagePositions;
    /// The last is the one to beat.
    std::vector<int> BestTimes;
    std::int64_t Seed = 0;
    const Data::DataItem::GameMissionDataItem* DataItem;
    /// Null for a mission that no location lists.
    const Data::DataItem::GameLocationDataItem* Location;
};

}  // namespace Quarn::Data::ProfileItems
