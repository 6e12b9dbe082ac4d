/*
 * Prepares the contents of a chest for the reward windows: it maps an id to a chest type and
 * flattens the separate reward lists into one sequence of variants. On request, entries for the
 * same currency or part are first merged, with their amounts summed and the lowest earlier value
 * kept as the start to count up from. Merging builds new lists, so the chest keeps its own entries
 * and can be flattened either way again. The star pass has no place in the variant and is left out
 * of the sequence.
 */
#include "data/reward_windows/reward_adapters.h"

#include "data/catalogue/skins_manager.h"
#include "engine/base/format.h"
#include "engine/base/log.h"

using namespace Engine;

namespace Quarn::UI {
namespace {

using Chest = ChestRewardUIAdapter;

// A new chest or pack id needs a row here, or GetTypeFromID logs an error and gives Medium. Ids
// must match in full, letter case included.
constexpr std::pair<std::string_view, ChestType> kChestsById[] = {
    {Chest::SmallCrateID, ChestType::Small},
    {Chest::NewBasicPartPackID, ChestType::Small},
    {Chest::NewFreeBasicPartPackID, ChestType::Small},
    {Chest::MediumCrateID, ChestType::Medium},
    {Chest::BigCrateID, ChestType::Big},
    {Chest::NewLocationIcePartPackID, ChestType::Big},
    {Chest::NewLocationSandPartPackID, ChestType::Big},
    {Chest::NewLocationCavePartPackID, ChestType::Big},
    {Chest::LocationCardPackChestID, ChestType::LocationCardPack},
    {Chest::LocationCardPackChestID_1, ChestType::LocationCardPack},
    {Chest::LocationCardPackChestID_2, ChestType::LocationCardPack},
    {Chest::NoChest, ChestType::AsIs},
    {Chest::NewStarterPartPackID, ChestType::AsIs},
    {Chest::SporterPartPackID, ChestType::AsIs},
};

std::vector<CurrencyUIAdapter> Squashed(const std::vector<CurrencyUIAdapter>& items) {
    OrderedMap<CurrencyTypes, CurrencyUIAdapter> groups;
    for (const CurrencyUIAdapter& item : items) {
        if (CurrencyUIAdapter* group = groups.Find(item.CurrencyData.CurrencyType())) {
            group->CurrencyData = group->CurrencyData + item.CurrencyData;
            // Of rewards given one after another, the lowest earlier balance is the one before
            // them all: 50 added at 100 and 30 added at 150 become 80 from 100.
            group->ValueBeforeAdding = std::min(group->ValueBeforeAdding, item.ValueBeforeAdding);
        } else {
            groups.Add(item.CurrencyData.CurrencyType(), item);
        }
    }
    return groups.Values();
}

std::vector<PartCardUIAdapter> Squashed(const std::vector<PartCardUIAdapter>& items) {
    OrderedMap<std::string, PartCardUIAdapter> groups;
    for (const PartCardUIAdapter& item : items) {
        // Read before the index operator, which creates the entry with a ValueBeforeAdding of 0.
        // Without this flag that 0 would win: cards added at 4 and then at 7 would count up from 0
        // and not from 4.
        const bool isFirst = !groups.contains(item.ID);
        PartCardUIAdapter& group = groups[item.ID];
        group.ID = item.ID;
        group.AddedValue += item.AddedValue;
        group.ExtraValue += item.ExtraValue;
        if (isFirst || item.ValueBeforeAdding < group.ValueBeforeAdding)
            group.ValueBeforeAdding = item.ValueBeforeAdding;
    }
    return groups.Values();
}

}  // namespace

void PartCardUIAdapter::SetExtraCoins(int from, int to) {
    ExtraCoins.SetLowerPrice(from);
    ExtraCoins.SetPrice(to);
}

// Only the address of the catalogue's item is kept, so the item must outlive the adapter.
SkinUIAdapter::SkinUIAdapter(const std::string& id) : _dataItem(&Data::SkinsManager::Instance().GetGameItemByID(id)) {}

ChestType ChestRewardUIAdapter::GetTypeFromID(const std::string& id) {
    for (const auto& [chestId, type] : kChestsById) {
        if (chestId == id) return type;
    }
    Log::Error("Unhandled chest id as " + id + ". Using Medium Chest as Fallback");
    return Quarn::ChestType::Medium;
}

std::vector<RewardItem> ChestRewardUIAdapter::GetAllRewards(bool isSquashed) const {
    std::vector<RewardItem> all;
    const auto append = [&](const auto& items) {
        for (const auto& item : items) all.emplace_back(item);
    };
    append(isSquashed ? Squashed(CurrencyRewards) : CurrencyRewards);
    append(SkinsInfo);
    append(LocationInfo);
    append(isSquashed ? Squashed(PartRewards) : PartRewards);
    return all;
}

std::string ChestRewardUIAdapter::ToString() const {
    std::string text = "Parts: \n";
    for (const PartCardUIAdapter& part : PartRewards) {
        text += Format("{0} add:{1} before:{2} ext:{3}\n", part.ID, part.AddedValue, part.ValueBeforeAdding,
                       part.ExtraValue);
    }
    text += "Currencies: \n";
    for (const auto& [amount, before] : CurrencyRewards) {
        text += Format("{0} add:{1} before:{2}\n", amount.CurrencyType(), amount.Price(), before);
    }
    text += "Skins: \n";
    // Each skin gives the same fixed line, so the text shows how many there are but not which.
    for (std::size_t skin = 0; skin < SkinsInfo.size(); ++skin) text += "Quarn.UI.SkinUIAdapter\n";
    return text;
}

}  // namespace Quarn::UI
