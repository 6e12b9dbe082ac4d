#pragma once

#include <vector>

#include "data/currency/currency_item.h"
#include "engine/base/enum_names.h"
#include "ui/fx/ui_fx_sequence_config.h"

namespace Engine {
class UiRect;
}

namespace Quarn::UI {
class CurrencySlot;
class RewardContainer;
}  // namespace Quarn::UI

namespace Quarn::UI::Fx {

NAMED_ENUM(UIFxConfigPrefabType, RaceStatKeycard, RaceStatCoins, CurrencyReward, AgendaMedals);

struct UIFxConfigPrefab {
    UIFxConfigPrefabType Type;
    UIFxSequenceConfig Config;
};

/// The ready-made kinds of flying icons. A builder copies one and fills in from where to where it flies, and what each
/// particle does when it arrives. It throws `std::invalid_argument` when its kind is missing.
class UIFxConfigStorage {
public:
    /// From content/ui_effects.json.
    static const UIFxConfigStorage& Shipped();

    /// The first entry of that kind.
    std::optional<UIFxSequenceConfig> TryGetConfig(UIFxConfigPrefabType type) const;

    UIFxSequenceConfig GetCoinsConfig(Engine::Vec2 size, Engine::Vec3 spawn, int amount,
                                      const CurrencySlot& currencySlot, const std::vector<Action>& actions) const;
    // One particle for each unit of a reward row.
    UIFxSequenceConfig GetRaceStatsCoinsConfig(const RewardContainer& rewardContainer, const CurrencySlot& currencySlot,
                                               const std::vector<Action>& actions) const;
    UIFxSequenceConfig GetRaceStatsKeycardConfig(const RewardContainer& rewardContainer,
                                                 const CurrencySlot& currencySlot,
                                                 const std::vector<Action>& actions) const;
    /// By the row's currency; empty for all but coins and keycards.
    UIFxSequenceConfig GetRaceStatsRewardConfig(const RewardContainer& rewardContainer,
                                                const CurrencySlot& currencySlot,
                                                const std::vector<Action>& actions) const;
    /// To the top panel's counter, which climbs by the amount as the icons land. The caller credits the real balance.
    UIFxSequenceConfig GetCurrencyRewardConfig(const GameCurrency::CurrencyItem& currencyItem,
                                               Engine::Vec3 spawnPosition,
                                               const std::vector<Action>& actions = {}) const;
    UIFxSequenceConfig GetMedalsConfig(int count, const Engine::UiRect& source, const Engine::UiRect& destination,
                                       const Action& callback) const;

    std::vector<UIFxConfigPrefab> Configs;
    /// From an amount of currency to a number of particles.
    Engine::Curve EmitCountConverterCurve;

private:
    UIFxSequenceConfig Begin(UIFxConfigPrefabType type, Engine::Vec3 spawn, int amount,
                             const std::vector<Action>& actions) const;
    UIFxSequenceConfig ToSlot(UIFxConfigPrefabType type, Engine::Vec2 size, Engine::Vec3 spawn, int amount,
                              const CurrencySlot& slot, const std::vector<Action>& actions) const;
};

}  // namespace Quarn::UI::Fx
