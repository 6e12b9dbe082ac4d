#pragma once

#include <string>
#include <variant>
#include <vector>

#include "data/currency/currency_item.h"
#include "data/rewards/chest_type.h"

namespace Quarn::Data::DataItem {
class RoverPilotSkinDataItem;
}

/// The items of a reward as the windows show them: what was added, and what the player had before, to count up from.
namespace Quarn::UI {

struct CurrencyUIAdapter {
    GameCurrency::CurrencyItem CurrencyData;
    int ValueBeforeAdding = 0;
};

struct PartCardUIAdapter {
    /// The part's id.
    std::string ID;
    /// The cards that reach the part's bar: for a part that they unlocked, less those that paid for the part itself.
    int AddedValue = 0;
    /// The cards that the part could no longer use.
    int ExtraValue = 0;
    /// The part's free cards.
    int ValueBeforeAdding = 0;
    /// Whether these are the part's first cards.
    bool IsNew = false;
    /// The coin balance before (`LowerPrice`) and after (`Price`) the extra cards were paid for.
    GameCurrency::CurrencyItem ExtraCoins;

    void SetExtraCoins(int from, int to);
};

class SkinUIAdapter {
public:
    /// Throws for an id that the catalogue lacks.
    explicit SkinUIAdapter(const std::string& id);

    const Data::DataItem::RoverPilotSkinDataItem& DataItem() const { return *_dataItem; }

private:
    const Data::DataItem::RoverPilotSkinDataItem* _dataItem;
};

struct LocationUIAdapter {
    std::string ID;
};

struct StarPassUIAdapter {
    bool Activated = false;
};

using RewardItem = std::variant<CurrencyUIAdapter, SkinUIAdapter, LocationUIAdapter, PartCardUIAdapter>;

/// The rewards that are presented together.
struct BaseRewardUIAdapter {
    std::vector<CurrencyUIAdapter> CurrencyRewards;
    std::vector<PartCardUIAdapter> PartRewards;
    std::vector<SkinUIAdapter> SkinsInfo;
    std::vector<LocationUIAdapter> LocationInfo;
    StarPassUIAdapter StarPass;
};

/// The rewards of one chest.
struct ChestRewardUIAdapter : BaseRewardUIAdapter {
    static constexpr char SmallCrateID[] = "chest_small";
    static constexpr char MediumCrateID[] = "chest_middle";
    static constexpr char BigCrateID[] = "chest_large";
    static constexpr char LocationCardPackChestID[] = "chest_parts";
    static constexpr char LocationCardPackChestID_1[] = "chest_parts_1";
    static constexpr char LocationCardPackChestID_2[] = "chest_parts_2";
    static constexpr char NoChest[] = "asis";
    static constexpr char NewBasicPartPackID[] = "part_pack_basic";
    static constexpr char NewFreeBasicPartPackID[] = "part_pack_free";
    static constexpr char NewLocationSandPartPackID[] = "part_pack_sand";
    static constexpr char NewLocationIcePartPackID[] = "part_pack_ice";
    static constexpr char NewLocationCavePartPackID[] = "part_pack_cave";
    static constexpr char NewStarterPartPackID[] = "part_pack_starter";
    static constexpr char SporterPartPackID[] = "part_pack_speed";

    /// The chest of a chest's or a pack's id. Any other id is logged as an error, and gets the medium one.
    static Quarn::ChestType GetTypeFromID(const std::string& id);

    /// Currencies, skins, locations, then cards. Squashed, each currency and each part comes once, and no part is new.
    std::vector<RewardItem> GetAllRewards(bool isSquashed) const;
    /// For logs.
    std::string ToString() const;

    Quarn::ChestType ChestType{};
};

}  // namespace Quarn::UI
