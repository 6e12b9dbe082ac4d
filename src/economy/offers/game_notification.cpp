/*
 * Keeps a set of raised flags and an event that tells of each change, both in one object per run.
 */
#include "economy/offers/game_notification.h"

#include <set>

#include "engine/runtime.h"

namespace Quarn::GameNotification {

namespace {

struct Flags {
    std::set<NotificationName> raised;
    Engine::Event<NotificationChanged> changed;
};

Flags& Notifications() {
    return Engine::PerRun<Flags>();
}

}  // namespace

bool HasNotification(NotificationName name) {
    return Notifications().raised.contains(name);
}

// The set changes before the event is raised, so a handler that asks HasNotification sees the new
// state. Raising a flag twice still needs only one MarkNotificationDone.
void RegisterNotification(NotificationName name, bool /*isTemp*/) {
    Notifications().raised.insert(name);
    Notifications().changed.Raise({ModifyType::Add, name});
}

void MarkNotificationDone(NotificationName name) {
    Notifications().raised.erase(name);
    Notifications().changed.Raise({ModifyType::Remove, name});
}

const Engine::Event<NotificationChanged>& OnNotificationChanged() {
    return Notifications().changed;
}

}  // namespace Quarn::GameNotification
