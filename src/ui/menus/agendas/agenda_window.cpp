/*
 * Shows the week's tasks, medals and gifts as AgendasManager reports them. Open draws everything
 * and then subscribes, and the manager's two events redraw through the same three Update methods,
 * with a running bar for an update and a jump for a new week. Each rebuild returns the rows and
 * boxes to their pools before taking them out again. OnUpdate keeps the countdown going and asks
 * for a reset once it has run out. Close ends the subscriptions and tweens, and the next Open
 * draws afresh.
 */
#include "ui/menus/agendas/agenda_window.h"

#include <algorithm>
#include <cmath>

#include "core/texts/text_presets.h"
#include "data/progress/core_data.h"
#include "data/progress/user_progress.h"
#include "data/tables/table_helper.h"
#include "economy/agendas/agendas_manager.h"
#include "engine/base/math.h"
#include "engine/base/strings.h"
#include "engine/tween/tweens.h"
#include "sdk/lumo_sdk.h"
#include "sdk/lumo_sdk_extension.h"

namespace Quarn::UI {

using namespace Engine;

using Agenda::AgendasManager;
using Agenda::AgendaState;
using Corvane::Event::EventID;
using Lumo::LumoSdk;
using Lumo::LumoSdkExtension::TryShowInters;
using Presets::InGameText;
using Presets::TextPresets::GetLocalization;

namespace {

// Shared by the bar and the medal count, so that both arrive together.
constexpr float kBarSeconds = 0.5f;

/// Done and waiting for its claim first, then what can be raced now, then what waits for its mission, claimed last.
int Priority(const AgendaState& state, const Tables::TableAgenda& row) {
    // Claimed is tested first, since a claimed task that is also complete would otherwise come out
    // as 1 and lead the list.
    if (state.IsClaim) return 4;
    if (state.IsComplete) return 1;
    return Data::CoreData::BasicUserProgress().IsMissionUnlocked(row.MissionId) ? 2 : 3;
}

/// One from the pool, or a fresh copy of the template under `parent`.
template <class T>
T& Take(std::vector<Ref<T>>& pool, const T& original, Object& parent) {
    // A pooled view comes back inactive with its old name and content, so the caller has to name,
    // activate and fill it.
    if (!pool.empty()) {
        T& view = *pool.back();
        pool.pop_back();
        return view;
    }
    T& view = Instantiate(original, &parent);
    view.Owner().SetLocalPosition(Vec3(0));
    view.Owner().SetLocalRotation(Quat(1, 0, 0, 0));
    view.Owner().SetLocalScale(1.0f);
    return view;
}

}  // namespace

void AgendaWindow::OnCreate() {
    WindowUI::OnCreate();
    _listener.emplace(*this, true);
    // The listener exists from here on but stays off until Open, so a closed window does not
    // answer a tapped gift box.
    _listener->DisableAll();
    _itemTemplate->Owner().SetActive(false);
    _giftTemplate->Owner().SetActive(false);
    _agendaGiftReward->Initialize(*BtnCloseAgendaGiftRewardViewCanvasGroup, *BtnCloseAgendaGiftRewardView);
    _agendaGiftReward->Hide();
    _topPanelState.ShiftCurrencies = true;
    _topPanelState.ShowBackground = true;
    _topPanelState.ShowBackButton = true;
    _topPanelState.OnBackButtonClicked = [this] { Close(); };
    _topPanelState.WindowTitle = InGameText::AGENDA;
}

void AgendaWindow::OnDestroy() {
    WindowUI::OnDestroy();
    if (_listener.has_value()) _listener->Dispose();
    KillTweens();
    _updated.End();
    _resetSuccess.End();
}

void AgendaWindow::Open(bool /*isForce*/) {
    WindowUI::Open(false);
    if (_listener.has_value()) _listener->EnableAll();
    _giftTitle->SetText(GetLocalization(InGameText::DAILY_GIFT));
    _scrollRect->SetNormalizedPosition(1, kVertical);

    UpdateAgendaProcess(false);
    UpdateAgendaView();
    UpdateGiftView();

    AgendasManager& agendas = AgendasManager::Instance();
    // Ends what an earlier Open without a Close left, so that one change does not redraw the
    // window twice.
    _updated.End();
    _resetSuccess.End();
    _updated = agendas.Updated.Subscribe([this] { OnAgendaUpdated(); });
    _resetSuccess = agendas.OnResetSuccess.Subscribe([this] { OnAgendaResetSuccess(); });

    agendas.MarkOpen();
    TryShowInters(LumoSdk::Instance(), Lumo::IntersScene::agenda);
    Lumo::LumoSdkExtension::DotPanelEvent(Lumo::LumoSdk::Instance(), "任务");
    // Comes after the subscriptions: if the time has already run out this calls TryReset, and the
    // reset event must find the window listening.
    UpdateCountDown();
}

void AgendaWindow::Close() {
    if (_listener.has_value()) _listener->DisableAll();
    _agendaGiftReward->Hide();
    _updated.End();
    _resetSuccess.End();
    KillTweens();
    WindowUI::Close();
    Lumo::LumoSdkExtension::DotPanelEvent(Lumo::LumoSdk::Instance(), "主界面");
}

std::vector<EventID> AgendaWindow::EventList() const {
    return {EventID::ShowAgendaGiftDetail};
}

void AgendaWindow::HandleEvent(EventID /*eventId*/, const std::any& data) {
    // The pointer form of any_cast gives null for another type, so such an event is ignored and
    // nothing is thrown.
    if (const auto* message = std::any_cast<ShowAgendaGiftDetailMessage>(&data)) ShowGiftDetail(*message);
}

void AgendaWindow::ShowGiftDetail(const ShowAgendaGiftDetailMessage& message) {
    _agendaGiftReward->Show(message.State, message.Position);
}

void AgendaWindow::OnAgendaUpdated() {
    UpdateAgendaProcess(true);
    UpdateAgendaView();
    UpdateGiftView();
}

void AgendaWindow::OnAgendaResetSuccess() {
    UpdateAgendaProcess(false);
    UpdateAgendaView();
    UpdateGiftView();
}

void AgendaWindow::OnUpdate() {
    UpdateCountDown();
}

void AgendaWindow::UpdateCountDown() {
    AgendasManager& agendas = AgendasManager::Instance();
    const float left = agendas.GetCountDown();
    // Whole seconds, held at 0 once the time is up: 93784.5 reads 1 day, 2 hours, 3 minutes and 4
    // seconds. The reset below tests the uncut value, so 0.6 shows zeros without asking for it
    // yet. After that it is asked for at each update until the manager's countdown is above 0
    // again.
    const long long s = std::max(0LL, static_cast<long long>(left));
    TxtCountTime->SetText(
        GetLocalization("agenda_reset_countdown", s / 86400, (s % 86400) / 3600, (s % 3600) / 60, s % 60));
    // The manager raises its reset event once it has drawn the new week, which rebuilds the window.
    if (left <= 0) agendas.TryReset();
}

void AgendaWindow::KillTweens() {
    _tweenSlider.Kill();
    _tweenTxtMedals.Kill();
}

void AgendaWindow::UpdateAgendaProcess(bool tween) {
    const AgendasManager& agendas = AgendasManager::Instance();
    const int current = agendas.CurrentMedals();
    const int max = agendas.MaxMedals();
    // Two tweens must not write to the same widget. The new one starts from what is shown: stopped
    // at 50 on the way to 60, the bar goes on from 50.
    KillTweens();
    _giftSlider->SetMaxValue(static_cast<float>(max));
    const float target = static_cast<float>(current);
    // The bar runs forward only; standing above the target, it jumps back. The count below runs
    // either way.
    if (tween && _giftSlider->Value() <= target) {
        CustomSliderUI& slider = *_giftSlider;
        _tweenSlider = Tweens::Value(slider, slider.Value(), target, kBarSeconds,
                                     [&slider](float value) { slider.SetValue(value); });
    } else {
        _giftSlider->SetValue(target);
    }
    _totalMedals->SetText(std::to_string(max));
    if (!tween) {
        _medalsCount->SetText(std::to_string(current));
        return;
    }
    // The number on screen is the starting point. Values on the way are rounded, 37.5 to 38, and a
    // text that is not a number is replaced directly.
    if (const auto shown = ParseInt(_medalsCount->GetText())) {
        Text& text = *_medalsCount;
        _tweenTxtMedals = Tweens::Value(text, static_cast<float>(*shown), target, kBarSeconds, [&text](float value) {
            text.SetText(std::to_string(static_cast<int>(std::lround(value))));
        });
    } else {
        _medalsCount->SetText(std::to_string(current));
    }
}

void AgendaWindow::UpdateAgendaView() {
    const auto& tables = Tables::TableHelper::AllTables();
    struct Entry {
        AgendaState state;
        int priority;
        int sortNum;
    };
    std::vector<Entry> entries;
    for (const AgendaState& state : AgendasManager::Instance().GetAgendaStates()) {
        const Tables::TableAgenda& row = tables.FindTableAgendaById(state.AgendaID);
        entries.push_back({state, Priority(state, row), row.SortNum});
    }
    // Priority decides before SortNum: an unlocked task with SortNum 7 comes before a locked one
    // with SortNum 1. Full ties keep the manager's order.
    std::ranges::stable_sort(entries, [](const Entry& a, const Entry& b) {
        return a.priority != b.priority ? a.priority < b.priority : a.sortNum < b.sortNum;
    });

    for (const auto& item : _items) {
        item->Owner().SetActive(false);
        _pool.push_back(item);
    }
    _items.clear();
    Object& content = _scrollRect->Content()->Owner();
    for (const Entry& entry : entries) {
        AgendaView& view = Take(_pool, *_itemTemplate, content);
        view.Owner().SetName("Agenda" + std::to_string(entry.state.AgendaID));
        view.Owner().SetActive(true);
        // The pool hands back the last released row first, so without this reused rows would stand
        // in the wrong order.
        view.Owner().SetAsLastSibling();
        view.SetCom(entry.state);
        _items.emplace_back(view);
    }
}

void AgendaWindow::UpdateGiftView() {
    const AgendasManager& agendas = AgendasManager::Instance();
    const int current = agendas.CurrentMedals();
    const int max = agendas.MaxMedals();
    for (const auto& gift : _giftItems) {
        gift->Owner().SetActive(false);
        _poolGiftItems.push_back(gift);
    }
    _giftItems.clear();
    const auto states = agendas.GetGiftStates();
    for (std::size_t i = 0; i < states.size(); ++i) {
        AgendaGiftView& view = Take(_poolGiftItems, *_giftTemplate, _giftParent->Owner());
        view.Owner().SetName("Gift" + std::to_string(i));
        view.Owner().SetActive(true);
        // The last state gets the big box whatever its medals, so the order of the manager's list
        // matters.
        view.SetCom(states[i], current, i + 1 == states.size());
        // A need of 30 medals out of 120 puts the box at 0.25. A need above the maximum stays at
        // the end, and a maximum of 0 puts the boxes at the start instead of dividing by it.
        const float at = max > 0 ? Clamp01(static_cast<float>(states[i].NeedMedals) / static_cast<float>(max)) : 0;
        // Anchored at its share of the bar, so that it keeps its place on a bar of any width.
        UiRect& rect = *view.Owner().Get<UiRect>();
        rect.SetAnchors({at, 0.5f}, {at, 0.5f});
        rect.SetAnchoredPosition({0, 0});
        _giftItems.emplace_back(view);
    }
}

}  // namespace Quarn::UI
