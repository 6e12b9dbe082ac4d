/*
 * Lays the configuration's mission entries over missions that are already in the catalogue. The
 * items must have been added before `ApplyGameConfig` runs, since `ItemToConfigure` throws for an
 * id it cannot find.
 */
#include "data/catalogue/game_missions_manager.h"

#include "core/presets/config_presets.h"
#include "data/config/config_entry.h"
#include "data/config/sub_game_config.h"
#include "engine/runtime.h"

using namespace Engine;
using namespace Quarn::Backend;

namespace Quarn::Data {

GameMissionsManager& GameMissionsManager::Instance() {
    return PerRun<GameMissionsManager>();
}

void GameMissionsManager::ApplyGameConfig(const SubGameConfig& config) {
    float position = 0;
    ForEachConfigEntry("missions", config.Missions, [&](const std::string& id, const SubMissionsConfig& entry) {
        Item& mission = ItemToConfigure(id, "GameMissionsManager");
        // The order of the entries becomes the sort order, starting at 0. A mission without an
        // entry keeps the position it had.
        mission._sortPosition = position++;
        mission._inVersion = entry.GameVer;
        mission._maxStars = entry.MaxStars;
        mission._partPackagesIDs = Split(entry.Partpackages, Presets::ConfigPresets::ListSeparator);
        mission._difficulty = entry.Difficulty;
        mission._firstWinReward = CompositeResource::Parse(entry.FirstWinReward);
        mission._youTubeURL = entry.YouTubeURL;
        mission._discordURL = entry.DiscordURL;
    });
}

std::string GameMissionsManager::PickupConfMissionToMission(const std::string& configId) const {
    // The marker is cut off by its length and not compared; a wrong key shows up only because the
    // rest is not a known mission.
    return IdInRewardKey(configId, CompositeResourceTokens::Mission, "Mission");
}

}  // namespace Quarn::Data
