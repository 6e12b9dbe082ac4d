#pragma once

#include <optional>

#include "core/events/event_listener.h"
#include "economy/shop/pack_sub_windows.h"
#include "economy/shop/pay_complete_message.h"
#include "economy/shop/period_sub_windows.h"
#include "economy/shop/special_offer_sub_window.h"
#include "ui/lists/strong_scroll_rect.h"
#include "ui/windows/window_ui.h"

namespace Quarn::UI {

/// The shop: one strip that scrolls sideways through seven sections, the special offers, the part packs, the day's
/// sales, the advert offers and the packs of keycards, crystals and coins. It grants nothing itself; its items open
/// their confirmations and offers, or act through the managers of the sales. It opens without a configuration:
///
///     UIManager::Instance()->OpenWindow(UiWindows::Shop);
///
/// While it is open, crystals granted for adverts are shown in the reward window.
class ShopWindow final : public WindowUI, public Corvane::Event::IHandleEvent {
public:
    static void Build(ShopWindow& window);

    const PanelState& TopPanelState() const override { return _topPanelState; }
    void Open(bool isForce) override;
    void Close() override;
    /// Nothing to do: the sections refresh themselves.
    void RefreshContainState() {}

    std::vector<Corvane::Event::EventID> EventList() const override;
    void HandleEvent(Corvane::Event::EventID eventId, const std::any& data) override;

    StrongScrollRect& Scroll() const { return *_scrollRect; }
    SpecialOfferSubWindow& SpecialOffers() const { return *_specialOfferSubWindow; }
    PartPackSubWindow& PartPacks() const { return *_partPackSubWindow; }
    DailySalesSubWindow& DailySales() const { return *_dailySalesSubWindow; }
    AdSalesSubWindow& AdSales() const { return *_adSalesSubWindow; }
    KeycardSubWindow& Keycards() const { return *_keycardSubWindow; }
    CrystalsSubWindow& Crystals() const { return *_crystalsSubWindow; }
    CoinSubWindow& Coins() const { return *_coinSubWindow; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void InitTextFields() override;
    void HandleOnPayComplete(const PayCompleteMessage& message);
    /// In the order in which they open and close, after the special offers.
    std::vector<ShopSubWindow*> Sections() const;

    Engine::Ref<StrongScrollRect> _scrollRect;
    Engine::Ref<SpecialOfferSubWindow> _specialOfferSubWindow;
    Engine::Ref<PartPackSubWindow> _partPackSubWindow;
    Engine::Ref<DailySalesSubWindow> _dailySalesSubWindow;
    Engine::Ref<AdSalesSubWindow> _adSalesSubWindow;
    Engine::Ref<KeycardSubWindow> _keycardSubWindow;
    Engine::Ref<CrystalsSubWindow> _crystalsSubWindow;
    Engine::Ref<CoinSubWindow> _coinSubWindow;
    /// A notice that adverts are gone from the game on the channel that sells that.
    Engine::Ref<Engine::Object> _removeAdTips;
    Engine::Ref<Engine::Text> _removeAdTipsText;
    Engine::Transient<std::optional<Corvane::Event::EventListener>> _eventListener;
};

}  // namespace Quarn::UI
