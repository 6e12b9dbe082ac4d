/*
 * Turns the rewards of several chests into one row of cards and plays their entrance.
 * SetRewardItems merges the rewards, fills the cards and remembers them in row order;
 * GetAnimationSequence then builds the show from those remembered cards, so the row has to be
 * filled first. TryPlayRewards starts that show and uses the kept sequence to decide what the next
 * call does.
 */
#include "ui/menus/chests/ui_chest_all_reward_controller.h"

#include <algorithm>
#include <map>

#include "data/catalogue/game_locations_manager.h"
#include "data/catalogue/rover_parts_manager.h"
#include "engine/base/ordered_map.h"
#include "ui/lists/collection_instantiator.h"
#include "ui/menus/rewards/reward_item_cards.h"
#include "world/audio/orvik_audio.h"

namespace Quarn::UI {

using namespace Engine;

std::vector<UIChestAllRewardController::Model> UIChestAllRewardController::MergeRewards(
    const std::vector<BaseRewardUIAdapter>& chests) {
    // Highest kind first.
    std::map<CurrencyTypes, CurrencyUIAdapter, std::greater<>> currencies;
    OrderedMap<std::string, PartCardUIAdapter> parts;
    for (const BaseRewardUIAdapter& chest : chests) {
        for (const CurrencyUIAdapter& currency : chest.CurrencyRewards) {
            const CurrencyTypes type = currency.CurrencyData.CurrencyType();
            // try_emplace leaves an existing entry alone. The first reward of a type is copied in
            // whole, so it must skip the addition below or it would count twice.
            const auto [group, isFirst] = currencies.try_emplace(type, currency);
            if (isFirst) continue;
            group->second.CurrencyData = group->second.CurrencyData + currency.CurrencyData;
            // The merged card counts up from the lowest starting value. For example, 50 added to
            // 100 and then 30 added to 150 become 80 added to 100.
            group->second.ValueBeforeAdding = std::min(group->second.ValueBeforeAdding, currency.ValueBeforeAdding);
        }
        for (const PartCardUIAdapter& cards : chest.PartRewards) {
            if (PartCardUIAdapter* group = parts.Find(cards.ID)) {
                group->AddedValue += cards.AddedValue;
                group->ExtraValue += cards.ExtraValue;
                group->ValueBeforeAdding = std::min(group->ValueBeforeAdding, cards.ValueBeforeAdding);
            } else {
                parts.Add(cards.ID, cards);
            }
        }
    }

    // The coins that spare cards paid belong to the coins on the row, which then tell the whole amount.
    if (const auto coins = currencies.find(CurrencyTypes::COINS); coins != currencies.end()) {
        const Data::RoverPartsManager& catalogue = Data::RoverPartsManager::Instance();
        int compensation = 0;
        // Runs after the merge, so each part is priced once, for its spare cards from all chests
        // together. Parts without spares, or that the catalogue doesn't know, add nothing.
        for (const PartCardUIAdapter& cards : parts.Values()) {
            if (cards.ExtraValue <= 0) continue;
            const auto* part = catalogue.GetPartByID(cards.ID);
            if (!part) continue;
            compensation += catalogue.GetCompensationOverParts(part->Rarity(), cards.ExtraValue).Price();
        }
        coins->second.CurrencyData =
            coins->second.CurrencyData + GameCurrency::CurrencyItem{compensation, CurrencyTypes::COINS};
    }

    std::vector<Model> models;
    models.reserve(currencies.size() + parts.size());
    for (const auto& [type, currency] : currencies) models.emplace_back(currency);
    for (const PartCardUIAdapter& cards : parts.Values()) models.emplace_back(cards);
    // Skins and locations are not grouped, so one that came out of two chests gets two cards.
    for (const BaseRewardUIAdapter& chest : chests) {
        for (const SkinUIAdapter& skin : chest.SkinsInfo) models.emplace_back(skin);
    }
    for (const BaseRewardUIAdapter& chest : chests) {
        for (const LocationUIAdapter& location : chest.LocationInfo) models.emplace_back(location);
    }
    return models;
}

// The last card alone gets clip 3, and the others share clips 0 to 2 as evenly as they can, with
// the lower clips taking the remainder. For 8 cards, k = 2 and r = 1, which gives 0, 0, 0, 1, 1,
// 2, 2, 3. A single card gets just 3.
std::vector<int> UIChestAllRewardController::CardSoundIndexes(int count) {
    if (count <= 0) return {};
    const int k = (count - 1) / 3;
    const int r = (count - 1) % 3;
    std::vector<int> indexes;
    indexes.insert(indexes.end(), k + (r > 0 ? 1 : 0), 0);
    indexes.insert(indexes.end(), k + (r == 2 ? 1 : 0), 1);
    indexes.insert(indexes.end(), k, 2);
    indexes.push_back(3);
    return indexes;
}

void UIChestAllRewardController::SetRewardItems(const std::vector<BaseRewardUIAdapter>& config) {
    // Leaves the present row and its show untouched.
    if (config.empty() || !_uiContainerRewardsItem) return;
    // A new row has a show of its own to come.
    if (_sequence) _sequence->Kill();
    // Forgetting the handle matters as much as the kill: with it still set, the next
    // TryPlayRewards would return false instead of starting the new show.
    _sequence.reset();
    const std::vector<Model> models = MergeRewards(config);
    const auto fill = [](BaseRewardItemUI& card, const Model& model) {
        // Currencies and parts go to the card as adapters, while a skin passes its data item and a
        // location is looked up by its ID. The choice is made at compile time, so each type
        // compiles only its own call.
        std::visit(
            [&card](const auto& reward) {
                using T = std::decay_t<decltype(reward)>;
                if constexpr (std::is_same_v<T, SkinUIAdapter>)
                    card.SetReward(reward.DataItem());
                else if constexpr (std::is_same_v<T, LocationUIAdapter>)
                    card.SetReward(Data::GameLocationsManager::Instance().GetGameItemByID(reward.ID));
                else
                    card.SetReward(reward);
            },
            model);
    };
    _rewardViews.clear();
    for (BaseRewardItemUI* view :
         CollectionInstantiator::Update<BaseRewardItemUI>(_uiContainerRewardsItem->Owner(), models, fill))
        _rewardViews.emplace_back(*view);
}

Tween UIChestAllRewardController::GetAnimationSequence() {
    const Tween sequence = BeginSequence();
    if (_isAnimatingHeader && _rewardHeaderAnimation) sequence.Append(_rewardHeaderAnimation->GetAnimationSequence());
    const float headerEnd = sequence.Duration();
    sequence.AppendInterval(_rewardItemDelay);
    // One entry for each view, so `sounds[i]` below stays in range.
    const std::vector<int> sounds = CardSoundIndexes(static_cast<int>(_rewardViews.size()));
    for (std::size_t i = 0; i < _rewardViews.size(); ++i) {
        const Ref<BaseRewardItemUI>& view = _rewardViews[i];
        // A skipped card still uses up its sound and its time slot, so the others keep theirs.
        if (!view || !view->Animator) continue;
        // Set now, not when the card's turn comes, so that waiting cards already have their
        // starting look.
        view->Animator->SetInitialValues();
        const int clip = sounds[i];
        const Tween card = Tween::Sequence(*this)
                               .AppendCallback([clip] {
                                   ::OrvikAudio::Instance().PlayAudioEffect(
                                       Audio::AudioClipTypes::Interface, Audio::AudioClipsEnum::AddRewardCard,
                                       Audio::AudioClipConfig{.ClipListIndex = clip});
                               })
                               .Append(view->Animator->GetAnimationSequence());
        // Inserted at an absolute time, so a card doesn't wait for the one before it to finish.
        // With the default delay the cards start 0, 0.1 and 0.2 seconds after the header's end,
        // and so on.
        sequence.Insert(headerEnd + static_cast<float>(i) * _rewardItemDelay, card);
    }
    return sequence;
}

bool UIChestAllRewardController::TryPlayRewards(std::function<void()> onComplete) {
    if (_sequence) {
        if (_sequence->IsAlive() && !_sequence->IsComplete()) {
            // The handle is kept, so the call after this one finds a finished show, forgets it and
            // returns false.
            _sequence->Complete();
            return true;
        }
        // A killed show ends up here too, for instance after the row was disabled midway. Only the
        // call after this one starts a new show.
        _sequence.reset();
        return false;
    }
    Owner().SetActive(true);
    Tween show = GetAnimationSequence();
    if (onComplete) show.OnComplete(std::move(onComplete));
    _sequence = show.Play();
    return true;
}

}  // namespace Quarn::UI
