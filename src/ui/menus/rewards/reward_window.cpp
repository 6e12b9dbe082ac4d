#include "ui/menus/rewards/reward_window.h"

#include "core/texts/text_presets.h"
#include "data/currency/currency_manager.h"
#include "engine/tween/tweens.h"
#include "ui/menus/rewards/tween_sequence_helper.h"
#include "ui/widgets/custom_button.h"
#include "ui/widgets/sprite_helper_ui.h"

namespace Quarn::UI {

using namespace Engine;

using Presets::InGameText;
using Presets::TextPresets::GetLocalization;
using TweenSequenceHelper::PlayAndWait;

namespace Windows::RewardWindow {

namespace {

/// The end of a show, in seconds, in which a tap no longer only finishes it. Each show closes on eases that come to
/// rest slowly, and in their last stretch what is left of a pop or a fade is too little to see: finishing it there
/// changes nothing that the eye can tell, so a tap that stopped at that would seem to do nothing. The slowest of those
/// endings, the fade-in of the coins for spare cards, is still for its last 0.12 s.
constexpr float kSettling = 0.15f;

RewardShowItem ToShowItem(const RewardItem& item) {
    return std::visit([](const auto& reward) -> RewardShowItem { return reward; }, item);
}

}  // namespace

// The summary

void UIRewardWindowAllRewardsAnimation::OnCreate() {
    if (_itemTemplate) _rewardItemPool.AddPool(*_itemTemplate, 5);
}

Tween UIRewardWindowAllRewardsAnimation::AllRewardsSequence(const std::vector<RewardShowItem>& rewards,
                                                            const std::string& header) {
    if (_header) _header->SetText(header);
    const Tween sequence = Tween::Sequence(*this);
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        auto& card = _rewardItemPool.GetPoolObject<UIRewardWindowItemAnimation>();
        card.Owner().SetActive(true);
        card.Owner().SetAsLastSibling();
        _items.emplace_back(card);
        const Tween show = card.GetItemSequence(rewards[i]);
        if (!show.IsAlive()) continue;
        // Every card starts with the others, each a little later than the one before.
        sequence.Insert(0, Tween::Sequence(*this).AppendInterval(_itemSequenceDelay * i).Append(show));
    }
    return sequence;
}

void UIRewardWindowAllRewardsAnimation::ResetAnimation() {
    for (Ref<UIRewardWindowItemAnimation>& item : _items) {
        if (item) _rewardItemPool.ReleasePoolObject(item);
    }
    _items.clear();
    Owner().SetActive(false);
}

// The show

void UIRewardWindowAnimation::Play() {
    _lastAnimationInterrupt = nullptr;
    _mainRoutine.Stop();
    _mainRoutine = StartRoutine(MainRoutine());
}

void UIRewardWindowAnimation::OnCreate() {
    _tap = _fullscreenButton->Clicked.Subscribe([this] { OnFullscreenButtonClicked(); });
}

void UIRewardWindowAnimation::OnDisable() {
    _mainRoutine.Stop();
    _buttonWait.Stop();
    _hintSequence.Kill();
    _lastAnimationInterrupt = nullptr;
}

RoutineHandle UIRewardWindowAnimation::WaitForFullscreenButton(std::function<bool()> interruptCallback) {
    _lastAnimationInterrupt = std::move(interruptCallback);
    _buttonWait = StartRoutine(ButtonWait());
    return _buttonWait;
}

Routine UIRewardWindowAnimation::ButtonWait() {
    Ref<Text> hint = _fullscreenText;
    if (hint) hint->SetAlpha(0);
    _fullscreenButton->Owner().SetActive(true);
    _hintSequence.Kill();
    // The hint comes only after a while, so that it does not flicker between quick taps.
    _hintSequence = Tween::Sequence(*this).AppendInterval(_fullscreenPauseDuration).AppendCallback([hint] {
        if (hint) hint->SetAlpha(1);
    });
    co_await TweenSequenceHelper::WaitWhileActive(_fullscreenButton->Owner());
    _hintSequence.Kill();
}

void UIRewardWindowAnimation::OnFullscreenButtonClicked() {
    if (auto interrupt = std::exchange(_lastAnimationInterrupt, nullptr)) {
        if (interrupt()) return;
    }
    _fullscreenButton->Owner().SetActive(false);
}

Tween UIRewardWindowAnimation::ChangePartCounterSequence(int to) {
    return _counterAnimation->ChangeTextSequence(std::to_string(to));
}

Routine UIRewardWindowAnimation::ItemStep(Tween sequence, bool waitForSequence) {
    TweenSequenceHelper::PlayingSequence playing = PlayAndWait(sequence);
    // A show that is only settling has been seen whole: the tap still finishes it, and goes on as well.
    auto finish = [sequence, interrupt = std::move(playing.interrupt)] {
        const bool settling = sequence.Duration() - sequence.Elapsed() <= kSettling;
        return interrupt() && !settling;
    };
    const RoutineHandle tap = WaitForFullscreenButton(std::move(finish));
    if (waitForSequence) co_await playing.wait;
    co_await tap.Finished();
}

Routine UIRewardWindowAnimation::MainRoutine() {
    _chestAnimation->Reset();
    _itemAnimation->ResetAnimation();
    _counterAnimation->ResetAnimation();
    _fullscreenShineAnimation->ResetAnimation();
    _allRewardsAnimation->ResetAnimation();
    _fullscreenButton->Owner().SetActive(false);
    // A copy: the queue is only read, and the caller may refill it for another opening.
    const std::deque<ChestRewardUIAdapter> chests =
        _config ? _config->RewardedChests : std::deque<ChestRewardUIAdapter>{};
    for (const ChestRewardUIAdapter& chest : chests) {
        co_await ChestStep(chest);
        co_await RewardsStep(chest);
        _itemAnimation->ResetAnimation();
        if (chest.GetAllRewards(false).size() >= 2) co_await SummaryStep(chest);
    }
    AnimationCompleted.Raise();
}

Routine UIRewardWindowAnimation::ChestStep(ChestRewardUIAdapter chest) {
    if (chest.ChestType == ChestType::AsIs) co_return;
    _chestAnimation->Owner().SetActive(true);
    co_await PlayAndWait(_chestAnimation->GetChestSequence(chest.ChestType)).wait;
    _fullscreenShineAnimation->Owner().SetActive(true);
    co_await PlayAndWait(_fullscreenShineAnimation->ShineInSequence()).wait;
    _chestAnimation->Reset();
    _fullscreenShineAnimation->ShineOutSequence().Play();
}

Routine UIRewardWindowAnimation::RewardsStep(ChestRewardUIAdapter chest) {
    for (const CurrencyUIAdapter& currency : chest.CurrencyRewards) {
        _itemAnimation->ResetAnimation();
        co_await ItemStep(_itemAnimation->CurrencyAnimationSequence(currency), true);
    }
    const int cards = static_cast<int>(chest.PartRewards.size());
    for (int i = 0; i < cards; ++i) {
        _itemAnimation->ResetAnimation();
        if (i == 0 && cards >= 2) {
            _counterAnimation->Setup(std::to_string(cards),
                                     SpriteHelperUI::GetSpriteSliderCardRarity(RarityType::Common));
            _counterAnimation->Owner().SetActive(true);
        }
        const Tween sequence =
            Tween::Sequence(*this).Append(_itemAnimation->PartAnimationSequence(chest.PartRewards[i]));
        if (cards >= 2) sequence.Join(ChangePartCounterSequence(cards - 1 - i));
        co_await ItemStep(sequence, true);
    }
    if (cards > 0) _counterAnimation->ResetAnimation();
    for (const SkinUIAdapter& skin : chest.SkinsInfo) {
        _itemAnimation->ResetAnimation();
        co_await ItemStep(_itemAnimation->SkinAnimationSequence(skin), false);
    }
    if (chest.StarPass.Activated) {
        _itemAnimation->ResetAnimation();
        co_await ItemStep(_itemAnimation->StarPassAnimationSequence(), false);
    }
}

Routine UIRewardWindowAnimation::SummaryStep(ChestRewardUIAdapter chest) {
    _allRewardsAnimation->Owner().SetActive(true);
    std::vector<RewardShowItem> rewards;
    for (const RewardItem& item : chest.GetAllRewards(true)) rewards.push_back(ToShowItem(item));
    // A chest without a title of its own is still headed.
    const std::string header = _config->Header.empty() ? GetLocalization(InGameText::REWARD) : _config->Header;
    co_await ItemStep(_allRewardsAnimation->AllRewardsSequence(rewards, header), true);
}

}  // namespace Windows::RewardWindow

namespace Windows {

void UIRewardWindow::OnCreate() {
    WindowUI::OnCreate();
    _completed = _animation->AnimationCompleted.Subscribe([this] { Close(); });
}

void UIRewardWindow::SetWindowConfig(const std::shared_ptr<BaseWindowConfig>& config) {
    WindowUI::SetWindowConfig(config);
    _config = std::dynamic_pointer_cast<RewardWindowConfig>(config);
    _animation->SetConfig(_config);
}

void UIRewardWindow::Open(bool isForce) {
    WindowUI::Open(isForce);
    _animation->Play();
}

void UIRewardWindow::Close() {
    WindowUI::Close();
    // The counters of the top panel kept the old balances for the show; now they catch up.
    GameCurrency::CurrencyManager::SyncAllCurrencyBarBalance();
}

}  // namespace Windows

}  // namespace Quarn::UI
