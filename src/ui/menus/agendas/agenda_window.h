#pragma once

#include <optional>
#include <vector>

#include "core/events/event_listener.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "ui/lists/strong_scroll_rect.h"
#include "ui/menus/agendas/agenda_views.h"
#include "ui/widgets/custom_slider_ui.h"
#include "ui/windows/window_ui.h"

namespace Quarn::UI {

/// The week's tasks: one row for each, the medal bar with its gift boxes, and the time left until a new week is
/// drawn. Tasks are claimed from their rows and gifts from their boxes; a box that cannot be claimed shows what it
/// holds. It follows the agendas: every change to them rebuilds the rows and the boxes, reusing the earlier ones.
class AgendaWindow final : public WindowUI, public Corvane::Event::IHandleEvent {
public:
    static void Build(AgendaWindow& window);

    const PanelState& TopPanelState() const override { return _topPanelState; }
    void Open(bool isForce) override;
    void Close() override;

    std::vector<Corvane::Event::EventID> EventList() const override;
    void HandleEvent(Corvane::Event::EventID eventId, const std::any& data) override;

    void OnAgendaUpdated();
    void OnAgendaResetSuccess();

    /// The shown rows and boxes, in their order.
    const std::vector<Engine::Ref<AgendaView>>& Items() const { return _items; }
    const std::vector<Engine::Ref<AgendaGiftView>>& GiftItems() const { return _giftItems; }
    const CustomSliderUI& GiftSlider() const { return *_giftSlider; }
    const AgendaGiftRewardView& GiftRewardView() const { return *_agendaGiftReward; }
    const Engine::Text& MedalsCount() const { return *_medalsCount; }
    const Engine::Text& CountTime() const { return *TxtCountTime; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;

    void UpdateCountDown();
    void UpdateAgendaProcess(bool tween);
    void UpdateAgendaView();
    void UpdateGiftView();
    void ShowGiftDetail(const ShowAgendaGiftDetailMessage& message);
    void KillTweens();

    Engine::Ref<Engine::Text> _giftTitle;
    Engine::Ref<Engine::Text> _medalsCount;
    Engine::Ref<Engine::Text> _totalMedals;
    Engine::Ref<Engine::Image> _medalsIcon;
    Engine::Ref<CustomSliderUI> _giftSlider;
    Engine::Ref<Engine::UiRect> _giftParent;
    Engine::Ref<StrongScrollRect> _scrollRect;
    Engine::Ref<AgendaGiftRewardView> _agendaGiftReward;
    Engine::Ref<Engine::Text> TxtCountTime;
    Engine::Ref<CustomButton> BtnCloseAgendaGiftRewardView;
    Engine::Ref<Engine::CanvasGroup> BtnCloseAgendaGiftRewardViewCanvasGroup;
    Engine::Ref<AgendaView> _itemTemplate;
    Engine::Ref<AgendaGiftView> _giftTemplate;

    std::vector<Engine::Ref<AgendaView>> _items;
    std::vector<Engine::Ref<AgendaView>> _pool;
    std::vector<Engine::Ref<AgendaGiftView>> _giftItems;
    std::vector<Engine::Ref<AgendaGiftView>> _poolGiftItems;

    Engine::Transient<std::optional<Corvane::Event::EventListener>> _listener;

    Engine::Tween _tweenSlider;
    Engine::Tween _tweenTxtMedals;
    Engine::Subscription _updated;
    Engine::Subscription _resetSuccess;
};

}  // namespace Quarn::UI
