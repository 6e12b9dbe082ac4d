// The one step by which every reward is stored, and the text form of a reward.

#include <cstdint>
#include <map>
#include <utility>

#include "data/catalogue/game_missions_manager.h"
#include "data/catalogue/part_packs_manager.h"
#include "data/catalogue/rover_parts_manager.h"
#include "data/catalogue/skins_manager.h"
#include "data/id_lists.h"
#include "data/rewards/api_extension.h"
#include "data/service/grant.h"
#include "engine/base/strings.h"

using namespace Engine;
using namespace Quarn::Data;
using namespace Quarn::IdLists;

namespace Quarn::Backend::LocalService {
namespace {

namespace Tokens = CompositeResourceTokens;

constexpr char kPieceSeparator = '-';

/// Throws for an id that the live progress could not mirror.
void ResolveIds(const Reward& reward) {
    for (const auto& currency : reward.currencies) GameCurrency::CurrencyTypesExtension::ToCurrencyTypes(currency.ID);
    for (const auto& cards : reward.part_cards) RoverPartsManager::Instance().GetGameItemByID(cards.ID);
    for (const std::string& id : reward.pilot_skins) SkinsManager::Instance().GetGameItemByID(id);
    for (const std::string& id : reward.missions) GameMissionsManager::Instance().GetGameItemByID(id);
    for (const std::string& id : reward.part_packs) PartPacksManager::Instance().GetGameItemByID(id);
}

/// Stores the cards that each part still takes, and adds coins for the others to the reward.
void StoreCards(Reward& reward) {
    const RoverPartsManager& parts = RoverPartsManager::Instance();
    reward.part_cards_over.clear();
    for (SubclassCardInfo& cards : reward.part_cards) {
        const int refused = std::max(0, cards.count - GetRemainCount(cards.ID));
        cards.count -= refused;
        ModifyCardInfo(cards, false);
        reward.part_cards_over.push_back({cards.ID, refused});
        if (refused == 0) continue;
        const auto coins = parts.GetCompensationOverParts(parts.GetGameItemByID(cards.ID).Rarity(), refused);
        APIExtension::AddCurrency(reward, APIExtension::ToSubclassCurrencies(coins));
    }
}

/// "coins 10".
std::pair<std::string, int> ReadNameAndAmount(const std::string& piece) {
    const std::vector<std::string> tokens = Split(piece, Tokens::SplitTokens);
    if (tokens.size() < 2) throw std::invalid_argument("The reward \"" + piece + "\" has no amount");
    return {tokens[0], APIExtension::ParseAmount(tokens[1])};
}

/// The pieces of one id are added up wherever the reward is stored or shown, so every sum along the way must be an
/// int too. The currencies add up by name in any letter case, as the bundle reads them.
void RequireSumsFit(const Reward& reward) {
    std::map<std::string, std::int64_t> sums;
    const auto add = [&](const std::string& key, int amount) {
        std::int64_t& sum = sums[key];
        sum += amount;
        if (!std::in_range<int>(sum)) {
            throw std::invalid_argument("The amounts of " + key + " in a reward add up beyond a whole number");
        }
    };
    for (const SubclassCurrency& currency : reward.currencies) add("r_" + ToLower(currency.ID), currency.count);
    for (const SubclassCardInfo& cards : reward.part_cards) add(cards.ID, cards.count);
}

}  // namespace

void AddRewardToProfile(Reward& reward, Reason reason, bool save) {
    ResolveIds(reward);
    const Transaction whole;
    reward.part_cards = Merged(reward.part_cards);
    reward.currencies = Merged(reward.currencies);

    StoreCards(reward);
    for (const std::string& id : reward.pilot_skins) AddSkinToProfile(id, false);
    for (const std::string& id : reward.missions) CreateOrGetMissionProgress(id);
    for (const std::string& id : reward.part_packs) {
        if (!HasAvailablePartPack(id)) ProfileService().available_part_packs.push_back({id, 0});
    }
    for (const SubclassCurrency& currency : reward.currencies) ModifyCurrency(currency, reason, false);
    if (save) Save();
}

Reward PaseToRewards(std::string_view text) {
    Reward reward;
    for (const std::string& piece : SplitNonEmpty(text, kPieceSeparator)) {
        // The id is all that follows the marker, as ids such as "l2_m1" hold the marker's letters again.
        const auto after = [&](std::string_view marker) { return piece.substr(marker.size()); };
        if (piece.starts_with(Tokens::Resources)) {
            const auto [name, amount] = ReadNameAndAmount(after(Tokens::Resources));
            reward.currencies.emplace_back(name, amount);
        } else if (piece.starts_with(Tokens::PartCards)) {
            const auto [name, amount] = ReadNameAndAmount(after(Tokens::PartCards));
            reward.part_cards.push_back({RoverPartsManager::PrefixRoverPart + name, amount});
        } else if (piece.starts_with(Tokens::Mission)) {
            reward.missions.push_back(after(Tokens::Mission));
        } else if (piece.starts_with(Tokens::PilotSkin)) {
            reward.pilot_skins.push_back(after(Tokens::PilotSkin));
        } else if (piece.starts_with(Tokens::PartPack)) {
            reward.part_packs.push_back(after(Tokens::PartPack));
        } else if (piece.starts_with(Tokens::Cards)) {
            const std::int64_t cards = std::int64_t{reward.cards} + ReadNameAndAmount(piece).second;
            if (!std::in_range<int>(cards))
                throw std::invalid_argument("The cards of a reward add up beyond a whole number");
            reward.cards = static_cast<int>(cards);
        }
    }
    RequireSumsFit(reward);
    return reward;
}

ProfileAndRewardResponse Grant(Reward reward, Reason reason) {
    AddRewardToProfile(reward, reason, true);
    return Answer({std::move(reward)});
}

Reward CurrencyReward(const Amounts& amounts) {
    Reward reward;
    reward.currencies = APIExtension::ToSubclassCurrenciesList(amounts);
    return reward;
}

}  // namespace Quarn::Backend::LocalService
