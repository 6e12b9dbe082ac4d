#pragma once

#include "engine/reactive/event.h"

namespace Quarn {

enum class NotificationName { ShopNew };
enum class ModifyType { Add, Remove };

struct NotificationChanged {
    Quarn::ModifyType ModifyType{};
    Quarn::NotificationName NotificationName{};
};

/// Flags of news that the player has not looked at. They last for the run.
namespace GameNotification {

bool HasNotification(NotificationName name);
/// Both announce it even when nothing changes. `isTemp` has no effect.
void RegisterNotification(NotificationName name, bool isTemp = false);
void MarkNotificationDone(NotificationName name);
const Engine::Event<NotificationChanged>& OnNotificationChanged();

}  // namespace GameNotification
}  // namespace Quarn
