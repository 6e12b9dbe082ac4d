#pragma once

#include <compare>
#include <string>

#include "core/port.h"

/// What the publisher's side needs from the libraries above it.
namespace Lumo {

/// A mission's place in the campaign. The default lies before all missions.
struct MissionPosition {
    auto operator<=>(const MissionPosition&) const = default;

    int chapter = 0;
    int number = -1;
};

/// What adverts and analytics read and keep about the player.
class IPlayerRecord {
public:
    virtual ~IPlayerRecord() = default;

    virtual void CountWatchedVideo() = 0;
    /// Empty when none is chosen.
    virtual std::string CurrentMissionId() const = 0;
    /// The default position for a mission outside the campaign.
    virtual MissionPosition PositionOf(const std::string& missionId) const = 0;
    /// The furthest mission that was reported; empty at first.
    virtual std::string FurthestMissionId() const = 0;
    virtual void SetFurthestMissionId(const std::string& missionId) = 0;
};

inline const Quarn::Port<IPlayerRecord> PlayerRecordPort{"PlayerRecord"};

}  // namespace Lumo
