#pragma once

#include "data/catalogue/catalogue_kinds.h"
#include "data/catalogue/game_data_item.h"
#include "data/currency/currency_item.h"
#include "engine/base/ordered_map.h"

namespace Quarn::Data {
class RoverPartsManager;
}

namespace Quarn::Data::DataItem {

/// A rover part or a package. For the values that count in a race, ask `RoverPartsManager::GetCurrentPropertyValue`.
class RoverPartDataItem : public GameAssetDataItem {
public:
    /// Keyed by `RoverPartsManager::LevelKey`.
    using LevelTable = Engine::OrderedMap<std::string, int>;

    explicit RoverPartDataItem(const Engine::JsonReader& entry);

    /// The content key of the document with the part's garage, race and ghost templates.
    const std::string& Templates() const { return _templates; }
    /// A sprite's name.
    const std::string& IconModelElement() const { return _iconModelElement; }

    RoverPartCategories PartCategory() const { return _category; }
    BiomeType Biome() const { return _biome; }
    RarityType Rarity() const { return _rarity; }
    RoverPartVisibility Visibility() const { return _visibility; }
    GUI_ROVER_CONTROLLERS NeededGuiController() const { return _neededGuiController; }
    ModelElementToolbarComponents NeededMEToolbarComponent() const { return _neededMEToolbarComponent; }

    int Mass() const { return _mass; }
    int Timer() const { return _timer; }
    int Friction() const { return _friction; }
    float Consumption() const { return _consumption; }
    /// The copies that come with a new part.
    int FirstAmount() const { return _firstAmount; }
    /// The copies gained on reaching a level. The other tables hold the value at a level.
    const LevelTable& Amount() const { return _amount; }
    const LevelTable& Health() const { return _health; }
    const LevelTable& Power() const { return _power; }
    const LevelTable& Maxspeed() const { return _maxSpeed; }
    const LevelTable& Capacity() const { return _capacity; }

private:
    friend RoverPartsManager;

    std::string _templates;
    std::string _iconModelElement;
    RoverPartCategories _category{};
    BiomeType _biome{};
    RarityType _rarity{};
    RoverPartVisibility _visibility{};
    GUI_ROVER_CONTROLLERS _neededGuiController{};
    ModelElementToolbarComponents _neededMEToolbarComponent{};
    int _mass = 0;
    int _timer = 0;
    int _friction = 0;
    float _consumption = 0;
    int _firstAmount = 0;
    LevelTable _amount;
    LevelTable _health;
    LevelTable _power;
    LevelTable _maxSpeed;
    LevelTable _capacity;
};

/// One number for each property that an extra upgrade or a modifier can change.
template <class Number>
struct PropertyValues {
    Number Mass{};
    Number Health{};
    Number Power{};
    Number Consumption{};
    Number MaxSpeed{};
    Number Friction{};
    Number Capacity{};
    Number Amount{};

    /// 0 for the other properties.
    Number GetValue(RoverPartProperties property) const {
        switch (property) {
            case RoverPartProperties::Mass: return Mass;
            case RoverPartProperties::Health: return Health;
            case RoverPartProperties::Power: return Power;
            case RoverPartProperties::Consumption: return Consumption;
            case RoverPartProperties::MaxSpeed: return MaxSpeed;
            case RoverPartProperties::Friction: return Friction;
            case RoverPartProperties::Capacity: return Capacity;
            case RoverPartProperties::Amount: return Amount;
            default: return {};
        }
    }
};

/// A part's extra upgrade, which can be bought at the highest level.
struct RoverPartValues : PropertyValues<int> {
    GameCurrency::CurrencyItem Price;
};

/// What a part adds to the other parts of its rover, in fractions: 0.1 is ten percent more.
struct RoverPartModifiers : PropertyValues<float> {
    /// Which parts it modifies; `None` for all.
    RoverPartCategories Category{};
    double IncrementPerLevel = 0;
};

}  // namespace Quarn::Data::DataItem
