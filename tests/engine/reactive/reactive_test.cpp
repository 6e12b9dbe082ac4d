/*
 * Exercises events, observable values and collections, and timers by letting handlers write down
 * what they hear and comparing that record with the expected order. Subscriptions are kept in
 * tokens, and several tests hinge on when a token ends relative to a dispatch.
 */
#include "engine/base/format.h"
#include "engine/reactive/observable.h"
#include "engine/reactive/observable_list.h"
#include "engine/reactive/observable_map.h"
#include "engine/reactive/timers.h"
#include "engine/scene/time.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;

TEST(Event, LetsHandlersChangeItDuringADispatch) {
    Event<int> event;
    std::string heard;
    Subscription first, second, late;
    // The first handler ends itself and the second, so "b" is never heard. The late one joins
    // during the dispatch and misses it, but hears the nested Raise as "c". The one-time handler
    // must be ended before it is called, or that Raise would recurse without end: "a", "o", "c".
    first = event.Subscribe([&](int) {
        heard += "a";
        first.End();
        second.End();
        late = event.Subscribe([&](int) { heard += "c"; });
    });
    second = event.Subscribe([&](int) { heard += "b"; });
    const Subscription once = event.SubscribeOnce([&](int depth) {
        heard += "o";
        event.Raise(depth + 1);
    });
    event.Raise(0);
    EXPECT_EQ(heard, "aoc");
}

TEST(Event, MayDieInsideItsDispatchAndBeforeItsTokens) {
    auto event = std::make_unique<Event<>>();
    // The event is destroyed while it is calling this handler, so the dispatch must stop without
    // touching it again. Both tokens then outlive it.
    const Subscription killer = event->Subscribe([&] { event.reset(); });
    const Subscription after = event->Subscribe([] { ADD_FAILURE(); });
    event->Raise();
    EXPECT_FALSE(event);
}

TEST(Observable, GivesTheCurrentValueThenOnlyChangesUnlessForced) {
    Observable<int> value(1);
    std::vector<int> heard;
    const Subscription listening = value.Subscribe([&](int number) { heard.push_back(number); });
    // Equal to the current value and therefore silent; Force(2) below is heard although nothing
    // changes.
    value.Set(1);
    value.Set(2);
    value.Force(2);
    EXPECT_THAT(heard, ElementsAre(1, 2, 2));
}

TEST(ObservableCollections, AnnounceEachChangeAfterMakingIt) {
    ObservableList<char> list;
    ObservableMap<std::string, int> map;
    std::vector<std::string> heard;
    Subscriptions listening;
    listening += list.Changed.Subscribe([&] { heard.emplace_back(list.begin(), list.end()); });
    listening += map.Replaced.Subscribe([&](const std::string& key, int) { heard.push_back(key); });
    // Where the item really went, also from an index past the end.
    listening += list.Added.Subscribe([&](int index, char) { heard.push_back(std::to_string(index)); });
    listening += list.Moved.Subscribe([&](int from, int to) { heard.push_back(Format("{0}>{1}", from, to)); });
    list.Add('a');
    // Index 7 is past the end, so the item lands at 1, and that is the index announced. Added and
    // Moved come before Changed, though Changed was subscribed first.
    list.Insert(7, 'b');
    list.Move(0, 9);
    list.Remove('b');
    // Only the second "z" replaces an entry, and it keeps its first place among the keys.
    for (const char* key : {"z", "y", "z"}) map.Set(key, 1);
    EXPECT_THAT(heard, ElementsAre("0", "a", "1", "ab", "0>1", "ba", "a", "z"));
    EXPECT_THAT(map.Entries().Keys(), ElementsAre("z", "y"));
}

using TimersTest = Testing::EngineTest;

TEST_F(TimersTest, FollowTheirClockAndEndWithTheirToken) {
    int scaled = 0, real = 0;
    const Subscription once = Timers::After(0.5f, [&] { ++scaled; });
    Subscription repeating = Timers::Every(0.3f, [&] { ++real; }, Timers::Clock::Real);
    // Stops the scaled clock only: in one second the real timer fires at 0.3, 0.6 and 0.9, while
    // the other waits for the scale to return.
    Time::SetScale(0);
    RunFor(1);
    EXPECT_EQ(scaled, 0);
    repeating.End();
    Time::SetScale(1);
    RunFor(2);
    EXPECT_EQ(scaled, 1);
    EXPECT_EQ(real, 3);
}

}  // namespace
}  // namespace Engine
