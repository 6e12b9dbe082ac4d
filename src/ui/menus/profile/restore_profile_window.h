#pragma once

#include <memory>
#include <vector>

#include "data/currency/currency.h"
#include "engine/ui/text.h"
#include "ui/menus/profile/restore_profile_window_config.h"
#include "ui/windows/window_ui.h"

namespace Quarn::UI {

namespace Kit {
class PushButton;
}
class CurrencySlot;
class CustomSliderUI;

/// Shows another account's progress beside the choice of taking that account or keeping this one. Three panels take
/// turns: what the other account holds, then a confirmation of either choice, which closes the window. Taking the other
/// account is not carried out here.
class RestoreProfileWindow final : public WindowUI {
public:
    static void Build(RestoreProfileWindow& window);

    void Open(bool isForce) override;
    void Close() override;
    /// Keeps the configuration when it describes another account, and none otherwise.
    void SetWindowConfig(const std::shared_ptr<BaseWindowConfig>& config) override;

    /// A currency of that kind whose balance, and bar balance, is the amount.
    static std::shared_ptr<GameCurrency::Currency> GetAnotherAccountCurrency(const GameCurrency::CurrencyItem& item);

    void TrySwitchAccount();
    void TryNotSwitchAccount();
    void CloseSwitchAccount();
    void CloseNotSwitchAccount();
    void SwitchAccount();
    void NotSwitchAccount();

private:
    void InitTextFields() override;
    void InitButtons() override;
    /// Shows one of the three panels, and the information panel's cross with it.
    void ShowPanel(Engine::UiRect& panel);

    Engine::Ref<Engine::UiRect> _uiContainerWindowAnotherAccountInformations;
    Engine::Ref<Engine::UiRect> _uiContainerWindowAnotherAccountConfirm;
    Engine::Ref<Engine::UiRect> _uiContainerWindowThisAccountConfirm;
    Engine::Ref<Kit::PushButton> _uiButtonClose;
    Engine::Ref<Kit::PushButton> _uiButtonTrySwitchAccount;
    Engine::Ref<CustomSliderUI> _uiSliderLevelProgress;
    Engine::Ref<Engine::UiRect> _uiCurrencyContainer;
    Engine::Ref<Engine::Text> _uiTextUserName;
    Engine::Ref<Engine::Text> _uiTextProgressMissionsValue;
    Engine::Ref<Engine::Text> _uiTextProgressDiscoveryPartsValue;
    Engine::Ref<Engine::Text> _uiTextStarCount;
    Engine::Ref<Engine::Text> _uiTextHeader;
    Engine::Ref<Engine::Text> _uiTextProgressMissions;
    Engine::Ref<Engine::Text> _uiTextProgressDiscoveryParts;
    Engine::Ref<Engine::Text> _uiTextUploadAccount;
    Engine::Ref<Kit::PushButton> _uiButtonCloseConfirm;
    Engine::Ref<Kit::PushButton> _uiButtonSwitchAccount;
    Engine::Ref<Engine::Text> _uiTextConfInformations;
    Engine::Ref<Engine::Text> _uiTextConfirm;
    Engine::Ref<Kit::PushButton> _uiButtonCloseNotConfirm;
    Engine::Ref<Kit::PushButton> _uiButtonNotSwitchAccount;
    Engine::Ref<Engine::Text> _uiTextNotConfInformations;
    Engine::Ref<Engine::Text> _uiTextNotConfirm;

    std::shared_ptr<RestoreProfileWindowConfig> _restoreProfileWindowConfig;
    std::vector<GameCurrency::CurrencyItem> _otherProfileWalletState;
    /// The models that the slots show, kept for as long as the slots follow them.
    std::vector<std::shared_ptr<GameCurrency::Currency>> _shownCurrencies;
};

}  // namespace Quarn::UI
