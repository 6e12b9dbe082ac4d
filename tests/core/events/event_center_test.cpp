/*
 * Checks in which order the event bus calls its listeners, what a change during a notice does, and
 * how long listeners and global commands last. Mark subscribes a letter and Notice sends an event
 * and returns the letters gathered, so an order of calls reads as a string. A listener stays
 * subscribed while its Subscription is held; assigning an empty one drops it.
 */
#include "core/events/event_center.h"

#include "core/ports.h"
#include "support/engine_test.h"

using namespace Corvane::Event;
using Engine::Subscription;

namespace {

// Names its event through kEventId, which is how Listen<Repaired> and Notice(Repaired{...}) meet
// on one id without being passed it.
struct Repaired {
    static constexpr EventID kEventId = EventID::Repair;
    int points;
};

// Asks for the ids it is built with and records those that arrive, in order, so that a test can
// see what an EventListener lets through.
struct Receiver : IHandleEvent {
    explicit Receiver(std::vector<EventID> wanted) : ids(std::move(wanted)) {}
    std::vector<EventID> EventList() const override { return ids; }
    void HandleEvent(EventID id, const std::any&) override { heard.push_back(id); }

    std::vector<EventID> ids;
    std::vector<EventID> heard;
};

class EventCenterTest : public Testing::EngineTest {
protected:
    Subscription Mark(char letter, EventID id = EventID::Test) {
        return EventCenter::Instance().Listen(id, [this, letter] { trace += letter; });
    }
    std::string Notice(EventID id = EventID::Test) {
        EventCenter::Instance().Notice(id);
        return std::exchange(trace, "");
    }

    std::string trace;
};

TEST_F(EventCenterTest, ANewListenerTakesTheSlotThatWasFreedLast) {
    Subscription a = Mark('a'), b = Mark('b'), c = Mark('c');
    EXPECT_EQ(Notice(), "abc");
    a = {};
    b = {};
    // The slots freed by a and b are reused last first: d takes b's, e takes a's, and f, finding
    // none free, goes behind c. Read by slot, that is "edcf".
    const Subscription d = Mark('d'), e = Mark('e'), f = Mark('f');
    EXPECT_EQ(Notice(), "edcf");
}

TEST_F(EventCenterTest, ChangesDuringANoticeCountInThatNotice) {
    Subscription first, second, added;
    // The letter c is subscribed while no slot is free, so it lands behind the other two, where
    // the running notice still reaches it; b is dropped before its turn. The listener releases
    // itself last, so nothing uses its captures afterwards.
    first = EventCenter::Instance().Listen(EventID::Test, [&] {
        added = Mark('c');
        second = {};
        first = {};
    });
    second = Mark('b');
    EXPECT_EQ(Notice(), "c");
}

TEST_F(EventCenterTest, CarriesAMessageToItsListenersAndAnErrorBackToTheSender) {
    int points = 0;
    const Subscription listening = EventCenter::Instance().Listen<Repaired>([&](const Repaired& message) {
        if (message.points < 0) throw std::invalid_argument("negative");
        points = message.points;
    });
    EventCenter::Instance().Notice(Repaired{7});
    EXPECT_EQ(points, 7);
    EXPECT_THROW(EventCenter::Instance().Notice(Repaired{-1}), std::invalid_argument);
}

TEST_F(EventCenterTest, AListenerCanMuteOneIdAndRegistersOnlyOnce) {
    Receiver receiver({EventID::Test, EventID::WheelUpdate});
    EventListener listener(receiver, true);
    // Built with true, the listener has already registered itself, so this second attempt is
    // turned down.
    EXPECT_FALSE(EventCenter::Instance().RegisterListener(listener));

    listener.DisableEventHandle(EventID::Test);
    Notice(EventID::Test);
    Notice(EventID::WheelUpdate);
    listener.EnableAll();
    Notice(EventID::Test);
    listener.Dispose();
    Notice(EventID::Test);
    // Of the four notices, the muted Test and the Test after Dispose are missing.
    EXPECT_THAT(receiver.heard, testing::ElementsAre(EventID::WheelUpdate, EventID::Test));

    Receiver twice({EventID::Test, EventID::Test});
    EXPECT_THROW(EventListener(twice, true), std::invalid_argument);
}

TEST_F(EventCenterTest, TheFirstGlobalCommandStaysAndRunsBeforeTheListeners) {
    struct PopUp : Quarn::IPopUpPackCommand {
        explicit PopUp(std::string& text) : trace(text) {}
        void Execute(const std::any&) override { trace += 'P'; }
        std::string& trace;
    };
    // Fails the test if it runs, which proves that a second command bound to the same id does not
    // replace the first.
    struct Latecomer : ICommand {
        void Execute(const std::any&) override { ADD_FAILURE(); }
    };
    const Subscription listening = Mark('a', EventID::PopUpPackWindowBackMenu);
    EXPECT_THAT(Quarn::UnwiredPorts(), testing::Contains("PopUpPackCommand"));
    // The throw skips the emptying of trace in Notice, so an "a" from a listener would remain and
    // show in the last check. "Pa" there tells that the unwired port stopped the notice before the
    // listeners.
    EXPECT_THROW(Notice(EventID::PopUpPackWindowBackMenu), std::logic_error);

    Quarn::PopUpPackCommandPort.Wire<PopUp>(trace);
    EventCenter::BindGlobalCommand<Latecomer>(EventID::PopUpPackWindowBackMenu);
    EXPECT_EQ(Notice(EventID::PopUpPackWindowBackMenu), "Pa");
}

TEST_F(EventCenterTest, AListenerOfAnEarlierRunLeavesTheNewBusAlone) {
    Subscription old = Mark('o');
    RestartEngine();
    const Subscription fresh = Mark('n');
    // Releasing a subscription from before the restart must not free a slot of the new bus, or n
    // could be lost with it.
    old = {};
    EXPECT_EQ(Notice(), "n");
}

}  // namespace
