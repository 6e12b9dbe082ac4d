#include "data/profile/profile_json.h"

#include <cstdlib>

#include <nlohmann/json.hpp>

#include "data/profile/garage_grid.h"
#include "engine/base/json_reader.h"

using namespace Engine;

namespace Quarn::Backend::ProfileJson {
namespace {

template <class T, class Record>
concept Is = std::same_as<std::remove_const_t<T>, Record>;

template <class Value>
struct Field {
    const char* key;
    Value* value;
    /// Whether a stored text must hold it. The game writes every field, so one that is missing means a damaged
    /// text, except for those that it only carries along and never reads.
    bool needed = true;
};
template <class Value>
Field(const char*, Value*) -> Field<Value>;
template <class Value>
Field(const char*, Value*, bool) -> Field<Value>;

// Each record's fields in their stored order. Reading and writing both go by these lists.
#define FIELD(name) (Field{#name, &record.name})
#define CARRIED(name) (Field{#name, &record.name, false})
void ListFields(Is<SubclassPosition> auto& record, auto visit) {
    visit(FIELD(x), FIELD(y));
}
void ListFields(Is<SubclassCurrency> auto& record, auto visit) {
    visit(FIELD(ID), FIELD(count));
}
void ListFields(Is<SubclassCardInfo> auto& record, auto visit) {
    visit(FIELD(ID), FIELD(count));
}
void ListFields(Is<Reward> auto& record, auto visit) {
    visit(FIELD(ID), FIELD(missions), FIELD(currencies), FIELD(cards), FIELD(stars), FIELD(pilot_skins),
          FIELD(part_packs), FIELD(part_cards_over), FIELD(part_cards));
}
void ListFields(Is<SocialData> auto& record, auto visit) {
    visit(FIELD(social_nickname), FIELD(social_id));
}
void ListFields(Is<SubclassItemPrice> auto& record, auto visit) {
    visit(FIELD(ID), FIELD(currency));
}
void ListFields(Is<SubclassDailyDealsConfig> auto& record, auto visit) {
    visit(FIELD(complete_time), FIELD(day_index), FIELD(active_slots), FIELD(slots_prices), FIELD(slots));
}
void ListFields(Is<SubclassWeeklyOffersConfig> auto& record, auto visit) {
    visit(FIELD(day_index), FIELD(active_slots));
}
void ListFields(Is<SubclassAgendasConfig> auto& record, auto visit) {
    visit(FIELD(complete_time), FIELD(active_slots), FIELD(unlocked_slots), FIELD(opened_slots), FIELD(rewards_road),
          FIELD(opened_rewards));
}
void ListFields(Is<SubclassUpdateTime> auto& record, auto visit) {
    visit(FIELD(name), FIELD(time));
}
void ListFields(Is<SubclassRoverModelElement> auto& record, auto visit) {
    visit(FIELD(ID), FIELD(name), FIELD(position), FIELD(rotation));
}
void ListFields(Is<SubclassMissionProgress> auto& record, auto visit) {
    visit(FIELD(ID), FIELD(completed), FIELD(stars), FIELD(total_time), FIELD(total_mileage), FIELD(total_coins),
          FIELD(last_positions), FIELD(record_position), FIELD(best_times), CARRIED(seed));
}
void ListFields(Is<SubclassPartInfo> auto& record, auto visit) {
    visit(FIELD(ID), FIELD(level), FIELD(count), FIELD(extra));
}
void ListFields(Is<SubclassCardsRarity> auto& record, auto visit) {
    visit(FIELD(common), FIELD(rare), FIELD(epic), FIELD(legendary));
}
void ListFields(Is<SubclassDropReward> auto& record, auto visit) {
    visit(FIELD(ID), FIELD(stars), FIELD(active), FIELD(chest_id), FIELD(starting_time), FIELD(coins), FIELD(crystals),
          FIELD(keycards), FIELD(special_cards), FIELD(cards));
}
void ListFields(Is<SubclassPartPacks> auto& record, auto visit) {
    visit(FIELD(ID), FIELD(complete_time));
}
void ListFields(Is<Profile> auto& record, auto visit) {
    visit(FIELD(ID), FIELD(session_index), CARRIED(int_app_version), FIELD(timestamp), CARRIED(prev_timestamp),
          CARRIED(installtime), FIELD(company_mission_selected), FIELD(ad_counter), CARRIED(funny_game),
          FIELD(ttl_stars), CARRIED(can_linking), FIELD(user), FIELD(daily_deals_config), FIELD(weekly_offer_config),
          FIELD(agendas_config), FIELD(active_pilot_skin), FIELD(available_pilot_skins), FIELD(tutorial_steps),
          FIELD(inapps), FIELD(opened_stars_rewards), FIELD(opened_stars_prem_rewards), FIELD(active_events),
          FIELD(opened_pack_history), FIELD(seemed_parts), FIELD(opened_update_rewards), FIELD(opened_hints),
          FIELD(viewed_hints), FIELD(update_time), FIELD(watched_time), FIELD(wallet), FIELD(garage_1),
          FIELD(company_missions), FIELD(rover_parts), FIELD(part_cards), FIELD(ad_block_shop), FIELD(shop_config),
          FIELD(available_part_packs));
}
#undef FIELD
#undef CARRIED

template <class T>
constexpr bool kIsOptional = requires(T value) { value.has_value(); };
template <class T>
constexpr bool kIsPlain = std::is_arithmetic_v<T> || std::is_same_v<T, std::string>;

template <class T>
Json ToJson(const T& value) {
    if constexpr (kIsPlain<T>) {
        return value;
    } else if constexpr (kIsOptional<T>) {
        return value ? ToJson(*value) : Json();
    } else if constexpr (std::ranges::range<T>) {
        Json list = Json::array();
        for (const auto& item : value) list.push_back(ToJson(item));
        return list;
    } else {
        Json object = Json::object();
        ListFields(value, [&](auto... fields) { ((object[fields.key] = ToJson(*fields.value)), ...); });
        return object;
    }
}

/// `needed`: whether the place must hold a value. What may be null, the records that are only carried along, is read
/// as it comes.
template <class T>
void ReadInto(const JsonReader& place, T& value, bool needed) {
    if (needed && !kIsOptional<T>) place.Required();
    if constexpr (std::is_same_v<T, std::int64_t>) {
        value = place.Int64();
    } else if constexpr (kIsPlain<T>) {
        place.Into(value);
    } else if constexpr (kIsOptional<T>) {
        if (place.IsPresent()) ReadInto(place, value.emplace(), false);
    } else if constexpr (std::ranges::range<T>) {
        for (const JsonReader& item : place.Items()) ReadInto(item, value.emplace_back(), needed);
    } else {
        ListFields(value,
                   [&](auto... fields) { (ReadInto(place[fields.key], *fields.value, needed && fields.needed), ...); });
    }
}

/// A rover that the garage's grid cannot hold: more parts than it has cells, or a part off it. The garage would build
/// every one of them, and join each to each, before the player could do anything.
void CheckRover(const StoredRover& rover, const JsonReader& list) {
    if (rover.size() > static_cast<std::size_t>(GarageGrid::kMostParts)) {
        list.Fail(std::to_string(rover.size()) + " parts, where the grid holds " +
                  std::to_string(GarageGrid::kMostParts));
    }
    for (std::size_t i = 0; i < rover.size(); ++i) {
        const SubclassPosition& at = rover[i].position;
        if (std::abs(std::int64_t{at.x}) > GarageGrid::kHalfWidth ||
            std::abs(std::int64_t{at.y}) > GarageGrid::kHalfHeight) {
            list.Items()[i]["position"].Fail("off the grid");
        }
    }
}

/// What no start of the game can have stored: a player without a mission, a mission with stars below none, a part at
/// a level below zero, which has no price to go up from, a debt, which the balance would hide, or a rover that the
/// garage cannot hold. More than three stars on a mission is kept, as the tester's panel puts the stars that the other
/// missions cannot take on the first.
void CheckSound(const Profile& profile, const JsonReader& document) {
    CheckRover(profile.garage_1, document["garage_1"]);
    if (profile.company_missions.empty()) document["company_missions"].Fail("holds no mission");
    for (std::size_t i = 0; i < profile.company_missions.size(); ++i) {
        if (profile.company_missions[i].stars < 0) {
            document["company_missions"].Items()[i]["stars"].Fail("stars below none");
        }
    }
    for (std::size_t i = 0; i < profile.rover_parts.size(); ++i) {
        if (profile.rover_parts[i].level < 0) document["rover_parts"].Items()[i]["level"].Fail("a level below zero");
    }
    for (std::size_t i = 0; i < profile.wallet.size(); ++i) {
        if (profile.wallet[i].count < 0) document["wallet"].Items()[i]["count"].Fail("a balance below zero");
    }
}

}  // namespace

std::string Write(const Profile& profile) {
    return ToJson(profile).dump();
}

Profile Read(std::string_view text, std::string documentName) {
    Profile profile;
    const JsonReader document = JsonReader::Parse(text, std::move(documentName));
    ReadInto(document, profile, true);
    CheckSound(profile, document);
    return profile;
}

Json WriteRover(const StoredRover& rover) {
    return ToJson(rover);
}

StoredRover ReadRover(const JsonReader& list) {
    StoredRover rover;
    // The other documents keep their own rules: what they lack takes its default.
    ReadInto(list, rover, false);
    return rover;
}

}  // namespace Quarn::Backend::ProfileJson
