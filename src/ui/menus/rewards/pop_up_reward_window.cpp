/*
 * Plays the rewards of one config as a queue, one item per tap. SetWindowConfig sorts them into
 * three lists, Open starts the turning rays and asks for the first item, and ShowNextReward takes
 * items off the lists until they are empty and then closes the window. Showing uses the lists up,
 * so a config has to be set before each opening.
 */
#include "ui/menus/rewards/pop_up_reward_window.h"

#include "core/texts/text_presets.h"
#include "data/progress/core_data.h"
#include "data/progress/user_progress.h"
#include "engine/base/random.h"
#include "engine/tween/tweens.h"
#include "ui/widgets/custom_button.h"

namespace Quarn::UI {

using namespace Engine;

using Presets::InGameText;
using Presets::TextPresets::GetLocalization;

void PopUpRewardWindow::SetWindowConfig(const std::shared_ptr<BaseWindowConfig>& config) {
    // The window is always modal; the record's own flag is not used.
    _expRewardConfig = std::dynamic_pointer_cast<ExpRewardWindowConfig>(config);
    // The lists are emptied before the config is checked, so a config of the wrong type leaves
    // nothing from the last one. Opening then closes the window at once.
    _currencyRewards.clear();
    _cardsRewards.clear();
    _skinPartsRewards.clear();
    if (!_expRewardConfig) return;
    const BaseRewardUIAdapter& rewards = _expRewardConfig->BaseRewards;
    for (const PartCardUIAdapter& cards : rewards.PartRewards) {
        // Either amount is enough: 0 added with 3 extra stays, while 0 and 0 is dropped.
        if (cards.AddedValue > 0 || cards.ExtraValue > 0) _cardsRewards.push_back(cards);
    }
    for (const CurrencyUIAdapter& currency : rewards.CurrencyRewards) {
        if (currency.CurrencyData.Price() > 0) _currencyRewards.push_back(currency);
    }
    _skinPartsRewards = rewards.SkinsInfo;
}

void PopUpRewardWindow::InitTextFields() {
    WindowUI::InitTextFields();
    _uiTextTapToContinue->SetText(GetLocalization(InGameText::TAP_TO_CONTINUE));
}

void PopUpRewardWindow::InitButtons() {
    WindowUI::InitButtons();
    BindClick(_uiButtonTapToContinue, [this] { ShowNextReward(); });
}

void PopUpRewardWindow::Open(bool isForce) {
    WindowUI::Open(isForce);
    StartIdleAnimation();
    // This comes last because with empty lists it closes the window straight away.
    ShowNextReward();
}

void PopUpRewardWindow::Close() {
    // The turn loops endlessly and would not stop by itself.
    _shineAnimation.Kill();
    _rewardAnimSequence.Kill();
    WindowUI::Close();
}

void PopUpRewardWindow::StartIdleAnimation() {
    _shineAnimation.Kill();
    Object& shine = _uiImageShine->Owner();
    shine.SetLocalAngle(static_cast<float>(CosmeticRandom().Range(0, 358)));
    // A relative full turn at constant speed, with each loop adding to the last, runs on without a
    // visible seam from any starting angle: 360 degrees in 30 seconds is 12 a second.
    _shineAnimation = Tweens::LocalRotate(shine, {0, 0, 360}, 30, Tweens::Turn::Full)
                          .SetRelative()
                          .SetEase(Ease::Linear)
                          .SetLoops(Tween::kEndless, LoopType::Incremental);
}

void PopUpRewardWindow::ShowNextReward() {
    // A tap during a show finishes it, callbacks and all, and moves straight on.
    if (_rewardAnimSequence.IsAlive() && !_rewardAnimSequence.IsComplete()) _rewardAnimSequence.Complete();
    std::optional<ChestRewardObject> next;
    bool isNew = false;
    const Data::UserProgress& progress = Data::CoreData::BasicUserProgress();
    if (!_currencyRewards.empty()) {
        isNew = progress.IsNewItemInChest(_currencyRewards.front());
        // The item is copied out before the erase below destroys the front element.
        next = _currencyRewards.front();
        _currencyRewards.erase(_currencyRewards.begin());
    } else if (!_cardsRewards.empty()) {
        isNew = progress.IsNewItemInChest(_cardsRewards.front());
        next = _cardsRewards.front();
        _cardsRewards.erase(_cardsRewards.begin());
    } else if (!_skinPartsRewards.empty()) {
        isNew = true;
        // Only a pointer is kept and the adapter is erased next, so the catalogue item must
        // outlive it.
        next = &_skinPartsRewards.front().DataItem();
        _skinPartsRewards.erase(_skinPartsRewards.begin());
    }
    if (!next) {
        Close();
        return;
    }
    // The card is filled first, because the show is built from what this call stores and hides.
    _uiReward->SetRewardItem(*next);
    _rewardAnimSequence = _uiReward->GetItemSequence(*next, isNew);
}

}  // namespace Quarn::UI
