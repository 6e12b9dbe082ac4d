/*
 * Answers each call straight from its source and keeps no state of its own: the preferences store
 * holds the counter and the furthest mission, the live progress knows the chosen one, and the
 * catalogue gives a mission's place.
 */
#include "data/progress/player_record.h"

#include "data/catalogue/game_locations_manager.h"
#include "data/prefs/player_prefs.h"
#include "data/progress/core_data.h"
#include "data/progress/user_progress.h"

namespace Quarn::Data {

void PlayerRecord::CountWatchedVideo() {
    IntPlayerPref::Set(IntPrefKey::total_reward_time, IntPlayerPref::Get(IntPrefKey::total_reward_time) + 1, true);
}

std::string PlayerRecord::CurrentMissionId() const {
    return CoreData::BasicUserProgress().ActiveCompanyMissionID().Value();
}

Lumo::MissionPosition PlayerRecord::PositionOf(const std::string& missionId) const {
    const auto* location = GameLocationsManager::Instance().GetLocationByMissionID(missionId);
    // A mission that no location lists, or whose biome comes after Aqua in the enum's order, gets
    // the default position instead of an error.
    if (!location || location->Biome() > BiomeType::Aqua) return {};
    const auto& missions = location->CompanyMissions();
    const auto found = std::ranges::find_if(missions, [&](const auto* mission) { return mission->ID() == missionId; });
    if (found == missions.end()) return {};
    // The second number counts from zero within the location, so its third mission gives 2.
    return {static_cast<int>(location->Biome()), static_cast<int>(found - missions.begin())};
}

std::string PlayerRecord::FurthestMissionId() const {
    return StringPlayerPref::Get(StringPrefKey::max_changed_mission_id);
}

void PlayerRecord::SetFurthestMissionId(const std::string& missionId) {
    StringPlayerPref::Set(StringPrefKey::max_changed_mission_id, missionId, true);
}

}  // namespace Quarn::Data
