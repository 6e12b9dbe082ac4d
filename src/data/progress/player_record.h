#pragma once

#include "sdk/ports.h"

namespace Quarn::Data {

/// Answers the adverts and the analytics from the preferences, the catalogue and the progress.
class PlayerRecord : public Lumo::IPlayerRecord {
public:
    void CountWatchedVideo() override;
    std::string CurrentMissionId() const override;
    /// The chapter is the number of the planet's biome.
    Lumo::MissionPosition PositionOf(const std::string& missionId) const override;
    std::string FurthestMissionId() const override;
    void SetFurthestMissionId(const std::string& missionId) override;
};

}  // namespace Quarn::Data
