/*
 * Reads the effect templates from a JSON document and turns copies of them into effects ready to
 * play. The builders go through `Begin`, which copies the template and sets its positions,
 * particle count and arrival actions; `ToSlot` or the builder itself then adds sizes and the
 * destination. Builders leave the stored templates as they are, so one template can serve many
 * effects at a time.
 */
#include "ui/fx/ui_fx_config_storage.h"

#include <algorithm>
#include <stdexcept>

#include "data/currency/currency_manager.h"
#include "engine/base/json_reader.h"
#include "engine/runtime.h"
#include "engine/storage/content.h"
#include "ui/top_panel/currency_slot.h"
#include "ui/top_panel/reward_container.h"
#include "ui/top_panel/top_panel.h"
#include "ui/widgets/sprite_helper_ui.h"
#include "ui/windows/ui_manager.h"

namespace Quarn::UI::Fx {

using namespace Engine;
using Type = UIFxConfigPrefabType;

namespace {

constexpr char kDocument[] = "ui_effects";

// Nothing is returned after `Mismatch`, so that call must not come back. A new ease needs a row in
// this table to be accepted.
Ease ReadFlyEase(const JsonReader& name) {
    constexpr std::pair<std::string_view, Ease> kEases[] = {
        {"Linear", Ease::Linear}, {"InQuad", Ease::InQuad}, {"InCubic", Ease::InCubic}, {"InBack", Ease::InBack}};
    for (const auto& [known, ease] : kEases) {
        if (known == name.String("Linear")) return ease;
    }
    name.Mismatch("Linear, InQuad, InCubic or InBack");
}

// Leaves out positions, particle count and callbacks, which belong to a single effect and are
// filled in by the builders.
UIFxSequenceConfig ReadConfig(const JsonReader& entry) {
    const JsonReader spawn = entry["spawn"], fly = entry["fly"];
    // The presence of a key switches a pattern on, not its value: a `spawn` with "scale" and
    // "alpha": 0 gets both Scale and Alpha, but not Radius.
    const auto flag = [&](const char* key, FxSpawnPattern value) {
        return spawn[key].IsPresent() ? value : FxSpawnPattern::None;
    };
    return {.ParticleSprite = Sprite::Find(entry["sprite"].String()),
            .ParticleBackSprite = Sprite::Find(entry["backSprite"].String()),
            .ParticleSize = entry["size"].Vector(),
            .ParticleBackSize = entry["backSize"].Vector(),
            .IgnoreRatio = entry["ignoreRatio"].Bool(),
            .SpawnDelay = spawn["delay"].Vector(),
            .SpawnDuration = spawn["duration"].Float(),
            .SpawnPattern = flag("scale", FxSpawnPattern::Scale) | flag("alpha", FxSpawnPattern::Alpha) |
                            flag("radius", FxSpawnPattern::Radius),
            .SpawnRadius = spawn["radius"].Float(),
            .SpawnAlpha = spawn["alpha"].Float(),
            .SpawnScale = spawn["scale"].Vector(),
            .FlyDelay = fly["delay"].Vector(),
            .FlyDuration = fly["duration"].Float(),
            .FlyEase = ReadFlyEase(fly["ease"]),
            .DespawnDuration = entry["despawnDuration"].Float()};
}

struct ShippedStorage : UIFxConfigStorage {
    ShippedStorage() {
        const std::string text = Content::ReadText(kDocument);
        Content::Reading(Content::PathOf(kDocument), [&] {
            const JsonReader document = JsonReader::Parse(text, kDocument);
            std::vector<Vec2> points;
            for (const JsonReader& point : document["particlesByAmount"].Required().Items()) {
                points.push_back(point.Vector());
            }
            // A curve needs at least one point, so an empty list is refused here and not at the
            // first reward.
            if (points.empty()) document["particlesByAmount"].Mismatch("points of a curve");
            EmitCountConverterCurve = Curve::Linear(points);
            for (const JsonReader& entry : document["effects"].Required().Items()) {
                // Duplicates of a type are kept, but lookups stop at the first, so a later entry
                // has no effect.
                Configs.push_back({entry["type"].Required().Enum<Type>(), ReadConfig(entry)});
            }
            // Each kind of reward flies to its slot by its own effect, which a screen asks for long after the start.
            for (const Type type : EnumValues<Type>()) {
                // The types come from the enum itself, so a new enumerator needs an entry in the
                // document before the storage can be built.
                if (std::ranges::find(Configs, type, &UIFxConfigPrefab::Type) == Configs.end()) {
                    throw std::runtime_error("the entry \"effects\" has no effect of the type " + EnumName(type));
                }
            }
        });
    }
};

// Reads the slot once, while the effect is built; a slot that moves later is not followed. The end
// size matters only if the config also has a `ParticleSize`, because the flight skips the size
// tween without one.
void AimAt(const CurrencySlot& slot, UIFxSequenceConfig& config) {
    config.ParticleEndSize = slot.CurrencyIconSize();
    config.FinishPosition = slot.CurrencyIconPosition();
}

}  // namespace

const UIFxConfigStorage& UIFxConfigStorage::Shipped() {
    return PerRun<ShippedStorage>();
}

// Hands out a copy, which the caller may change freely.
std::optional<UIFxSequenceConfig> UIFxConfigStorage::TryGetConfig(Type type) const {
    const auto found = std::ranges::find(Configs, type, &UIFxConfigPrefab::Type);
    return found == Configs.end() ? std::nullopt : std::optional(found->Config);
}

UIFxSequenceConfig UIFxConfigStorage::Begin(Type type, Vec3 spawn, int amount,
                                            const std::vector<Action>& actions) const {
    std::optional<UIFxSequenceConfig> config = TryGetConfig(type);
    if (!config) throw std::invalid_argument("No UIFxConfigPrefab for $" + EnumName(type));
    // The finish starts out equal to the spawn, so an effect that nobody aims ends where it began.
    config->SpawnPosition = config->FinishPosition = spawn;
    // Not limited here. Zero or less takes no particles from the pool, and the effect then passes
    // through its phases at once.
    config->ParticleAmount = amount;
    // A fresh queue for each effect, because the flight removes actions as it hands them out.
    // Copies of the returned config share this queue, so two of them played side by side would
    // split the actions between them.
    config->ParticlesCallback = std::make_shared<std::deque<Action>>(actions.begin(), actions.end());
    return *config;
}

// The given size replaces the template's. A size of zero counts as not given, so the icons keep
// their sprite's size and do not change it in flight.
UIFxSequenceConfig UIFxConfigStorage::ToSlot(Type type, Vec2 size, Vec3 spawn, int amount, const CurrencySlot& slot,
                                             const std::vector<Action>& actions) const {
    UIFxSequenceConfig config = Begin(type, spawn, amount, actions);
    config.ParticleSize = size;
    AimAt(slot, config);
    return config;
}

// `amount` is the number of icons itself and does not pass through the curve: 12 coins fly as 12
// icons.
UIFxSequenceConfig UIFxConfigStorage::GetCoinsConfig(Vec2 size, Vec3 spawn, int amount,
                                                     const CurrencySlot& currencySlot,
                                                     const std::vector<Action>& actions) const {
    return ToSlot(Type::RaceStatCoins, size, spawn, amount, currencySlot, actions);
}

UIFxSequenceConfig UIFxConfigStorage::GetRaceStatsCoinsConfig(const RewardContainer& row, const CurrencySlot& slot,
                                                              const std::vector<Action>& actions) const {
    return GetCoinsConfig(row.IconItemSize(), row.IconItemPosition(), row.Reward.Price(), slot, actions);
}

// Takes the same path as the coins, with size and start from the row's icon; only the template
// differs.
UIFxSequenceConfig UIFxConfigStorage::GetRaceStatsKeycardConfig(const RewardContainer& row, const CurrencySlot& slot,
                                                                const std::vector<Action>& actions) const {
    return ToSlot(Type::RaceStatKeycard, row.IconItemSize(), row.IconItemPosition(), row.Reward.Price(), slot, actions);
}

UIFxSequenceConfig UIFxConfigStorage::GetRaceStatsRewardConfig(const RewardContainer& row, const CurrencySlot& slot,
                                                               const std::vector<Action>& actions) const {
    switch (row.Reward.CurrencyType()) {
        case CurrencyTypes::COINS: return GetRaceStatsCoinsConfig(row, slot, actions);
        case CurrencyTypes::KEYCARDS: return GetRaceStatsKeycardConfig(row, slot, actions);
        // The actions are dropped along with the effect here, so a caller that waits for one of
        // them has to handle other currencies itself.
        default: return {};
    }
}

UIFxSequenceConfig UIFxConfigStorage::GetCurrencyRewardConfig(const GameCurrency::CurrencyItem& currencyItem,
                                                              Vec3 spawnPosition,
                                                              const std::vector<Action>& actions) const {
    const CurrencyTypes currency = currencyItem.CurrencyType();
    const int amount = currencyItem.Price();
    // The cast cuts off the fraction, so 12.9 on the curve gives 12 icons.
    const int count = static_cast<int>(EmitCountConverterCurve.Evaluate(static_cast<float>(amount)));
    UIFxSequenceConfig config = Begin(Type::CurrencyReward, spawnPosition, count, actions);
    // Replaces the template's sprite, so one template serves every currency.
    config.ParticleSprite = SpriteHelperUI::GetCurrencyImage(currency);
    // While the panel does not show that currency, the icons gather where they came from.
    if (const CurrencySlot* slot = UIManager::Instance()->TopPanel().GetCurrencySlotPosition(currency))
        AimAt(*slot, config);
    // With a count of 0 the loop body never runs, which also keeps the division by `count` from
    // happening.
    for (int i = 0; i < count; ++i) {
        // The remainder goes to the first steps, one unit each, so that the steps add up to the
        // amount. For 105 over 20 icons, 5 steps of 6 and 15 steps of 5 make 30 + 75. Currency and
        // step are captured by value because the action runs long after this function has
        // returned.
        config.ParticlesCallback->push_back([currency, step = amount / count + (i < amount % count ? 1 : 0)] {
            GameCurrency::CurrencyManager::GetCurrency(currency).IncrementVisualBalance(step);
        });
    }
    return config;
}

// Both rectangles are read once, for position and size, so the icons change from the size of the
// source to that of the destination on the way.
UIFxSequenceConfig UIFxConfigStorage::GetMedalsConfig(int count, const UiRect& source, const UiRect& destination,
                                                      const Action& callback) const {
    // One copy of the callback for each medal, so 3 medals call it 3 times, at each landing. The
    // bound of 0 matters because a negative count would turn into a huge vector size.
    UIFxSequenceConfig config =
        Begin(Type::AgendaMedals, source.Owner().Position(), count, std::vector(std::max(count, 0), callback));
    config.ParticleSize = source.Size();
    config.ParticleEndSize = destination.Size();
    config.FinishPosition = destination.Owner().Position();
    return config;
}

}  // namespace Quarn::UI::Fx
