#pragma once

#include <functional>
#include <optional>

#include "data/catalogue/item_manager.h"
#include "data/catalogue/rover_part_data_item.h"
#include "data/rewards/composite_resource.h"
#include "engine/reactive/subscription.h"

namespace Quarn::Data {

/// The catalogue of rover parts, with their prices and their values at each level. An unknown part id throws
/// `std::out_of_range` unless the operation says otherwise.
class RoverPartsManager : public ItemManager<DataItem::RoverPartDataItem> {
public:
    using RarityType = Quarn::RarityType;
    using RoverPartCategories = Quarn::RoverPartCategories;
    using RoverPartProperties = Quarn::RoverPartProperties;
    using RoverPartVisibility = Quarn::RoverPartVisibility;
    using Parts = std::vector<const Item*>;
    using Properties = std::vector<RoverPartProperties>;
    /// By level key: the price of reaching that level.
    using PriceTable = Engine::OrderedMap<std::string, CompositeResource>;
    using PropertyMultiplier = std::function<float(RoverPartProperties, RoverPartCategories)>;

    static constexpr char PrefixRoverPart[] = "part_";
    static constexpr char PrefixPackage[] = "pp_";
    static constexpr char PrefixLevel[] = "lvl_";

    static RoverPartsManager& Instance();
    static std::string LevelKey(int level) { return PrefixLevel + std::to_string(level); }
    static bool IsCockpit(const Item& part) { return part.PartCategory() == RoverPartCategories::Cockpit; }
    static bool IsPackage(const Item& part) { return part.PartCategory() == RoverPartCategories::Package; }

    void ApplyGameConfig(const Backend::SubGameConfig& config) override;

    // Finding parts, always in the collection's order.

    const ItemMap& AllRoverParts() const { return GameDataItems(); }
    /// Null for an unknown id.
    const Item* GetPartByID(const std::string& id) const { return Find(id); }
    /// `excludeNonAvailable` leaves out cargo and the parts of seasonal events.
    Parts GetAllParts(bool excludeNonAvailable) const;
    /// How many parts there are to collect.
    int GetAllPartsCount() const;
    Parts GetAllPartsByBiome(BiomeType biome) const;
    Parts GetAllPartsByCategories(const std::vector<RoverPartCategories>& categories) const;
    /// "c_terra_wheel_basic" gives "part_terra_wheel_basic".
    std::string PickupCardToPart(const std::string& cardId) const;

    // Levels and cards.

    /// There are none for a legendary part.
    const PriceTable& GetPrices(const std::string& partId) const;
    const CompositeResource& GetLevelPrice(const std::string& partId, int partLevel) const;
    int PartMaxLevel(const std::string& partId) const;
    /// The cards that all levels take together.
    int CardsMaxCount(const std::string& partId) const;
    /// One more than the copies that all levels add; 0 for a package.
    int PartMaxCount(const std::string& partId) const;
    /// The coins paid for each card that a part can no longer use.
    const Engine::OrderedMap<RarityType, GameCurrency::CurrencyItem>& CoinsCompensation() const {
        return _coinsCompensation;
    }
    GameCurrency::CurrencyItem GetCompensationOverParts(RarityType rarity, int count) const;

    // Properties.

    Properties GetProperties(const std::string& partId, bool excludeHidden) const;
    /// In the order of display, without those that are never displayed.
    static Properties GetOrderedProperties(const Properties& properties);
    bool HasProperty(const std::string& partId, RoverPartProperties property) const;
    /// 0 for a property or a level that the part does not have, which is logged unless its extra upgrade gives it.
    float GetPropertyValue(const std::string& partId, RoverPartProperties property, int level) const;
    /// The value that counts in a race: by the player's level and extra upgrade, and the modifiers of the rover.
    float GetCurrentPropertyValue(const std::string& partId, RoverPartProperties property) const;

    // Extra upgrades.

    const Engine::OrderedMap<std::string, DataItem::RoverPartValues>& AllRoverPartsExtra() const { return _extras; }
    /// Null when the part has no extra upgrade.
    const DataItem::RoverPartValues* TryGetExtraProperties(const std::string& partId) const {
        return _extras.Find(partId);
    }
    const DataItem::RoverPartValues& GetPartExtraValues(const std::string& partId) const { return _extras.at(partId); }
    /// By part: the properties that its extra upgrade gives. The list may be empty.
    const Engine::OrderedMap<std::string, Properties>& ExtraPartProperties() const { return _extraProperties; }
    /// Whether the part is in `ExtraPartProperties`.
    bool HasExtraProperty(const std::string& partId) const { return _extraProperties.contains(partId); }
    /// The value, when the part's extra upgrade gives the property.
    std::optional<float> HasExtraProperty(const std::string& partId, RoverPartProperties property) const;
    bool IsExtraPropertyOwned(const std::string& partId) const;

    // Modifiers, by which one part changes the others.

    const Engine::OrderedMap<std::string, DataItem::RoverPartModifiers>& AllRoverPartsModifierValues() const {
        return _modifiers;
    }
    bool HasPropertyMultiplier(const std::string& partId) const { return _modifiers.contains(partId); }
    /// The fraction that the part adds at the player's level to the parts of `category`; 0 when it is not owned.
    float GetCurrentPropertyMultiplierValue(const std::string& partId, RoverPartProperties property,
                                            RoverPartCategories& category) const;
    /// All of those that are not 0, in the order of the properties, and what a level adds to them.
    std::vector<float> GetAllPropertyMultipliersValues(const std::string& partId, double& increment) const;
    /// For the rover that is being driven: while the token lives, current values are multiplied by its answer.
    Engine::Subscription UsePropertyMultiplier(PropertyMultiplier multiplier);

private:
    void ConfigureParts(const Backend::SubGameConfig& config);
    void ConfigureExtras(const Backend::SubGameConfig& config);
    void ConfigurePrices(const Backend::SubGameConfig& config);
    void ConfigureProperties(const Backend::SubGameConfig& config);
    Parts Where(const std::function<bool(const Item&)>& wanted) const;

    Engine::OrderedMap<RarityType, PriceTable> _priceByRarity;
    Engine::OrderedMap<RarityType, GameCurrency::CurrencyItem> _coinsCompensation;
    Engine::OrderedMap<std::string, Properties> _availableProperties;
    Engine::OrderedMap<std::string, Properties> _extraProperties;
    Engine::OrderedMap<std::string, DataItem::RoverPartValues> _extras;
    Engine::OrderedMap<std::string, DataItem::RoverPartModifiers> _modifiers;
    std::weak_ptr<PropertyMultiplier> _multiplier;
};

/// Cards are never spent: each level counts its price off against all that the player has collected.
namespace CardsManager {

/// The cards of an owned part that no level has taken yet.
int GetFreeCardsHas(const std::string& partID);
/// How many are missing to pay `cardPrice`.
int GetNeededCardsCount(const std::string& partID, int cardPrice);

}  // namespace CardsManager
}  // namespace Quarn::Data
