/*
 * Follows one notification flag as it is cleared, set twice, cleared again and lost with a
 * restart, while a subscriber notes the changes announced. The list at the end checks their number
 * and order, not just the flag.
 */
#include "economy/offers/game_notification.h"

#include "support/engine_test.h"

namespace Testing {
namespace {

using namespace Quarn;
using GameNotificationTest = EngineTest;

TEST_F(GameNotificationTest, EveryChangeIsAnnouncedEvenWhenTheFlagStaysAsItWas) {
    std::vector<ModifyType> heard;
    const Engine::Subscription listening =
        GameNotification::OnNotificationChanged().Subscribe([&](const NotificationChanged& change) {
            EXPECT_EQ(change.NotificationName, NotificationName::ShopNew);
            heard.push_back(change.ModifyType);
        });
    // The flag is not set yet, and still this gives the first Remove in the list.
    GameNotification::MarkNotificationDone(NotificationName::ShopNew);
    EXPECT_FALSE(GameNotification::HasNotification(NotificationName::ShopNew));
    GameNotification::RegisterNotification(NotificationName::ShopNew);
    // The flag is set already, so this call leaves it as it was but adds the second Add.
    GameNotification::RegisterNotification(NotificationName::ShopNew, true);
    EXPECT_TRUE(GameNotification::HasNotification(NotificationName::ShopNew));
    GameNotification::MarkNotificationDone(NotificationName::ShopNew);
    EXPECT_FALSE(GameNotification::HasNotification(NotificationName::ShopNew));
    EXPECT_EQ(heard, (std::vector{ModifyType::Remove, ModifyType::Add, ModifyType::Add, ModifyType::Remove}));

    GameNotification::RegisterNotification(NotificationName::ShopNew);
    RestartEngine();
    EXPECT_FALSE(GameNotification::HasNotification(NotificationName::ShopNew)) << "flags last for the run";
}

}  // namespace
}  // namespace Testing
