#pragma once

#include <deque>
#include <vector>

#include "economy/advert_offers/ad_sales_manager.h"
#include "economy/sales/daily_sales_manager.h"
#include "economy/shop/items/ad_item_ui.h"
#include "economy/shop/items/daily_sale_item_ui.h"
#include "economy/shop/shop_sub_window.h"
#include "engine/reactive/subscription.h"

namespace Quarn::UI {

/// A section whose items are the offers of a manager's period, with the time left. While it is open it rebuilds on the
/// manager's `Updated`, and has the manager redraw once the period is over. Its views are recycled through a pool.
template <class Manager, class View>
class PeriodSubWindow : public ShopSubWindow {
public:
    void Open() override {
        if (IsActive) return;
        ShopSubWindow::Open();
        UpdateState();
        _updated = Manager::Instance().Updated.Subscribe([this] { UpdateState(); });
    }
    void Close() override {
        if (!IsActive) return;
        ShopSubWindow::Close();
        _updated = {};
    }
    void UpdateState() {
        for (const Engine::Ref<View>& view : _items) {
            if (!view) continue;
            view->Owner().SetActive(false);
            _pool.push_back(view);
        }
        _items.clear();
        for (const auto& state : Manager::Instance().GetStates()) {
            View& view = GetItemUI();
            view.Owner().SetAsLastSibling();
            view.SetCom(state);
            _items.emplace_back(view);
        }
        Relayout();
    }
    const std::vector<Engine::Ref<View>>& Items() const { return _items; }

    Engine::Ref<View> Prefab;
    Engine::Ref<Engine::UiRect> ItemsContainer;
    Engine::Ref<Engine::Text> TextTimer;

private:
    void OnInit() override { Prefab->Owner().SetActive(false); }
    void OnUpdateSection() override {
        Manager& manager = Manager::Instance();
        const float left = manager.GetCountDown();
        if (left <= 0) manager.TryRest();
        TextTimer->SetText(FormatToHMS(left));
    }
    View& GetItemUI() {
        while (!_pool.empty()) {
            const Engine::Ref<View> view = _pool.front();
            _pool.pop_front();
            if (!view) continue;
            view->Owner().SetActive(true);
            return *view;
        }
        View& view = Engine::Instantiate(*Prefab, &ItemsContainer->Owner());
        view.Owner().SetActive(true);
        return view;
    }

    std::vector<Engine::Ref<View>> _items;
    std::deque<Engine::Ref<View>> _pool;
    Engine::Subscription _updated;
};

/// The day's sales.
class DailySalesSubWindow final : public PeriodSubWindow<DailySalesManager, DailySaleItemUI> {
    Presets::InGameText Title() const override { return Presets::InGameText::DAILY_DEALS; }
};

/// The offers paid by watching adverts.
class AdSalesSubWindow final : public PeriodSubWindow<AdSalesManager, AdItemUI> {
    Presets::InGameText Title() const override { return Presets::InGameText::WATCH_ADS; }
};

}  // namespace Quarn::UI
