#pragma once

#include "core/time/date_time.h"
#include "data/catalogue/item_manager.h"
#include "data/rewards/composite_resource.h"

namespace Quarn::Backend {
struct SubPartPacksConfig;
}

namespace Quarn::Data::DataItem {

/// A pack of part cards. Its odds and its price in the shop are the `partPack` row of the same name.
class PartPackDataItem : public GameDataItem {
public:
    static constexpr char PREFIX[] = "part_pack_";

    PartPackDataItem(const std::string& id, const Backend::SubPartPacksConfig& config, bool uniqueOnly);

    const CompositeResource& FirstPrice() const { return _firstPrice; }
    const CompositeResource& OtherPrice() const { return _otherPrice; }
    /// 0 for a pack that is always available.
    int AvaliableTime() const { return _avaliableTime; }
    const std::string& IAPBundle() const { return _iapBundle; }
    const std::vector<std::string>& ContainsParts() const { return _containsParts; }
    /// The pack is offered only while it holds a part that the player lacks.
    bool UniqueOnly() const { return _uniqueOnly; }

private:
    CompositeResource _firstPrice;
    CompositeResource _otherPrice;
    int _avaliableTime;
    std::string _iapBundle;
    std::vector<std::string> _containsParts;
    bool _uniqueOnly;
};

}  // namespace Quarn::Data::DataItem

namespace Quarn::Data {

/// The catalogue of part packs, which come wholly from the game configuration.
class PartPacksManager : public ItemManager<DataItem::PartPackDataItem> {
public:
    static constexpr int PRICE_ONE_CHEST = 5;
    static constexpr char SPEED_PACK[] = "part_pack_speed";

    static PartPacksManager& Instance();

    void ApplyGameConfig(const Backend::SubGameConfig& config) override;

    const ItemMap& AllPartPacks() const { return GameDataItems(); }
    /// "pp_part_pack_free" gives "part_pack_free". Throws for an unknown pack.
    std::string PickupConfPartPackToPartPack(const std::string& configId) const;
    /// Both are false for an unknown id.
    bool IsAlwaysAvailable(const std::string& id) const;
    bool IsAvailable(const std::string& id) const;
    /// The player's packs that are available, with their end times.
    Engine::OrderedMap<std::string, DateTime> GetAvailableOffers() const;
};

}  // namespace Quarn::Data
