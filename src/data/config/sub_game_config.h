#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/catalogue/catalogue_kinds.h"
#include "engine/base/ordered_map.h"

/// The records of the game configuration document, which tunes the catalogue. Prices and rewards are texts in the form
/// that `CompositeResource::Parse` reads; lists inside a text are separated by ";".
namespace Quarn::Backend {

template <class Value>
using ById = Engine::OrderedMap<std::string, Value>;
/// Keyed "lvl_0", "lvl_1" and so on.
using LevelTable = ById<int>;

struct SubPartsConfig {
    RoverPartCategories Category{};
    BiomeType Biome{};
    RarityType Rarity{};
    int GameVer = 0;
    int FirstLevel = 0;
    int Mass = 0;
    std::optional<float> Consumption;
    std::optional<int> Friction;
    RoverPartVisibility Visibility{};
    std::optional<int> Timer;
    /// The copies that come with a new part.
    std::optional<int> Amount;
    std::string ToolbarComponent;
};

/// A part's extra upgrade, in absolute values, or the modifiers that it grants the whole rover, in fractions.
struct SubPartsExtraConfig {
    std::string Cost;
    std::optional<RoverPartCategories> Category;
    std::optional<float> Mass;
    std::optional<float> Health;
    std::optional<float> Power;
    std::optional<float> Consumption;
    std::optional<float> MaxSpeed;
    std::optional<float> Friction;
    std::optional<float> Capacity;
    std::optional<float> Amount;
    /// What a modifier grows by with each level.
    std::optional<float> Increment;

    /// The properties that have a value.
    std::vector<RoverPartProperties> GetProperties() const;
};

/// The prices of reaching one level.
struct SubProgressionPriceConfig {
    std::string CostCommon;
    std::string CostRare;
    std::string CostEpic;
};

struct SubRaritiesConfig {
    /// Coins for each card that a part can no longer use.
    int CoinsCompensation = 0;
};

struct SubLocationsConfig {
    BiomeType Biome{};
    int GameVer = 0;
    int StarsForOpen = 0;
    float Gravity = 0;
    int MissionsCount = 0;
};

struct SubMissionsConfig {
    int GameVer = 0;
    int MaxStars = 0;
    std::string Partpackages;
    std::string FirstWinReward;
    std::string ThreeStarsReward;
    Quarn::Difficulty Difficulty{};
    std::string YouTubeURL;
    std::string DiscordURL;
};

struct SubPartPacksConfig {
    std::string FirstPrice;
    std::string OtherPrice;
    int AvaliableTime = 0;
    std::string IAPBundle;
    std::string ContainsParts;
};

struct SubPartSpecialPacksConfig {
    std::string Price;
    int AvaliableTime = 0;
    std::string IAPBundle;
    std::string ContainsParts;
};

/// The whole document. Its order counts: it sorts parts, locations, missions, levels and the star road's stages.
struct SubGameConfig {
    /// Throws `Engine::DocumentError`.
    static SubGameConfig Parse(std::string_view json);

    ById<SubPartsConfig> PartsConfig;
    ById<SubProgressionPriceConfig> PartsProgressionPrice;
    ById<SubPartsExtraConfig> ExtraPartsConfig;
    ById<SubPartsExtraConfig> PartsModifiersConfig;
    /// By part and property: 1 when the part has it, 2 when its extra upgrade gives it.
    ById<ById<int>> PartsProperties;
    ById<LevelTable> PartsProgressionHealth;
    /// The copies gained on reaching a level. The other tables hold the value at a level.
    ById<LevelTable> PartsProgressionAmount;
    ById<LevelTable> PartsProgressionMaxSpeed;
    ById<LevelTable> PartsProgressionPower;
    ById<LevelTable> PartsProgressionCapacity;
    /// By the stars that a stage needs.
    Engine::OrderedMap<int, std::string> RewardsRoad;
    Engine::OrderedMap<int, std::string> RewardsRoadPrem;
    ById<SubLocationsConfig> Locations;
    ById<SubMissionsConfig> Missions;
    ById<SubPartPacksConfig> PartPacks;
    ById<SubPartSpecialPacksConfig> SpecialPartPacks;
    ById<SubRaritiesConfig> PartRarities;
    Engine::OrderedMap<int, std::string> UpdateRewards;
    ById<Engine::OrderedMap<int, std::string>> AgendasRewards;
};

}  // namespace Quarn::Backend
