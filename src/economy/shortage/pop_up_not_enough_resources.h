#pragma once

#include <memory>

#include "ui/kit/controls.h"
#include "ui/windows/window_configs.h"
#include "ui/windows/window_ui.h"

namespace Quarn::UI {

/// Tells the player that a currency is missing, and leads to the shop. The part upgrade opens it with the missing
/// coins:
///
///     auto config = std::make_shared<NotEnoughResourcesWindowConfig>();
///     config->NeededCurrency = {250, CurrencyTypes::COINS};
///     UIManager::Instance()->OpenWindow(UiWindows::PopUpNotEnoughResources, config);
///
/// Opened without a configuration it keeps the proposal of its last configured opening. Nothing is spent or granted.
class PopUpNotEnoughResources final : public WindowUI {
public:
    static void Build(PopUpNotEnoughResources& window);

    void SetWindowConfig(const std::shared_ptr<BaseWindowConfig>& config) override;
    void Open(bool isForce) override;

private:
    void InitButtons() override;
    void InitTextFields() override;

    std::shared_ptr<NotEnoughResourcesWindowConfig> _windowConfig;
    Engine::Ref<Engine::Button> _uiButtonBackClose;
    Engine::Ref<Engine::Button> _uiButtonClose;
    Engine::Ref<Kit::PushButton> _uiButtonToShop;
    Engine::Ref<Engine::Text> _uiTextHeader;
    Engine::Ref<Engine::Text> _uiTextPropose;
    Engine::Ref<Engine::Text> _uiTextToShop;
};

}  // namespace Quarn::UI
