/*
 * Translates rewards between configuration texts, currency items, profile records and window data.
 * Mission reward texts pass through `StringToCurrencies` and then become records one by one, in
 * the order of the text. Stored rewards go the other way: each is parsed into a bundle, and the
 * bundles fill a window config, which reads the player's live balances while it is being built.
 */
#include "data/rewards/api_extension.h"

#include "data/config/sub_game_config.h"
#include "data/id_lists.h"
#include "data/profile/reward.h"
#include "data/reward_windows/reward_window_config.h"
#include "engine/base/strings.h"

using namespace Engine;
using namespace Quarn::Backend;
using Quarn::Data::CompositeResource;
using Quarn::GameCurrency::CurrencyItem;

namespace Quarn::APIExtension {
namespace {

namespace Tokens = Data::CompositeResourceTokens;

// Keys are compared whole and with their case, so "R_COINS" is skipped here, although
// `CompositeResource::Parse` accepts it.
constexpr std::pair<std::string_view, CurrencyTypes> kCurrencyKeys[] = {{"r_coins", CurrencyTypes::COINS},
                                                                        {"r_crystals", CurrencyTypes::CRYSTALS},
                                                                        {"r_keycards", CurrencyTypes::KEYCARDS}};

}  // namespace

int ParseAmount(std::string_view text) {
    if (const std::optional<int> number = ParseInt(text)) return *number;
    throw std::invalid_argument("\"" + std::string(text) + "\" is not a whole number");
}

std::vector<CurrencyItem> StringToCurrencies(std::string_view content) {
    std::vector<CurrencyItem> items;
    for (const std::string& entry : Split(content, Tokens::SplitResources)) {
        const std::vector<std::string> tokens = Split(entry, Tokens::SplitTokens);
        for (const auto& [key, type] : kCurrencyKeys) {
            // A key without an amount is skipped before `tokens[1]` is read, and tokens after the
            // second are ignored. A currency named twice gives two items, which are not added up.
            if (tokens.size() >= 2 && tokens[0] == key) items.emplace_back(ParseAmount(tokens[1]), type);
        }
    }
    return items;
}

SubclassCurrency ToSubclassCurrencies(const CurrencyItem& item) {
    return {item.CurrencyType(), item.Price()};
}

std::vector<SubclassCurrency> ToSubclassCurrenciesList(const std::vector<CurrencyItem>& items) {
    std::vector<SubclassCurrency> records;
    records.reserve(items.size());
    for (const CurrencyItem& item : items) records.push_back(ToSubclassCurrencies(item));
    return records;
}

std::vector<SubclassCurrency> StringToSubclassCurrency(std::string_view content) {
    return ToSubclassCurrenciesList(StringToCurrencies(content));
}

std::vector<SubclassCurrency> GetFirstWinReward(const SubMissionsConfig& mission) {
    return StringToSubclassCurrency(mission.FirstWinReward);
}

std::vector<SubclassCurrency> GetThreeStarReward(const SubMissionsConfig& mission) {
    return StringToSubclassCurrency(mission.ThreeStarsReward);
}

SubclassPosition ToSubclassPosition(glm::ivec2 position) {
    return {position.x, position.y};
}

SubclassPosition ToSubclassPosition(Vec2 position) {
    // The cast cuts towards zero: 2.9 becomes 2 and -2.9 becomes -2.
    return {static_cast<int>(position.x), static_cast<int>(position.y)};
}

void AddCurrency(Reward& reward, const SubclassCurrency& currency) {
    IdLists::AddCount(reward.currencies, currency);
}

std::vector<CompositeResource> ToCompositeResources(const std::vector<Reward>& rewards) {
    std::vector<CompositeResource> bundles;
    bundles.reserve(rewards.size());
    for (const Reward& reward : rewards) bundles.push_back(CompositeResource::Parse(reward));
    return bundles;
}

std::shared_ptr<UI::ChestsRewardWindowConfig> ToRewardWindowConfig(const std::vector<Reward>& rewards) {
    auto config = std::make_shared<UI::ChestsRewardWindowConfig>();
    config->SetChestsData(ToCompositeResources(rewards), ChestType::AsIs, false);
    return config;
}

int CalculatePartAmount(const SubGameConfig& config, const std::string& partId, int lv) {
    // A part without a base amount starts from 0. It still needs an entry in both maps, as each is
    // read with `at`.
    int amount = config.PartsConfig.at(partId).Amount.value_or(0);
    for (const auto& [levelKey, gained] : config.PartsProgressionAmount.at(partId)) {
        // Each level that has been reached adds its own gain, so the gains pile up and their order
        // does not matter. With a base of 1, 2 more at "lvl_3" and 4 more at "lvl_5", level 4
        // gives 3 and level 5 gives 7. A key with anything but a number after the marker makes
        // `ParseAmount` throw.
        if (lv >= ParseAmount(ReplaceAll(levelKey, Tokens::LV, ""))) amount += gained;
    }
    return amount;
}

}  // namespace Quarn::APIExtension
