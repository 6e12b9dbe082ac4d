#pragma once

#include "data/catalogue/item_manager.h"

namespace Quarn {

/// A page of advice in the garage. Its id is also the tag of its text.
class ConstructorHintDataItem : public Data::DataItem::GameAssetDataItem {
public:
    explicit ConstructorHintDataItem(const Engine::JsonReader& entry);

    /// The mission that opens the hint; empty when something else does.
    const std::string& MissionApearing() const { return _missionApearing; }
    /// The sprite names of its animation.
    const std::vector<std::string>& Frames() const { return _frames; }
    /// A sprite's name, or empty.
    const std::string& Sticker() const { return _sticker; }

private:
    std::string _missionApearing;
    std::vector<std::string> _frames;
    std::string _sticker;
};

}  // namespace Quarn

namespace Quarn::Data {

/// The catalogue of the garage's hints.
class ConstructorHintsManager : public ItemManager<ConstructorHintDataItem> {
public:
    using Hints = std::vector<const Item*>;

    static constexpr char HINT_ENERGY_CONTROL[] = "hint_energy_control";
    static constexpr char HINT_BOX[] = "hint_box";
    /// `HINT_BOX` opens when the player has more keycards than this.
    static constexpr int HINT_BOX_KEYCARDS = 5;

    static ConstructorHintsManager& Instance();

    void ApplyGameConfig(const Backend::SubGameConfig& config) override;

    Hints AllHints() const { return GameDataItems().Values(); }
    /// By the mission that opens them.
    const Engine::OrderedMap<std::string, Hints>& MissionsHints() const { return _missionsHints; }

private:
    Engine::OrderedMap<std::string, Hints> _missionsHints;
};

}  // namespace Quarn::Data
