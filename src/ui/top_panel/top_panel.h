#pragma once

#include <vector>

#include "ui/kit/controls.h"
#include "ui/top_panel/currency_slot.h"
#include "ui/top_panel/panel_state.h"

namespace Quarn::UI {

class NotificationMark;

/// The strip across the top of the menus: its buttons, the window's title and the counters. The window manager gives it
/// the state of whatever view is on top.
class TopPanel : public Engine::UiComponent {
public:
    using State = PanelState;

    static constexpr float CURRENCY_POS_X = -26;
    static constexpr float CURRENCY_POS_X_OFFSET = -135;

    /// It shows nothing until its first state.
    static TopPanel& Create(Engine::Object& parent);

    void SetState(const State& state);
    void SetVisible(bool visible);
    /// Of the counters.
    void SetButtonsActive(bool isActive);
    /// Null when the state has no counter for the currency.
    CurrencySlot* GetCurrencySlotPosition(CurrencyTypes type) const;
    float PanelHeight() const { return _background->Box().Height(); }

private:
    void Build();
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { _clicks.Clear(); }

    void ShowStarRoad(const State& state);
    void ShowCounters(const State& state);
    void BindCurrencyView(CurrencySlot& slot, CurrencyTypes type);
    void ToggleSettings();

    Engine::Ref<Engine::Image> _background;
    Engine::Ref<Kit::PushButton> _backButton;
    Engine::Ref<Kit::PushButton> _pilotSkinsButton;
    Engine::Ref<Kit::PushButton> _settingsButton;
    Engine::Ref<Engine::Button> _starRoadButton;
    Engine::Ref<Engine::Image> _starRoadBackgroundImage;
    Engine::Ref<Engine::Image> _starRoadNewShine;
    Engine::Ref<NotificationMark> _starRoadMark;
    Engine::Ref<CurrencySlot> _starsCurrencySlot;
    Engine::Ref<Engine::Text> _windowNameLabel;
    /// Its first child is the template of the counters.
    Engine::Ref<Engine::UiRect> _uiCurrencyContainer;
    Engine::Ref<Engine::UiRect> _gameClubButtonPoint;

    std::vector<Engine::Ref<CurrencySlot>> _currencySlots;
    std::function<void()> _backButtonAction;
    bool _isBlockStarRoadClick = false;
    Engine::Tween _slide;
    Engine::Subscriptions _stateDisposable;
    Engine::Subscriptions _clicks;
    Engine::Subscription _settingsClosing;
};

}  // namespace Quarn::UI
