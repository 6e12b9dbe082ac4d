/*
 * Fills the race screen's task panel from the current mission's trackers and runs its entrance and
 * its retreat into the corner. Enabling the panel binds one line to each tracker, collects the
 * lines' subscriptions and starts the routine; disabling it ends those subscriptions and puts the
 * container back for the next run. Between the two, each line refreshes itself from its tracker's
 * values.
 */
#include "ui/menus/agendas/race_agenda_views.h"

#include <chrono>
#include <string>

#include "core/texts/in_game_text.h"
#include "core/texts/text_presets.h"
#include "data/currency/text_formatter.h"
#include "data/game_state/game_mode_manager.h"
#include "economy/agendas/agendas_manager.h"
#include "engine/base/format.h"
#include "engine/base/strings.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_tweens.h"
#include "ui/lists/collection_instantiator.h"

namespace Quarn::UI {

using namespace Engine;

using Agenda::AgendasManager;
using Agenda::RaceAgendaTracker;
using Presets::InGameText;
using Presets::TextPresets::GetLocalization;

namespace {

bool IsRaceRunning() {
    const auto game = GameModes::GameModeManager::Find();
    return game && game->State() == GameModes::GameModeState::GAME_RUNING;
}

}  // namespace

// The old group is cleared before a new one is made, so the same line can be bound again to
// another tracker. `tracker` must not be null, as its agenda is read at once.
Subscription RaceAgendaView::Init(std::shared_ptr<RaceAgendaTracker> tracker) {
    if (_subscriptions) _subscriptions->Clear();
    _subscriptions = std::make_shared<Subscriptions>();
    _tracker = std::move(tracker);
    const TaskTypes kind = AllTableExtension::ToTaskTypes(_tracker->GetAgenda());

    *_subscriptions += _tracker->Timer.Subscribe([this](const TimeSpan& left) {
        // The tracker allows a second's grace past the limit; the player reads the limit itself.
        _timer->SetText(TextFormatter::FormatDate(std::chrono::duration<double>(left - std::chrono::seconds(1))));
    });
    // The callback keeps its own copy of the name, because it runs long after Init has returned.
    const std::string name = ToLower(EnumName(kind));
    *_subscriptions += _tracker->Failed.Subscribe([this, name](bool failed) {
        _failedMark->SetActive(failed);
        _shortDescription->SetText(GetLocalization(Format(failed ? KEY_FAILED : KEY, name)));
    });
    _timer->Owner().SetActive(kind == TaskTypes::TimeMission);

    // The group is captured by shared pointer, not through `this`, so the caller can still end it
    // after the line is gone.
    return Subscription([group = _subscriptions] { group->Clear(); });
}

void RaceAgendaView::OnDestroy() {
    if (_subscriptions) _subscriptions->Clear();
    _tracker.reset();
}

void RaceAgendaViews::OnStart() {
    if (!_containerStartPos) _containerStartPos = _container->AnchoredPosition();
}

void RaceAgendaViews::OnEnable() {
    // Recorded only once, before the first slide. Whichever of OnStart and OnEnable runs first
    // takes it, and later runs keep that value.
    if (!_containerStartPos) _containerStartPos = _container->AnchoredPosition();
    const auto& trackers = AgendasManager::Instance().CurrentMissionAgendas();
    const bool any = !trackers.empty();
    TitleLine().SetActive(any);
    _container->Owner().SetActive(any);
    if (!any) return;

    _title->SetText(GetLocalization(InGameText::AGENDA));
    CollectionInstantiator::Update<RaceAgendaView>(
        _container->Owner(), trackers, [this](RaceAgendaView& line, const std::shared_ptr<RaceAgendaTracker>& tracker) {
            _disposable += line.Init(tracker);
        });
    StartRoutine(Appear());
}

Routine RaceAgendaViews::Appear() {
    Object& container = _container->Owner();
    container.SetLocalScale(Vec3(0, 1, 1));
    co_await Seconds(0.4f);
    Tweens::ScaleX(container, 1, 0.4f).SetEase(Ease::OutBack);
    while (!IsRaceRunning()) co_await NextFrame();
    // The wait counts from the moment the race runs, not from the panel's appearance, so a long
    // countdown doesn't use it up.
    co_await Seconds(SECONDS_TO_WAIT_BEFORE_HIDE);
    TitleLine().SetActive(false);
    _containerTween = Tweens::AnchoredMove(*_container, {0, 0}, 0.5f).SetEase(Ease::InOutBack);
}

Object& RaceAgendaViews::TitleLine() const {
    return *_title->Owner().Parent();
}

void RaceAgendaViews::OnDisable() {
    // The routine goes first, so that it can't start a slide after the container has been put
    // back.
    StopAllRoutines();
    if (_containerStartPos) _container->SetAnchoredPosition(*_containerStartPos);
    _container->Owner().SetLocalScale(Vec3(1, 1, 1));
    _containerTween.Kill();
    _containerTween = Tween();
    _disposable.Clear();
}

}  // namespace Quarn::UI
