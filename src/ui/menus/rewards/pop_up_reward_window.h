#pragma once

#include <memory>
#include <vector>

#include "ui/menus/rewards/chest_reward_item.h"
#include "ui/windows/window_configs.h"
#include "ui/windows/window_ui.h"

namespace Quarn::UI {

class CustomButton;

/// The items of one reward set, one after another on the big card over slowly turning rays. Each tap, and the back
/// key, shows the next; after the last it closes.
class PopUpRewardWindow final : public WindowUI {
public:
    static void Build(PopUpRewardWindow& window);

    void Open(bool isForce) override;
    void OnBackButton() override { ShowNextReward(); }
    void Close() override;
    void SetWindowConfig(const std::shared_ptr<BaseWindowConfig>& config) override;
    void ShowNextReward();

private:
    void InitTextFields() override;
    void InitButtons() override;
    void StartIdleAnimation();

    Engine::Ref<ChestRewardItemComponent> _uiReward;
    Engine::Ref<CustomButton> _uiButtonTapToContinue;
    Engine::Ref<Engine::Text> _uiTextTapToContinue;
    Engine::Ref<Engine::UiRect> _uiImageShine;
    std::shared_ptr<ExpRewardWindowConfig> _expRewardConfig;
    std::vector<CurrencyUIAdapter> _currencyRewards;
    std::vector<PartCardUIAdapter> _cardsRewards;
    std::vector<SkinUIAdapter> _skinPartsRewards;
    Engine::Tween _shineAnimation;
    Engine::Tween _rewardAnimSequence;
};

}  // namespace Quarn::UI
