/*
 * Lays the game configuration over the catalogue of parts and answers what a part costs and what
 * it is worth at a level. `ApplyGameConfig` fills the items and side tables keyed by part id or by
 * rarity; a rarity's price table also sets the highest level. A current value starts from the
 * player's progress: the level picks the number from a table, an owned extra upgrade may take its
 * place at the highest level, and otherwise a multiplier lent by a caller scales it. The card
 * counts at the end rest on the same price tables.
 */
#include "data/catalogue/rover_parts_manager.h"

#include "core/presets/config_presets.h"
#include "data/config/config_entry.h"
#include "data/config/sub_game_config.h"
#include "data/id_lists.h"
#include "data/progress/core_data.h"
#include "data/progress/user_progress.h"
#include "engine/base/log.h"
#include "engine/runtime.h"

using namespace Engine;
using namespace Quarn::Backend;
using namespace Quarn::Data::DataItem;
using Quarn::GameCurrency::CurrencyItem;
using Quarn::IdLists::Holds;

namespace Quarn::Data {
namespace {

using Property = RoverPartProperties;

// `GetOrderedProperties` walks this array, so a property that is missing here, such as `Amount`,
// is dropped from its result.
constexpr Property kDisplayOrder[] = {Property::MaxSpeed,         Property::Power,    Property::Timer,
                                      Property::ToolbarComponent, Property::Capacity, Property::Consumption,
                                      Property::Friction,         Property::Health,   Property::Mass};
constexpr Property kHiddenProperty = Property::Amount;

/// The marks of the configuration's property lists.
constexpr int kAlwaysThere = 1;
// A property with this mark goes to `_extraProperties` alone. `HasProperty` does not see it, and
// its value comes from the extra upgrade.
constexpr int kWithExtraUpgrade = 2;

// The callers take null as a part that the player does not have: it is valued at level 0 and
// modifies nothing.
const ProfileItems::UserPart* OwnedPart(const std::string& partId) {
    return CoreData::BasicUserProgress().GetRoverPartProgressByID(partId);
}

/// A modifier grows away from 0 with each level.
float ModifierAt(const RoverPartModifiers& modifiers, Property property, int level) {
    // A base of 0 means that the property is not modified, so it must not grow with the level.
    // With an increment of 0.02 at level 3, a base of 0.1 gives 0.16 and a base of -0.1 gives
    // -0.16.
    const float base = modifiers.GetValue(property);
    if (base == 0) return 0;
    return base + static_cast<float>(modifiers.IncrementPerLevel * (base > 0 ? level : -level));
}

bool IsCargo(const RoverPartDataItem& part) {
    return part.PartCategory() == RoverPartCategories::CargoBox || RoverPartsManager::IsPackage(part);
}

ModelElementToolbarComponents ParseTools(const std::string& names) {
    ModelElementToolbarComponents tools{};
    for (const std::string& name : SplitNonEmpty(names, Presets::ConfigPresets::ListSeparator)) {
        std::optional<ModelElementToolbarComponents> tool = ParseEnum<ModelElementToolbarComponents>(Trim(name));
        // A list may mix names and numbers. A number takes precedence and is cast as it is,
        // without a check that it matches a named tool.
        if (const std::optional<int> number = ParseInt(name))
            tool = static_cast<ModelElementToolbarComponents>(*number);
        if (!tool) throw std::invalid_argument("\"" + name + "\" is not a tool of the garage");
        tools = tools | *tool;
    }
    return tools;
}

template <class Number>
PropertyValues<Number> ValuesOf(const SubPartsExtraConfig& entry) {
    // A missing number becomes 0, which for a modifier means no effect. With `int` the cast drops
    // the fraction, so 2.7 becomes 2.
    const auto number = [](std::optional<float> value) { return static_cast<Number>(value.value_or(0)); };
    // The values go in by position, so their order must be that of the fields in `PropertyValues`;
    // a swap would still compile.
    return {number(entry.Mass),     number(entry.Health),   number(entry.Power),    number(entry.Consumption),
            number(entry.MaxSpeed), number(entry.Friction), number(entry.Capacity), number(entry.Amount)};
}

/// Nothing when the part's table lacks the level.
std::optional<float> ValueAt(const RoverPartDataItem& part, Property property, int level) {
    // A missing level gives nothing and not 0, so that `GetPropertyValue` can tell it from a real
    // 0 and log it.
    const auto from = [level](const LevelTable& table) -> std::optional<float> {
        const int* value = table.Find(RoverPartsManager::LevelKey(level));
        return value ? std::optional(static_cast<float>(*value)) : std::nullopt;
    };
    switch (property) {
        // Mass, consumption, friction and the timer have one value for all levels; `level` matters
        // only to the tables.
        case Property::Mass: return static_cast<float>(part.Mass());
        case Property::Health: return from(part.Health());
        case Property::Power: return from(part.Power());
        case Property::Consumption: return part.Consumption();
        case Property::MaxSpeed: return from(part.Maxspeed());
        case Property::Friction: return static_cast<float>(part.Friction());
        case Property::Capacity: return from(part.Capacity());
        case Property::Amount: return from(part.Amount());
        case Property::Timer: return static_cast<float>(part.Timer());
        // A property without a number, such as `ToolbarComponent`, gives 0 and does not count as a
        // failed lookup.
        default: return 0.0f;
    }
}

}  // namespace

RoverPartsManager& RoverPartsManager::Instance() {
    return PerRun<RoverPartsManager>();
}

void RoverPartsManager::ApplyGameConfig(const SubGameConfig& config) {
    // The parts come first, so an unknown part id throws before the side tables change. Nothing is
    // rolled back: the parts configured before the bad entry keep their new values.
    ConfigureParts(config);
    ConfigureExtras(config);
    ConfigurePrices(config);
    ConfigureProperties(config);
}

void RoverPartsManager::ConfigureParts(const SubGameConfig& config) {
    float position = 0;
    ForEachConfigEntry("parts_config", config.PartsConfig, [&](const std::string& id, const SubPartsConfig& entry) {
        Item& part = ItemToConfigure(id, "RoverPartsManager");
        // The order of the entries becomes the sort order of the parts, from 0.
        part._sortPosition = position++;
        part._category = entry.Category;
        part._biome = entry.Biome;
        part._rarity = entry.Rarity;
        part._inVersion = entry.GameVer;
        part._firstLevel = entry.FirstLevel;
        part._mass = entry.Mass;
        // An optional number that is left out sets the field to 0; it does not keep an earlier
        // value.
        part._consumption = entry.Consumption.value_or(0);
        part._friction = entry.Friction.value_or(0);
        part._visibility = entry.Visibility;
        part._timer = entry.Timer.value_or(0);
        part._firstAmount = entry.Amount.value_or(0);
        // An empty text keeps the flags that the part already has. Any other text replaces them
        // all.
        if (!entry.ToolbarComponent.empty()) part._neededMEToolbarComponent = ParseTools(entry.ToolbarComponent);
        // A part without a row keeps its present table. A row replaces the table whole; levels are
        // not merged, so a level missing from the row is missing from the part.
        part._amount = config.PartsProgressionAmount.ValueOr(id, part._amount);
        part._capacity = config.PartsProgressionCapacity.ValueOr(id, part._capacity);
        part._health = config.PartsProgressionHealth.ValueOr(id, part._health);
        part._maxSpeed = config.PartsProgressionMaxSpeed.ValueOr(id, part._maxSpeed);
        part._power = config.PartsProgressionPower.ValueOr(id, part._power);
    });
}

void RoverPartsManager::ConfigureExtras(const SubGameConfig& config) {
    ForEachConfigEntry("parts_config_extra", config.ExtraPartsConfig, [&](const std::string& id, const auto& entry) {
        // A cost that holds no currency makes the upgrade's price zero coins.
        const CurrencyItem price =
            CompositeResource::Parse(entry.Cost).FirstCurrency().value_or(CurrencyItem::ZeroCoins);
        _extras[id] = {ValuesOf<int>(entry), price};
    });
    for (const auto& [id, entry] : config.PartsModifiersConfig) {
        // A missing category becomes `None`, so the modifier covers all parts. A missing increment
        // keeps it the same at every level.
        _modifiers[id] = {ValuesOf<float>(entry), entry.Category.value_or(RoverPartCategories::None),
                          entry.Increment.value_or(0)};
    }
}

void RoverPartsManager::ConfigurePrices(const SubGameConfig& config) {
    // Starts all three tables afresh, so the levels of an earlier configuration do not linger.
    // `GetPrices` has no table for a rarity outside these three.
    _priceByRarity = {{RarityType::Common, {}}, {RarityType::Rare, {}}, {RarityType::Epic, {}}};
    ForEachConfigEntry("parts_progression_price", config.PartsProgressionPrice,
                       [&](const std::string& level, const auto& price) {
                           // Each row adds its level to all three tables, so the rarities share
                           // the same levels and differ only in the prices.
                           _priceByRarity[RarityType::Common].Add(level, CompositeResource::Parse(price.CostCommon));
                           _priceByRarity[RarityType::Rare].Add(level, CompositeResource::Parse(price.CostRare));
                           _priceByRarity[RarityType::Epic].Add(level, CompositeResource::Parse(price.CostEpic));
                       });

    _coinsCompensation.clear();
    for (const auto& [name, entry] : config.PartRarities) {
        // A name that is not a rarity is skipped without an error. `GetCompensationOverParts` then
        // pays zero coins for a rarity that has no entry.
        const auto rarity = ParseEnumIgnoringCase<RarityType>(name);
        if (rarity) _coinsCompensation[*rarity] = {entry.CoinsCompensation, CurrencyTypes::COINS};
    }
}

void RoverPartsManager::ConfigureProperties(const SubGameConfig& config) {
    _availableProperties.clear();
    _extraProperties.clear();
    for (const auto& [id, marks] : config.PartsProperties) {
        // Both lists are created even when no mark matches. A part named in this section thus has
        // a list, perhaps an empty one, while `GetProperties` and `HasProperty` fail in `at` for a
        // part that is not named.
        Properties& available = _availableProperties[id];
        Properties& extra = _extraProperties[id];
        for (const auto& [name, mark] : marks) {
            const auto property = ParseEnumIgnoringCase<Property>(name);
            // An unknown property name or another mark puts the property in neither list.
            if (property && mark == kAlwaysThere) available.push_back(*property);
            if (property && mark == kWithExtraUpgrade) extra.push_back(*property);
        }
    }
}

RoverPartsManager::Parts RoverPartsManager::Where(const std::function<bool(const Item&)>& wanted) const {
    // The filter works on a list of its own, so erasing leaves the catalogue as it is. The parts
    // keep the catalogue's order, which is not the sort position.
    Parts parts = AllRoverParts().Values();
    std::erase_if(parts, [&](const Item* part) { return !wanted(*part); });
    return parts;
}

RoverPartsManager::Parts RoverPartsManager::GetAllParts(bool excludeNonAvailable) const {
    return Where([&](const Item& part) {
        // The seasonal and cargo checks apply only when `excludeNonAvailable` is set; without it
        // every part passes.
        const bool seasonal = part.Biome() == BiomeType::Xmas || part.Biome() == BiomeType::Halloween;
        return !excludeNonAvailable || !(seasonal || IsCargo(part));
    });
}

// The count differs from `GetAllParts(true)`: seasonal parts are included here, and parts of the
// `InDevelop` biome are not.
int RoverPartsManager::GetAllPartsCount() const {
    return static_cast<int>(
        Where([](const Item& part) { return !IsCargo(part) && part.Biome() != BiomeType::InDevelop; }).size());
}

RoverPartsManager::Parts RoverPartsManager::GetAllPartsByBiome(BiomeType biome) const {
    return Where([&](const Item& part) { return part.Biome() == biome; });
}

RoverPartsManager::Parts RoverPartsManager::GetAllPartsByCategories(
    const std::vector<RoverPartCategories>& categories) const {
    return Where([&](const Item& part) { return Holds(categories, part.PartCategory()); });
}

std::string RoverPartsManager::PickupCardToPart(const std::string& cardId) const {
    // Puts the part prefix in place of the card marker, which is cut off by its length and not
    // compared. `min` keeps `substr` from throwing for an id shorter than the marker; the bare
    // prefix then has to pass the lookup below.
    std::string partId =
        PrefixRoverPart + cardId.substr(std::min(CompositeResourceTokens::PartCards.size(), cardId.size()));
    if (Find(partId)) return partId;
    throw std::out_of_range("Failed to convert pickup card id to RoverPart id: cardId " + cardId + ", RoverPartId " +
                            partId);
}

const RoverPartsManager::PriceTable& RoverPartsManager::GetPrices(const std::string& partId) const {
    return _priceByRarity.at(GetGameItemByID(partId).Rarity());
}

const CompositeResource& RoverPartsManager::GetLevelPrice(const std::string& partId, int partLevel) const {
    // The row of a level holds the price of reaching it, and row 0 that of the part itself, as the
    // sum in `GetFreeCardsHas` shows.
    if (const CompositeResource* price = GetPrices(partId).Find(LevelKey(partLevel))) return *price;
    throw std::out_of_range("RoverPartsManager.ApplyGameConfig: not found key " + partId);
}

int RoverPartsManager::PartMaxLevel(const std::string& partId) const {
    // Levels count from 0, so ten rows make 9 the highest level. This needs rows without gaps, and
    // an empty table gives -1.
    return static_cast<int>(GetPrices(partId).size()) - 1;
}

int RoverPartsManager::CardsMaxCount(const std::string& partId) const {
    int cards = 0;
    // Row 0 is included: rows of 10, 20 and 30 cards give 60, the cards that take a part from
    // nothing to its highest level.
    for (const auto& [level, price] : GetPrices(partId)) cards += price.Cards();
    return cards;
}

int RoverPartsManager::PartMaxCount(const std::string& partId) const {
    const Item& part = GetGameItemByID(partId);
    if (IsPackage(part)) return 0;
    // Starts from one copy and adds what each level brings: gains of 1, 1 and 2 give 5. Packages
    // have left above with 0.
    int count = 1;
    for (const auto& [level, gained] : part.Amount()) count += gained;
    return count;
}

CurrencyItem RoverPartsManager::GetCompensationOverParts(RarityType rarity, int count) const {
    // With 50 coins for one part, a count of 3 gives 150.
    return _coinsCompensation.ValueOr(rarity, CurrencyItem::ZeroCoins) * count;
}

RoverPartsManager::Properties RoverPartsManager::GetProperties(const std::string& partId, bool excludeHidden) const {
    // A copy, so that removing the hidden property does not change the stored list.
    Properties properties = _availableProperties.at(partId);
    if (excludeHidden) std::erase(properties, kHiddenProperty);
    return properties;
}

RoverPartsManager::Properties RoverPartsManager::GetOrderedProperties(const Properties& properties) {
    Properties ordered;
    // Walking the display order and not the input also means that a property given twice appears
    // once.
    for (const Property property : kDisplayOrder) {
        if (Holds(properties, property)) ordered.push_back(property);
    }
    return ordered;
}

bool RoverPartsManager::HasProperty(const std::string& partId, Property property) const {
    return Holds(_availableProperties.at(partId), property);
}

std::optional<float> RoverPartsManager::HasExtraProperty(const std::string& partId, Property property) const {
    // `Find` lets a part without configured properties give nothing, where `HasProperty` would
    // throw. An empty result means that the upgrade does not cover the property; 0 can be a real
    // value of it.
    const Properties* properties = _extraProperties.Find(partId);
    if (!properties || !Holds(*properties, property)) return std::nullopt;
    return static_cast<float>(GetPartExtraValues(partId).GetValue(property));
}

float RoverPartsManager::GetPropertyValue(const std::string& partId, Property property, int level) const {
    if (!HasProperty(partId, property)) {
        // A property that only the extra upgrade brings is a normal case and gives 0 quietly. The
        // error is for a property in neither list.
        if (!HasExtraProperty(partId, property)) {
            Log::Error(Format("RoverPartsManager.GetPropertyValue: part {0} not have property {1};", partId, property));
        }
        return 0;
    }
    const Item* part = Find(partId);
    // `ConfigureProperties` does not check its ids against the catalogue, so a part can have a
    // property list and still not be found here.
    const std::optional<float> value = part ? ValueAt(*part, property, level) : std::nullopt;
    if (!value) {
        Log::Error(Format("RoverPartsManager.GetPropertyValue: problem of getting Property {0} in part {1}", property,
                          partId));
    }
    // A failed lookup is logged and then counts as 0, so a caller cannot tell it from a real 0.
    return value.value_or(0);
}

Subscription RoverPartsManager::UsePropertyMultiplier(PropertyMultiplier multiplier) {
    // The manager keeps only a weak pointer, and the subscription's closure owns the function.
    // When the subscription ends, `reset` frees the function and values are no longer scaled. A
    // second call replaces the first multiplier, and ending the older subscription afterwards does
    // not affect the newer one. The lambda is `mutable` because `reset` changes its captured
    // pointer.
    auto kept = std::make_shared<PropertyMultiplier>(std::move(multiplier));
    _multiplier = kept;
    return Subscription([kept]() mutable { kept.reset(); });
}

bool RoverPartsManager::IsExtraPropertyOwned(const std::string& partId) const {
    const auto* owned = OwnedPart(partId);
    return owned && owned->Extra.Value();
}

float RoverPartsManager::GetCurrentPropertyValue(const std::string& partId, Property property) const {
    const auto* owned = OwnedPart(partId);
    // A part that the player does not have is valued at level 0, so its tables need a row for that
    // level.
    const int level = owned ? owned->Level.Value() : 0;
    // The upgrade counts only at the highest level, and its value is returned before any
    // multiplier applies. With an extra capacity of 30 and a multiplier of 1.5, the result is 30
    // and not 45. A property that the upgrade does not cover falls through to the tables.
    if (IsExtraPropertyOwned(partId) && level == PartMaxLevel(partId)) {
        if (const std::optional<float> extra = HasExtraProperty(partId, property)) return *extra;
    }
    const float value = GetPropertyValue(partId, property, level);
    // The locked pointer keeps the function alive during the call, even if its subscription ends
    // meanwhile. The category lets the multiplier favour some parts: 40 with a factor of 1.5 gives
    // 60.
    const auto multiplier = _multiplier.lock();
    return multiplier ? value * (*multiplier)(property, GetGameItemByID(partId).PartCategory()) : value;
}

float RoverPartsManager::GetCurrentPropertyMultiplierValue(const std::string& partId, Property property,
                                                           RoverPartCategories& category) const {
    // Set before the early return, so that the caller does not read a stale category when the part
    // is not owned or has no modifiers.
    category = RoverPartCategories::None;
    const auto* owned = OwnedPart(partId);
    const RoverPartModifiers* modifiers = _modifiers.Find(partId);
    if (!owned || !modifiers) return 0;
    category = modifiers->Category;
    return ModifierAt(*modifiers, property, owned->Level.Value());
}

std::vector<float> RoverPartsManager::GetAllPropertyMultipliersValues(const std::string& partId,
                                                                      double& increment) const {
    // Reset first for the same reason: an empty result goes with an increment of 0.
    increment = 0;
    const auto* owned = OwnedPart(partId);
    const RoverPartModifiers* modifiers = _modifiers.Find(partId);
    if (!owned || !modifiers) return {};
    increment = modifiers->IncrementPerLevel;
    std::vector<float> values;
    // The values follow the order of the enum, and properties with a base of 0 are left out. A
    // value's index therefore does not tell its property.
    for (const Property property : EnumValues<Property>()) {
        if (modifiers->GetValue(property) != 0)
            values.push_back(ModifierAt(*modifiers, property, owned->Level.Value()));
    }
    return values;
}

int CardsManager::GetFreeCardsHas(const std::string& partID) {
    const UserProgress& progress = CoreData::BasicUserProgress();
    if (!progress.PartCards().Value().contains(partID)) return 0;
    int cards = progress.CardCount(partID);
    // The card count must include the cards already spent, since the prices of all levels reached,
    // from the current one down to 0, are taken off it. With prices of 10, 20 and 30, 70 cards at
    // level 2 leave 10. A part with a card entry must also be among the player's parts, or `at`
    // throws.
    for (int level = progress.RoverParts().Value().at(partID)->Level.Value(); level >= 0; --level) {
        cards -= RoverPartsManager::Instance().GetLevelPrice(partID, level).Cards();
    }
    return cards;
}

int CardsManager::GetNeededCardsCount(const std::string& partID, int cardPrice) {
    // A price of 20 with 5 free cards needs 15 more. With 25 free cards the difference is
    // negative, and `max` makes it 0.
    return std::max(0, cardPrice - GetFreeCardsHas(partID));
}

}  // namespace Quarn::Data
