#pragma once

#include <functional>
#include <optional>
#include <variant>
#include <vector>

#include "data/reward_windows/reward_adapters.h"
#include "engine/scene/ref.h"
#include "engine/tween/tween.h"
#include "ui/motion/element_animations.h"

namespace Quarn::UI {

class BaseRewardItemUI;

/// Everything that came out of one or more chests, as one row of cards that appear one after another, each with a
/// card sound a little higher than the one before.
class UIChestAllRewardController : public BaseWindowElementAnimationUI {
public:
    /// One card of the row.
    using Model = std::variant<CurrencyUIAdapter, PartCardUIAdapter, SkinUIAdapter, LocationUIAdapter>;

    /// Merges the chests into the cards of the row: one card for each currency, highest kind first, and one for each
    /// part, in order of first appearance; then every outfit piece and every planet as they are. The coins also take
    /// the coins that spare cards paid.
    static std::vector<Model> MergeRewards(const std::vector<BaseRewardUIAdapter>& chests);
    /// The clip variant of the card sound for each of `count` cards, rising toward the last.
    static std::vector<int> CardSoundIndexes(int count);

    /// Builds the row, and a new show for it. Nothing for no chests.
    void SetRewardItems(const std::vector<BaseRewardUIAdapter>& config);
    /// The header, then the cards one after another.
    Engine::Tween GetAnimationSequence() override;
    /// A show that is playing is finished at once, and a finished one is forgotten (false); without a show a new one
    /// starts, with `onComplete` at its end.
    bool TryPlayRewards(std::function<void()> onComplete);

    // The layout fills these.

    Engine::Ref<BaseWindowElementAnimationUI> _rewardHeaderAnimation;
    /// The cards' row; its first child is the card that the others copy.
    Engine::Ref<Engine::UiRect> _uiContainerRewardsItem;
    float _rewardItemDelay = 0.1f;
    bool _isAnimatingHeader = true;

private:
    void OnDisable() override {
        if (_sequence) _sequence->Kill();
    }

    std::vector<Engine::Ref<BaseRewardItemUI>> _rewardViews;
    /// Kept once it has been started, even when it is killed, so that the next tap sees it as not playing.
    std::optional<Engine::Tween> _sequence;
};

}  // namespace Quarn::UI
