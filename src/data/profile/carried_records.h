/*
 * Defines plain records that hold stored values between a load and the next save. The profile's
 * JSON code lists their fields by name, so a renamed member changes its stored key, and a new one
 * is neither read nor written until it is listed there.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/profile/reward.h"

/// The parts of the profile that the game only carries from each load to the next save, nulls included.
namespace Quarn::Backend {

using CarriedText = std::optional<std::string>;
// Keeps null apart from an empty list: no value is written back as null, an empty vector as `[]`.
template <class T>
using CarriedList = std::optional<std::vector<T>>;

struct SocialData {
    CarriedText social_nickname;
    CarriedText social_id;
};

struct SubclassItemPrice {
    CarriedText ID;
    std::optional<SubclassCurrency> currency;
};

struct SubclassDailyDealsConfig {
    int complete_time = 0;
    int day_index = 0;
    CarriedList<std::string> active_slots;
    CarriedList<SubclassItemPrice> slots_prices;
    CarriedList<Reward> slots;
};

struct SubclassWeeklyOffersConfig {
    int day_index = 0;
    CarriedList<std::string> active_slots;
};

struct SubclassAgendasConfig {
    CarriedList<int> complete_time;
    CarriedList<std::string> active_slots;
    CarriedList<std::string> unlocked_slots;
    CarriedList<std::string> opened_slots;
    CarriedText rewards_road;
    CarriedList<int> opened_rewards;
};

// Also the element of the profile's `watched_time`, which is a required list, so there both fields
// must be present.
struct SubclassUpdateTime {
    std::string name;
    int time = 0;
};

struct SubclassCardsRarity {
    int common = 0;
    int rare = 0;
    int epic = 0;
    int legendary = 0;
};

struct SubclassDropReward {
    CarriedText ID;
    int stars = 0;
    bool active = false;
    CarriedText chest_id;
    int starting_time = 0;
    int coins = 0;
    int crystals = 0;
    int keycards = 0;
    int special_cards = 0;
    std::optional<SubclassCardsRarity> cards;
};

}  // namespace Quarn::Backend
