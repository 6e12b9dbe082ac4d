#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "core/packing/float_rounding.h"
#include "data/rewards/composite_resource.h"

namespace Quarn::Backend {
struct SubclassCurrency;
struct SubGameConfig;
struct SubMissionsConfig;
}  // namespace Quarn::Backend

namespace Quarn::UI {
class ChestsRewardWindowConfig;
}

/// Conversions between the configuration's texts, the game's types and the records of the stored profile.
namespace Quarn::APIExtension {

/// Throws `std::invalid_argument` for a text that is not a whole number.
int ParseAmount(std::string_view text);
/// The coins, crystals and keycards of a text such as "r_coins 100;r_keycards 1". Other entries are skipped; an amount
/// that is no number throws.
std::vector<GameCurrency::CurrencyItem> StringToCurrencies(std::string_view content);
Backend::SubclassCurrency ToSubclassCurrencies(const GameCurrency::CurrencyItem& item);
std::vector<Backend::SubclassCurrency> ToSubclassCurrenciesList(const std::vector<GameCurrency::CurrencyItem>& items);
std::vector<Backend::SubclassCurrency> StringToSubclassCurrency(std::string_view content);
std::vector<Backend::SubclassCurrency> GetFirstWinReward(const Backend::SubMissionsConfig& mission);
std::vector<Backend::SubclassCurrency> GetThreeStarReward(const Backend::SubMissionsConfig& mission);

/// Neither scales; the second drops the fractions.
Backend::SubclassPosition ToSubclassPosition(glm::ivec2 position);
Backend::SubclassPosition ToSubclassPosition(Engine::Vec2 position);

/// Adds to the reward's entry of that currency, or appends one.
void AddCurrency(Backend::Reward& reward, const Backend::SubclassCurrency& currency);
/// One bundle for each reward.
std::vector<Data::CompositeResource> ToCompositeResources(const std::vector<Backend::Reward>& rewards);
/// Shows rewards that have been given, without a chest.
std::shared_ptr<UI::ChestsRewardWindowConfig> ToRewardWindowConfig(const std::vector<Backend::Reward>& rewards);

/// The copies of a part that a player has at level `lv`.
int CalculatePartAmount(const Backend::SubGameConfig& config, const std::string& partId, int lv);

}  // namespace Quarn::APIExtension
