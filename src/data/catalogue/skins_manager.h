#pragma once

#include "data/catalogue/catalogue_kinds.h"
#include "data/catalogue/item_manager.h"
#include "engine/base/math.h"

namespace Quarn::Data::DataItem {

/// The sprite that a skin puts on one limb.
struct RoverPilotSkinPartDataItem {
    std::string Model;
    SkinPartElement SkinPart = SkinPartElement::None;
};

/// A sprite that a skin adds to a limb.
struct RoverPilotSkinPartDetailDataItem : RoverPilotSkinPartDataItem {
    Engine::Vec2 Offset{0, 0};
};

/// A third of an outfit: its helm, its chest or its pants.
class RoverPilotSkinDataItem : public GameAssetDataItem {
public:
    explicit RoverPilotSkinDataItem(const Engine::JsonReader& entry);

    SkinPartClothes SkinClothes() const { return _skinClothes; }
    /// The name of the sprite that shows the skin on a card.
    const std::string& Icon() const { return _icon; }
    const std::vector<RoverPilotSkinPartDataItem>& GetSkinPartDataItem() const { return _parts; }
    const std::vector<RoverPilotSkinPartDetailDataItem>& GetSkinPartDetailItem() const { return _details; }

private:
    SkinPartClothes _skinClothes;
    std::string _icon;
    std::vector<RoverPilotSkinPartDataItem> _parts;
    std::vector<RoverPilotSkinPartDetailDataItem> _details;
};

}  // namespace Quarn::Data::DataItem

namespace Quarn::Data {

/// The catalogue of pilot skins.
class SkinsManager : public ItemManager<DataItem::RoverPilotSkinDataItem> {
public:
    static SkinsManager& Instance();

    /// "ps_pilot_skin_miner_helm" gives "pilot_skin_miner_helm". Throws for an unknown skin.
    std::string PickupConfSkinToSkin(const std::string& configId) const;
};

}  // namespace Quarn::Data
