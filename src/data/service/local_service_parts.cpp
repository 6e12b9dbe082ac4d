// Cards, parts and their upgrades.

#include "data/catalogue/rover_parts_manager.h"
#include "data/config/sub_game_config.h"
#include "data/id_lists.h"
#include "data/progress/core_data.h"
#include "data/rewards/api_extension.h"
#include "data/service/grant.h"
#include "engine/base/format.h"
#include "engine/runtime.h"

using namespace Engine;
using namespace Quarn::Data;
using namespace Quarn::IdLists;

namespace Quarn::Backend::LocalService {
namespace {

/// Worked out on first use, for the rest of the run.
struct CardMaximums {
    // Adds up the card share of the price over all levels, separately for each rarity. Levels that
    // cost 2, 4 and 10 common cards give a common maximum of 16.
    CardMaximums() {
        for (const auto& [level, price] : CoreData::ServerGameConfig().PartsProgressionPrice) {
            byRarity[RarityType::Common] += CompositeResource::Parse(price.CostCommon).Cards();
            byRarity[RarityType::Rare] += CompositeResource::Parse(price.CostRare).Cards();
            byRarity[RarityType::Epic] += CompositeResource::Parse(price.CostEpic).Cards();
        }
    }

    // The zeros are in place before the constructor body adds to them. These are also the only
    // rarities with a maximum, so GetMaxCardCount throws for a different one.
    OrderedMap<RarityType, int> byRarity{{RarityType::Common, 0}, {RarityType::Rare, 0}, {RarityType::Epic, 0}};
};

const SubPartsConfig& ConfigOf(const std::string& partId) {
    return CoreData::ServerGameConfig().PartsConfig.at(partId);
}

// The reference points into the profile's vector, so it must not be kept across a call that can
// add an entry to that vector.
template <class Entry>
Entry& GetEntry(std::vector<Entry>& entries, const std::string& partId) {
    if (Entry* entry = FindById(entries, partId)) return *entry;
    throw std::out_of_range("找不到匹配项:" + partId);
}

}  // namespace

int GetMaxCardCount(RarityType rarity) {
    if (const int* cards = PerRun<CardMaximums>().byRarity.Find(rarity)) return *cards;
    throw std::out_of_range(Format("找不到匹配项 {0}", rarity));
}

int GetMaxCardCount(const std::string& partId) {
    return GetMaxCardCount(ConfigOf(partId).Rarity);
}

// With a maximum of 16, an owned part with 14 cards takes 2 more, and one with 20 takes none. A
// part that is not owned takes the full maximum, whatever its card entry says; an owned part
// without a card entry makes GetCardInfo throw.
int GetRemainCount(const std::string& partId) {
    return std::max(0, GetMaxCardCount(partId) - (HasPartData(partId) ? GetCardInfo(partId).count : 0));
}

SubclassCardInfo& GetCardInfo(const std::string& partId) {
    return GetEntry(ProfileService().part_cards, partId);
}

SubclassPartInfo& GetPartInfo(const std::string& partId) {
    return GetEntry(ProfileService().rover_parts, partId);
}

SubclassPartInfo* TryGetPartData(const std::string& partId) {
    return FindById(ProfileService().rover_parts, partId);
}

bool HasPartData(const std::string& partId) {
    return TryGetPartData(partId) != nullptr;
}

// Ownership means an entry in rover_parts, not a card count. Order and duplicates of the input
// survive, so an id listed twice is twice as likely in a random draw from the result.
Ids GetLockParts(const Ids& parts) {
    Ids locked = parts;
    std::erase_if(locked, HasPartData);
    return locked;
}

Ids GetUnlockParts(const Ids& parts) {
    Ids unlocked;
    std::ranges::copy_if(parts, std::back_inserter(unlocked), HasPartData);
    return unlocked;
}

// True for an empty list.
bool IsUnlock(const Ids& parts) {
    return std::ranges::all_of(parts, HasPartData);
}

// A new entry starts at zero cards and takes its id from the catalogue item. Adding it can move
// the vector, which ends earlier references into part_cards.
SubclassCardInfo& CreateOrGetPartCards(const std::string& partId) {
    if (SubclassCardInfo* cards = FindById(ProfileService().part_cards, partId)) return *cards;
    const std::string& knownId = RoverPartsManager::Instance().GetGameItemByID(partId).ID();
    return ProfileService().part_cards.emplace_back(SubclassCardInfo{knownId, 0});
}

// The configuration is looked up before anything is added, so an unknown id throws without leaving
// an entry. A part configured without an amount starts with 0 copies.
SubclassPartInfo& CreateOrGetRoverPart(const std::string& partId) {
    if (SubclassPartInfo* part = TryGetPartData(partId)) return *part;
    const SubPartsConfig& config = ConfigOf(partId);
    return ProfileService().rover_parts.emplace_back(
        SubclassPartInfo{partId, config.FirstLevel, config.Amount.value_or(0), false});
}

// A positive count also unlocks the part, while a count of zero only makes sure that the card
// entry exists. No maximum is applied here: StoreCards clips the count before it calls.
void ModifyCardInfo(const SubclassCardInfo& info, bool save) {
    if (info.count > 0) CreateOrGetRoverPart(info.ID);
    CreateOrGetPartCards(info.ID).count += info.count;
    if (save) Save();
}

SubclassCardInfo SetCardInfo(const std::string& partId, int count, bool save) {
    return SetCardInfos({{partId, count}}, save).front();
}

// Replaces the stored counts instead of adding to them, and does not unlock the parts. The result
// holds copies, taken in the order of the input.
std::vector<SubclassCardInfo> SetCardInfos(const CountsById& counts, bool save) {
    const Transaction whole;
    std::vector<SubclassCardInfo> entries;
    for (const auto& [id, count] : counts) entries.push_back(CreateOrGetPartCards(id) = {id, count});
    if (save) Save();
    return entries;
}

UnlockedParts UnlockPart(const std::string& partId, bool save) {
    return UnlockParts({partId}, save);
}

UnlockedParts UnlockParts(const Ids& partIds, bool save) {
    const Transaction whole;
    UnlockedParts unlocked;
    for (const std::string& id : partIds) {
        unlocked.parts.push_back(CreateOrGetRoverPart(id));
        SubclassCardInfo& cards = CreateOrGetPartCards(id);
        // Lifts an empty entry to one card and leaves a larger count alone: 0 becomes 1, 7 stays
        // 7. Repeating the unlock therefore adds nothing.
        cards.count = std::max(cards.count, 1);
        unlocked.cards.push_back(cards);
    }
    if (save) Save();
    return unlocked;
}

// A part that is not owned changes nothing and still gets a normal answer. Only the currency share
// of the price is charged; the card count stays, in line with a maximum that sums the cards of all
// levels.
ProfileRequest ProfileUpgradePart(const std::string& roverPartID) {
    SubclassPartInfo* part = TryGetPartData(roverPartID);
    if (!part) return Answer();
    const int level = part->level + 1;
    const CompositeResource& price = RoverPartsManager::Instance().GetLevelPrice(roverPartID, level);
    const int copies = APIExtension::CalculatePartAmount(CoreData::ServerGameConfig(), roverPartID, level);

    // Price and copies are worked out above, before the first change. The part pointer stays valid
    // through the charges because they add entries only to the wallet, not to rover_parts.
    const Transaction whole;
    for (const auto& [type, amount] : price.CurrencyItems()) Charge({amount, type}, Reason::upgrade_part_cost);
    part->level = level;
    part->count = copies;
    Save();
    return Answer();
}

// Pays by storing a reward with negative currencies: a cost of 100 coins becomes a change of -100.
// A part that is missing or already has its extra is answered without a charge, so a repeated call
// costs nothing.
ProfileRequest ProfileOpenExtraPartProp(const std::string& roverPartID) {
    SubclassPartInfo* part = TryGetPartData(roverPartID);
    if (!part || part->extra) return Answer();
    Reward cost = PaseToRewards(CoreData::ServerGameConfig().ExtraPartsConfig.at(roverPartID).Cost);
    for (SubclassCurrency& currency : cost.currencies) currency.count = -currency.count;

    const Transaction whole;
    // Set before the reward is stored, as that step saves the profile and can also add to
    // rover_parts, which would move this entry.
    part->extra = true;
    AddRewardToProfile(cost, Reason::open_extra_part_prop, true);
    return Answer();
}

ProfileAndRewardResponse ProfileGetSeemedPartReward(const std::string& roverPartID,
                                                    const GameCurrency::CurrencyItem& reward) {
    const Transaction whole;
    // The order of the two tests matters: a part that is not owned is not recorded as seen, so its
    // reward can still be paid once the player has it. A repeated call finds the record and pays
    // nothing.
    if (!HasPartData(roverPartID) || !AddOnce(ProfileService().seemed_parts, roverPartID)) return Answer({});
    return Grant(CurrencyReward({reward}), Reason::seemed_part);
}

}  // namespace Quarn::Backend::LocalService
