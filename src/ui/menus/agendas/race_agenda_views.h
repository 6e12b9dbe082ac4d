#pragma once

#include <memory>

#include "economy/agendas/race_agenda_tracker.h"
#include "engine/reactive/subscription.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/kit/place.h"

namespace Quarn::UI {

/// One task of the race's mission, as the race screen shows it: its short text, a mark once it can no longer be met,
/// and for a timed task the time left.
class RaceAgendaView final : public Engine::Component {
public:
    static constexpr const char* KEY = "agenda_details_{0}_in_game";
    static constexpr const char* KEY_FAILED = "agenda_details_{0}_in_game_fail";

    /// The returned subscription ends the line's own; they also end when the line is destroyed.
    Engine::Subscription Init(std::shared_ptr<Agenda::RaceAgendaTracker> tracker);

    // The layout sets these.
    Engine::Ref<Engine::Object> _failedMark;
    Engine::Ref<Engine::Text> _shortDescription;
    Engine::Ref<Engine::Text> _timer;

private:
    void OnDestroy() override;

    std::shared_ptr<Engine::Subscriptions> _subscriptions;
    /// Kept while the line watches it, so that its values outlive no subscriber.
    std::shared_ptr<Agenda::RaceAgendaTracker> _tracker;
};

/// The panel of the race's agenda tasks. It is rebuilt each time it is switched on, at a race start: it pops open,
/// and five seconds after the race is running its title goes and the list slides into its corner. A mission without
/// tasks shows nothing.
class RaceAgendaViews final : public Engine::Component {
public:
    static constexpr float SECONDS_TO_WAIT_BEFORE_HIDE = 5.0f;

    /// The panel under `parent`. It fills itself each time it is switched on with its parent, as a race starts.
    static RaceAgendaViews& Create(Kit::Under parent, const Kit::At& at);

    const Engine::UiRect& Container() const { return *_container; }
    const Engine::Text& Title() const { return *_title; }

    // The layout sets these. The container's first child is the line template. The title's text sits in a box of
    // its own, with whatever backs it, and the title shows and hides as that whole box.
    Engine::Ref<Engine::UiRect> _container;
    Engine::Ref<Engine::Text> _title;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    Engine::Routine Appear();
    Engine::Object& TitleLine() const;

    Engine::Subscriptions _disposable;
    std::optional<Engine::Vec2> _containerStartPos;
    Engine::Tween _containerTween;
};

}  // namespace Quarn::UI
