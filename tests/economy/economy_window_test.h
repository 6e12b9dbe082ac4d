#pragma once

#include <memory>
#include <vector>

#include "data/currency/currency_manager.h"
#include "data/reward_windows/reward_window_config.h"
#include "data/service/local_service.h"
#include "economy/wiring.h"
#include "ui/kit/kit.h"
#include "ui/window_test.h"
#include "ui/wiring.h"

namespace Testing {

/// Stands in for the reward window, which belongs to the menus: it notes what it was to show, and on closing brings
/// the counters of the top panel up to the balances, as the real one does.
class RewardWindowStandIn final : public Quarn::UI::WindowUI {
public:
    static void Build(RewardWindowStandIn& window) {
        const auto dialog = Quarn::UI::Kit::AddDialog(window, 800, 400);
        window._close = dialog.close;
    }
    void SetWindowConfig(const std::shared_ptr<Quarn::UI::BaseWindowConfig>& config) override {
        WindowUI::SetWindowConfig(config);
        shown.push_back(std::dynamic_pointer_cast<Quarn::UI::RewardWindowConfig>(config));
    }
    void Close() override {
        WindowUI::Close();
        Quarn::GameCurrency::CurrencyManager::SyncAllCurrencyBarBalance();
    }
    std::vector<std::shared_ptr<Quarn::UI::RewardWindowConfig>> shown;

private:
    void InitButtons() override {
        BindClick(_close, [this] { Close(); });
    }
    Engine::Ref<Quarn::UI::Kit::PushButton> _close;
};

/// The economy's windows, the shop among them, with a stand-in for the reward window.
class EconomyWindowTest : public WindowTest {
protected:
    void AddViews(Quarn::UI::UIManager& manager) override {
        Quarn::AddEconomyWindows(manager);
        manager.AddWindow<RewardWindowStandIn>(UiWindows::RewardWindow);
    }

    RewardWindowStandIn& Rewards() { return *Manager().GetWindowByType<RewardWindowStandIn>(UiWindows::RewardWindow); }

    /// Sets the stored balance, the live one and its counter.
    static void Give(Quarn::CurrencyTypes type, int amount) {
        Quarn::Backend::LocalService::SetCurrency({amount, type});
        SetBalance(type, amount);
    }
    static int Stored(Quarn::CurrencyTypes type) {
        return Quarn::Backend::LocalService::CreateOrGetCurrency(type).count;
    }
    static int Live(Quarn::CurrencyTypes type) {
        return Quarn::GameCurrency::CurrencyManager::GetCurrency(type).Balance().Value();
    }
    /// What the top panel's counter shows.
    static int Shown(Quarn::CurrencyTypes type) {
        return Quarn::GameCurrency::CurrencyManager::GetCurrency(type).BarBalanceItem().Price();
    }

    /// Ends the run and starts another on the same saves, with the interface built anew.
    void RestartGame() {
        RestartEngine();
        StartProgress();
        Quarn::WireUi();
        LoadShippedData();
        RebuildInterface("English");
    }
};

}  // namespace Testing
