#pragma once

#include "sdk/ports.h"

namespace Testing {

/// A player whose missions are named like "l2_m7", with one digit each.
struct FakePlayerRecord : Lumo::IPlayerRecord {
    void CountWatchedVideo() override { ++watchedVideos; }
    std::string CurrentMissionId() const override { return current; }
    Lumo::MissionPosition PositionOf(const std::string& id) const override { return {id.at(1) - '0', id.at(4) - '1'}; }
    std::string FurthestMissionId() const override { return furthest; }
    void SetFurthestMissionId(const std::string& id) override { furthest = id; }

    int watchedVideos = 0;
    std::string current = "l2_m7";
    std::string furthest;
};

}  // namespace Testing
