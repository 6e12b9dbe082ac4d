#pragma once

#include <functional>
#include <memory>

#include "ui/popups/base_pop_ups.h"

namespace Quarn::UI {

/// The offer to a rover whose battery is empty: 30 % of the battery for a rewarded advert, or 60 % for 6 crystals. The
/// race goes on while it is open.
///
/// The race screen's empty-battery panel opens it, once in a rover's life:
///
///     UIManager::Instance()->OpenWindow(UiWindows::PopRefuelEnergy,
///         std::make_shared<PopUpRefuelEnergy::PopUpRefuelEnergyConfig>([] { /* the player declined */ }));
///
/// It pays at most once for each opening, and closes without a word when the race ends under it.
class PopUpRefuelEnergy final : public BasePopUpApply {
public:
    class PopUpRefuelEnergyConfig : public BaseWindowConfig {
    public:
        explicit PopUpRefuelEnergyConfig(std::function<void()> onClose) : OnClose(std::move(onClose)) {}

        /// When the player cancels.
        std::function<void()> OnClose;
    };

    static void Build(PopUpRefuelEnergy& window);

    void SetWindowConfig(const std::shared_ptr<BaseWindowConfig>& config) override;
    void Open(bool isForce) override;
    void Close() override;
    /// The back key declines, as the cross does.
    void OnBackButton() override { Cancel(); }

    void AdRefuel();
    void CostRefuel();
    void Cancel();
    void UpdateUI();

private:
    void OnCreate() override;
    void OnUpdate() override;
    /// Its own buttons are bound once, at creation.
    void InitButtons() override {}
    void SetInteractiveButton(bool isInteractive) override;
    /// Fills the battery and closes; nothing once the pop-up has already acted, or when there is no rover.
    void Refuel(float factor);
    /// Declines for the player when the rover has no battery left to fill; whether it did.
    bool WithdrawIfNothingToFill();
    /// Whether a click may still act: open, not yet paid or declined, and no advert running.
    bool IsAwaitingChoice() const { return IsActive() && !_isSettled && !_isAdvertRunning; }

    std::shared_ptr<PopUpRefuelEnergyConfig> _config;
    Engine::Ref<Engine::Text> TxtCost;
    Engine::Ref<Engine::Text> TxtAdFactor;
    Engine::Ref<Engine::Text> TxtCrystalFactor;
    Engine::Ref<Kit::PushButton> BtnAd;
    Engine::Ref<Kit::PushButton> BtnCost;
    Engine::Ref<Engine::Button> BtnCancel;
    /// Paid, declined, or closed by the end of the race.
    bool _isSettled = false;
    bool _isAdvertRunning = false;
};

}  // namespace Quarn::UI
