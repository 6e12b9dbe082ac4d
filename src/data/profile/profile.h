#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/profile/carried_records.h"
#include "data/profile/reward.h"
#include "data/profile/stored_rover.h"

/// The records of the stored profile. A field has the name of its key. Positions, distances and race times count
/// hundredths; moments are seconds since 1970 in UTC. A list is written even when empty, so that no step of the game
/// meets a missing one; a stored text that lacks one, or holds it as null, is damaged.
namespace Quarn::Backend {

struct SubclassMissionProgress {
    std::string ID;
    bool completed = false;
    int stars = 0;
    /// Of the finished runs.
    int total_time = 0;
    int total_mileage = 0;
    /// Collected on the track.
    int total_coins = 0;
    /// Where each run ended.
    std::vector<SubclassPosition> last_positions;
    SubclassPosition record_position;
    /// Each new record is appended.
    std::vector<int> best_times;
    std::int64_t seed = 0;

    /// The largest `int` when there is none.
    int GetBestTime() const;
};

struct SubclassPartInfo {
    std::string ID;
    int level = 0;
    /// The copies that may be placed.
    int count = 0;
    /// Whether the extra upgrade is bought.
    bool extra = false;
};

struct SubclassPartPacks {
    std::string ID;
    int complete_time = 0;
};

/// All of the player's lasting progress. Only the local service writes it.
struct Profile {
    std::string ID;
    int session_index = 0;
    int int_app_version = 0;
    /// The server's time, from which its offset to the device's clock is taken.
    int timestamp = 0;
    int prev_timestamp = 0;
    int installtime = 0;
    std::string company_mission_selected;
    int ad_counter = 0;
    int funny_game = 0;
    /// As shipped. The real total is the sum over `company_missions`.
    int ttl_stars = 0;
    int can_linking = 0;
    std::optional<SocialData> user;
    std::optional<SubclassDailyDealsConfig> daily_deals_config;
    std::optional<SubclassWeeklyOffersConfig> weekly_offer_config;
    std::optional<SubclassAgendasConfig> agendas_config;
    /// Worn, at most one for each slot.
    std::vector<std::string> active_pilot_skin;
    /// Owned.
    std::vector<std::string> available_pilot_skins;
    std::vector<int> tutorial_steps;
    std::vector<std::string> inapps;
    /// The claimed stages of the star road's two tracks.
    std::vector<int> opened_stars_rewards;
    std::vector<int> opened_stars_prem_rewards;
    CarriedList<std::string> active_events;
    /// The packs that were opened at least once.
    std::vector<std::string> opened_pack_history;
    /// The parts whose first-seen reward was given.
    std::vector<std::string> seemed_parts;
    std::vector<int> opened_update_rewards;
    std::vector<std::string> opened_hints;
    std::vector<std::string> viewed_hints;
    CarriedList<SubclassUpdateTime> update_time;
    /// When each offer was first shown.
    std::vector<SubclassUpdateTime> watched_time;
    std::vector<SubclassCurrency> wallet;
    StoredRover garage_1;
    /// The unlocked missions.
    std::vector<SubclassMissionProgress> company_missions;
    /// The unlocked parts.
    std::vector<SubclassPartInfo> rover_parts;
    /// All cards ever received: upgrades count them off, and spend none.
    std::vector<SubclassCardInfo> part_cards;
    CarriedList<SubclassDropReward> ad_block_shop;
    CarriedList<SubclassDropReward> shop_config;
    std::vector<SubclassPartPacks> available_part_packs;
};

}  // namespace Quarn::Backend
