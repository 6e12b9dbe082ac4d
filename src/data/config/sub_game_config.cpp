/*
 * Turns the configuration's JSON text into a SubGameConfig. Parse hands the sections to Read, and
 * the type of the target selects the overload: the map template walks the members and calls Read
 * again for each value, down to records, numbers and texts. Maps are filled in the order in which
 * the reader lists the members, which is how the document's order reaches the result. A failure
 * leaves by exception, so a partly filled configuration is not returned.
 */
#include "data/config/sub_game_config.h"

#include "data/config/paths.h"
#include "engine/base/json_reader.h"
#include "engine/base/strings.h"

using namespace Engine;

namespace Quarn::Backend {
namespace {

void Read(const JsonReader& entry, int& number) {
    number = entry.Int();
}

void Read(const JsonReader& entry, std::string& text) {
    text = entry.String();
}

// Consumption, Friction, Timer and Amount go through the optional readers, which can tell a
// missing value from 0.
void Read(const JsonReader& entry, SubPartsConfig& part) {
    part = {
        .Category = entry["category"].Enum<RoverPartCategories>(),
        .Biome = entry["biome"].Enum<BiomeType>(),
        .Rarity = entry["rarity"].Enum<RarityType>(),
        .GameVer = entry["gamever"].Int(),
        .FirstLevel = entry["startlevel"].Int(),
        .Mass = entry["mass"].Int(),
        .Consumption = entry["consumption"].OptionalFloat(),
        .Friction = entry["friction"].OptionalInt(),
        .Visibility = entry["visibility"].Enum<RoverPartVisibility>(),
        .Timer = entry["timer"].OptionalInt(),
        .Amount = entry["amount"].OptionalInt(),
        .ToolbarComponent = entry["toolbarcomponent"].String(),
    };
}

void Read(const JsonReader& entry, SubPartsExtraConfig& extra) {
    // The same record serves parts_config_extra and parts_config_modifiers. The text becomes an
    // enum value when the key is present; otherwise the field stays empty instead of naming some
    // category.
    const JsonReader category = entry["category"];
    extra = {
        .Cost = entry["cost"].String(),
        .Category = category.IsPresent() ? std::optional(category.Enum<RoverPartCategories>()) : std::nullopt,
        .Mass = entry["mass"].OptionalFloat(),
        .Health = entry["health"].OptionalFloat(),
        .Power = entry["power"].OptionalFloat(),
        .Consumption = entry["consumption"].OptionalFloat(),
        .MaxSpeed = entry["maxspeed"].OptionalFloat(),
        .Friction = entry["friction"].OptionalFloat(),
        .Capacity = entry["capacity"].OptionalFloat(),
        .Amount = entry["amount"].OptionalFloat(),
        .Increment = entry["increment"].OptionalFloat(),
    };
}

void Read(const JsonReader& entry, SubProgressionPriceConfig& price) {
    // Filled by position, so the order must match the fields in the header. All three are texts,
    // so a swap would still compile and mix up the prices.
    price = {entry["cost_common"].String(), entry["cost_rare"].String(), entry["cost_epic"].String()};
}

void Read(const JsonReader& entry, SubRaritiesConfig& rarity) {
    rarity = {entry["coinscompensation"].Int()};
}

void Read(const JsonReader& entry, SubLocationsConfig& location) {
    location = {
        .Biome = entry["biome"].Enum<BiomeType>(),
        .GameVer = entry["gamever"].Int(),
        .StarsForOpen = entry["starsforopen"].Int(),
        .Gravity = entry["gravity"].Float(),
        .MissionsCount = entry["missionscount"].Int(),
    };
}

// Partpackages alone goes through Required(); the other fields are read without that demand.
void Read(const JsonReader& entry, SubMissionsConfig& mission) {
    mission = {
        .GameVer = entry["gamever"].Int(),
        .MaxStars = entry["maxstars"].Int(),
        .Partpackages = entry["partpackages"].Required().String(),
        .FirstWinReward = entry["firstwinreward"].String(),
        .ThreeStarsReward = entry["threestarsreward"].String(),
        .Difficulty = entry["difficulty"].Enum<Difficulty>(),
        .YouTubeURL = entry["youtube"].String(),
        .DiscordURL = entry["discord"].String(),
    };
}

void Read(const JsonReader& entry, SubPartPacksConfig& pack) {
    // Also by position: avaliabletime stands third here but second in a special pack, which has a
    // single price.
    pack = {entry["firstprice"].String(), entry["otherprice"].String(), entry["avaliabletime"].Int(),
            entry["iapbundle"].String(), entry["containsparts"].String()};
}

void Read(const JsonReader& entry, SubPartSpecialPacksConfig& pack) {
    pack = {entry["price"].String(), entry["avaliabletime"].Int(), entry["iapbundle"].String(),
            entry["containsparts"].String()};
}

// The overloads for records, numbers and texts must stand above this template, because its calls
// for int and std::string find just those declared before it. For a nested map such as
// PartsProgressionHealth it calls itself: the part's id selects the inner table, and a key such as
// "lvl_0" the number in it.
template <class Key, class Value>
void Read(const JsonReader& object, OrderedMap<Key, Value>& map) {
    for (const auto& [key, entry] : object.Members()) {
        if constexpr (std::is_same_v<Key, int>) {
            const std::optional<int> number = ParseInt(key);
            // Fail must not return, because the next line reads *number. In rewards_road the key
            // "15" becomes 15, while a key that is no number ends the reading.
            if (!number) entry.Fail("the key is not a whole number");
            Read(entry, map[*number]);
        } else {
            Read(entry, map[key]);
        }
    }
}

}  // namespace

std::vector<RoverPartProperties> SubPartsExtraConfig::GetProperties() const {
    using Property = RoverPartProperties;
    // The result keeps this order. Cost, Category and Increment are left out because they are not
    // properties of the rover.
    const std::pair<Property, std::optional<float>> values[] = {
        {Property::Mass, Mass},         {Property::Health, Health},
        {Property::Power, Power},       {Property::Consumption, Consumption},
        {Property::MaxSpeed, MaxSpeed}, {Property::Friction, Friction},
        {Property::Capacity, Capacity}, {Property::Amount, Amount}};
    std::vector<Property> present;
    for (const auto& [property, value] : values) {
        // Tests presence, not size: with Power 0 and Capacity 5 set, the result is Power,
        // Capacity.
        if (value) present.push_back(property);
    }
    return present;
}

SubGameConfig SubGameConfig::Parse(std::string_view json) {
    const JsonReader document = JsonReader::Parse(json, Paths::game_config_json);
    // The type of the map passed in selects the Read instance, so one helper serves sections of
    // different shapes.
    const auto section = [&](std::string_view key, auto& map) { Read(document[key].Required(), map); };

    SubGameConfig config;
    section("parts_config", config.PartsConfig);
    section("parts_progression_price", config.PartsProgressionPrice);
    section("parts_config_extra", config.ExtraPartsConfig);
    section("parts_config_modifiers", config.PartsModifiersConfig);
    section("parts_properties", config.PartsProperties);
    section("parts_progression_health", config.PartsProgressionHealth);
    section("parts_progression_amount", config.PartsProgressionAmount);
    section("parts_progression_maxspeed", config.PartsProgressionMaxSpeed);
    section("parts_progression_power", config.PartsProgressionPower);
    section("parts_progression_capacity", config.PartsProgressionCapacity);
    section("rewards_road", config.RewardsRoad);
    section("rewards_road_prem", config.RewardsRoadPrem);
    section("locations", config.Locations);
    section("missions", config.Missions);
    section("part_packs", config.PartPacks);
    section("special_part_packs", config.SpecialPartPacks);
    section("part_rarities", config.PartRarities);
    // These two sections skip the helper, and with it Required().
    Read(document["update_rewards"], config.UpdateRewards);
    Read(document["agendas_rewards"], config.AgendasRewards);
    return config;
}

}  // namespace Quarn::Backend
