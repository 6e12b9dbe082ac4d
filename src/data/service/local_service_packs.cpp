// Part packs, and the draw of their cards.

#include "data/catalogue/game_locations_manager.h"
#include "data/catalogue/rover_parts_manager.h"
#include "data/config/game_config.h"
#include "data/config/sub_game_config.h"
#include "data/id_lists.h"
#include "data/progress/core_data.h"
#include "data/service/grant.h"
#include "data/tables/all_table_extension.h"
#include "data/tables/table_helper.h"
#include "engine/base/format.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"

using namespace Engine;
using namespace Quarn::Data;
using namespace Quarn::IdLists;

namespace Quarn::Backend::LocalService {
namespace {

/// What a box draws from: parts that are new to the player or not, of the pack's own list or of the planets reached.
NAMED_ENUM(PackRandomPartType, NewInOther, OldInOther, NewInContain, OldInContain);

// Gathers the distinct biomes of the missions in the player's progress, skipping a mission without
// a location, and returns the parts of those biomes. Ids that start with PrefixPackage are left
// out even when their biome is reached. Owned and unowned parts come back together, since
// CreateCardReward splits them later.
Ids GetOtherPartCards() {
    std::vector<BiomeType> reached;
    for (const SubclassMissionProgress& mission : ProfileService().company_missions) {
        const auto* location = GameLocationsManager::Instance().GetLocationByMissionID(mission.ID);
        if (location) AddOnce(reached, location->Biome());
    }
    Ids parts;
    for (const auto& [id, part] : CoreData::ServerGameConfig().PartsConfig) {
        if (!id.starts_with(RoverPartsManager::PrefixPackage) && Holds(reached, part.Biome)) parts.push_back(id);
    }
    return parts;
}

// The chance is this weight's share of the two: 30 against 10 wins when the roll is below 0.75. A
// weight of zero or less loses even if both are zero, while a positive weight without a positive
// rival wins whatever the roll.
bool WinsAgainst(float weight, float otherWeight) {
    if (weight <= 0) return false;
    const float roll = Random().Value();
    return otherWeight <= 0 || roll < weight / (weight + otherWeight);
}

PackRandomPartType DrawPool(const Tables::TablePartPack& pack) {
    using enum PackRandomPartType;
    const bool isNew = WinsAgainst(pack.Weightclosedparts, pack.Weightopenedparts);
    const bool isInPack = WinsAgainst(pack.Weightcontainsparts, pack.Weightotherparts);
    // Until the pack is in the history, the two draws above are set aside for a new part, taken
    // from the pack's own list whenever that list has a positive weight.
    if (!Holds(ProfileService().opened_pack_history, pack.Name)) {
        return pack.Weightcontainsparts > 0 ? NewInContain : NewInOther;
    }
    if (isInPack) return isNew ? NewInContain : OldInContain;
    return isNew ? NewInOther : OldInOther;
}

/// The pool itself, and then those that stand in for it while they are empty.
std::vector<PackRandomPartType> PoolsToTry(PackRandomPartType pool) {
    using enum PackRandomPartType;
    // A new pool tries the other new pool before it settles for owned parts, while an owned pool
    // never turns into a new one.
    switch (pool) {
        case NewInOther: return {NewInOther, NewInContain, OldInOther};
        case NewInContain: return {NewInContain, NewInOther, OldInContain, OldInOther};
        case OldInContain: return {OldInContain, OldInOther};
        default: return {OldInOther};
    }
}

std::string Listed(const Ids& parts) {
    return parts.empty() ? "[]" : "[\"" + Join(parts, "\",\"") + "\"]";
}

SubclassCardInfo CreateCardReward(const Tables::TablePartPack& pack) {
    using enum PackRandomPartType;
    const Ids others = GetOtherPartCards();
    const PackRandomPartType drawn = DrawPool(pack);
    for (const PackRandomPartType pool : PoolsToTry(drawn)) {
        const bool isNew = pool == NewInOther || pool == NewInContain;
        const Ids& list = pool == NewInContain || pool == OldInContain ? pack.Parts : others;
        // Ownership is read from the profile at this moment, so a part unlocked by an earlier pack
        // of the same call already counts as old.
        const Ids parts = isNew ? GetLockParts(list) : GetUnlockParts(list);
        if (parts.empty()) continue;

        const std::string& id = parts[Random().Index(parts.size())];
        const RarityType rarity = CoreData::ServerGameConfig().PartsConfig.at(id).Rarity;
        // One card is enough for ModifyCardInfo to unlock a new part; an owned part gets a random
        // number of cards set by its rarity.
        return {id, isNew ? 1 : GameConfig::GetCardProb(rarity).RandomCount()};
    }
    throw std::out_of_range(Format("开箱失败！随机部件失败 {0} contain卡池:\n {1} other卡池:\n{2} ", EnumName(drawn),
                                   Listed(pack.Parts), Listed(others)));
}

}  // namespace

ProfileAndRewardResponse ProfileGetPartPacksReward(const Ids& partPackIds, bool free) {
    const Transaction whole;
    std::vector<Reward> rewards;
    for (const std::string& id : partPackIds) {
        const Tables::TablePartPack& pack = Tables::TableHelper::AllTables().FindTablePartPackByName(id);
        Reward& reward = rewards.emplace_back();
        // Drawn before the charge, so when no pool has a part the exception leaves before this
        // pack is paid for.
        reward.part_cards = {CreateCardReward(pack)};
        if (!free) Charge({pack.Cost, CurrencyTypes::KEYCARDS}, Reason::open_chest_cost);
        // Changes the vector's element in place, so the answer shows the cards after clipping at
        // the part's maximum, with the coins paid for the rest.
        AddRewardToProfile(reward, Reason::open_chest_reward, false);
        // Has to follow the draw, which looks for this entry: with one id twice in the list, only
        // the first can count as a first opening.
        AddOnce(ProfileService().opened_pack_history, id);
    }
    Save();
    return Answer(std::move(rewards));
}

bool HasAvailablePartPack(const std::string& packId) {
    return FindById(ProfileService().available_part_packs, packId) != nullptr;
}

}  // namespace Quarn::Backend::LocalService
