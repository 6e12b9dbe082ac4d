/*
 * Drives simulated fingers, the wheel, keys and the focus over panels on a test canvas, and checks
 * which component heard which event and in what order. The recording components append their name
 * and the event to one list that the fixture holds, and reading it through Heard() empties it, so
 * an expectation covers just what happened since the read before. Other tests ask which object is
 * on top at a point, with masks, canvases and groups in play. The last two turn to the fixture's
 * own checks, whose failures they intercept and compare as text.
 */
#include <gtest/gtest-spi.h>

#include "engine/base/strings.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_fixture.h"
#include "engine/ui/key_binding.h"
#include "engine/ui/masks.h"
#include "engine/ui/pointers.h"
#include "engine/ui/text.h"

namespace Testing {
namespace {

using namespace Engine;
using testing::HasSubstr;

/// Writes the events that it gets into a shared list.
struct Recorder : Component {
    // The list is borrowed from the fixture and not checked for null. Several recorders share it,
    // which is what makes the order between different controls visible.
    explicit Recorder(std::vector<std::string>* list) : heard(list) {}
    void Note(const char* what) { heard->push_back(Name() + " " + what); }
    std::vector<std::string>* heard;
};

// Has down and up but no click, so it stands for a control that is held, such as a gas pedal. The
// tests rely on that difference from Clickable.
struct Pedal : Recorder, PointerDownHandler, PointerUpHandler {
    using Recorder::Recorder;
    void OnPointerDown(const PointerEvent&) override { Note("down"); }
    void OnPointerUp(const PointerEvent&) override { Note("up"); }
};

struct Clickable : Pedal, PointerClickHandler {
    using Pedal::Pedal;
    void OnPointerClick(const PointerEvent&) override { Note("click"); }
};

struct Draggable : Recorder, BeginDragHandler, DragHandler, EndDragHandler, WheelHandler {
    using Recorder::Recorder;
    void OnBeginDrag(const PointerEvent&) override { Note("begin"); }
    void OnDrag(const PointerEvent&) override { Note("drag"); }
    void OnEndDrag(const PointerEvent&) override { Note("end"); }
    void OnScroll(const PointerEvent&) override { Note("wheel"); }
};

class UiPointers : public CanvasFixture {
protected:
    // The exchange leaves an empty list behind, so a second call straight after the first gives an
    // empty string.
    std::string Heard() { return Join(std::exchange(heard, {}), ", "); }

    /// The message with which the fixture refuses a tap.
    std::string RefusalOf(const char* name) {
        // The reporter catches the failure so that it does not count against the running test, and
        // the exception is what ends the refused tap. An empty result means that Tap returned
        // normally, in which case the tap was really made and its clicks are in `heard`.
        testing::TestPartResultArray failures;
        const testing::ScopedFakeTestPartResultReporter intercept(&failures);
        try {
            Tap(name);
        } catch (const testing::AssertionException&) {
            return failures.GetTestPartResult(0).message();
        }
        return {};
    }

    std::vector<std::string> heard;
};

TEST_F(UiPointers, AListTakesOverFromItsButtonOnlyPastTheThreshold) {
    Object& list = Panel("List", root, {0, 0}, {400, 400});
    list.Add<Draggable>(&heard);
    Object& card = Panel("Card", list, {100, 100}, {200, 200});
    card.Add<Clickable>(&heard);
    // The icon has no handlers of its own, so a press on it goes up to the card, and a drag or a
    // turn of the wheel goes further up to the list.
    Panel("Icon", card, {50, 50}, {100, 100});

    // A move of 9 is still a tap, while the move of 20 below is a drag. Then the list begins its
    // drag before the card hears its up, and the card gets no click.
    DragBy("Icon", {9, 0});
    EXPECT_EQ(Heard(), "Card down, Card up, Card click");
    DragBy("Icon", {20, 0}, 0);
    EXPECT_EQ(Heard(), "Card down, List begin, Card up, List drag, List end");
    TurnWheel("Icon", 1);
    EXPECT_EQ(Heard(), "List wheel");

    // With a drag handler on the card itself, the nearest taker of the drag is also the pressed
    // control. It keeps the press, and a release that is still over it clicks, between the up and
    // the end of the drag.
    card.Add<Draggable>(&heard);
    DragBy("Icon", {20, 0}, 0);
    EXPECT_EQ(Heard(), "Card down, Card begin, Card drag, Card up, Card click, Card end");
    // This drag ends far outside the card, so the same sequence comes without the click.
    Drag("Icon", Vec2(700, 500), 0);
    EXPECT_EQ(Heard(), "Card down, Card begin, Card drag, Card up, Card end");
}

/// A button that shrinks while it is held, as the game's buttons do.
struct Shrinking : Clickable {
    using Clickable::Clickable;
    // At 0.8 the button's width of 200 becomes 160, which takes a point just inside its right edge
    // off the button while the finger is still down.
    void OnPointerDown(const PointerEvent& event) override {
        Owner().SetLocalScale(Vec3(0.8f));
        Clickable::OnPointerDown(event);
    }
    void OnPointerUp(const PointerEvent& event) override {
        Owner().SetLocalScale(Vec3(1));
        Clickable::OnPointerUp(event);
    }
};

// A tap belongs to what it came down on. A finger near the edge of a button that shrinks from under it, or under which
// another control comes up while it is held, still clicks it, as long as it stays where it came down; sliding away
// lets it go.
TEST_F(UiPointers, ATapClicksWhatItCameDownOnThoughItShrinksOrIsCovered) {
    Object& card = Panel("Card", root, {0, 0}, {400, 400});
    card.Add<Clickable>(&heard);
    Panel("Button", card, {100, 100}, {200, 200}).Add<Shrinking>(&heard);
    Object& bubble = Panel("Bubble", root, {250, 150}, {100, 100});
    bubble.Add<Clickable>(&heard);
    bubble.SetActive(false);
    // The button spans 100 to 300 across, so this point is 5 inside its right edge. It also lies
    // within the bubble, which spans 250 to 350 across and 150 to 250 the other way.
    const Vec2 edge{295, 200};

    PressAt(edge);
    RunFrames();
    // Makes sure that the button really has shrunk from under the finger; without that the click
    // would prove nothing. The card below is clickable too, yet must hear nothing.
    ASSERT_NE(Pointers::TopAt(edge)->Name(), "Button");
    Release();
    PressAt(edge);
    bubble.SetActive(true);
    RunFrames();
    ASSERT_EQ(Pointers::TopAt(edge), &bubble);
    Release();
    bubble.SetActive(false);
    EXPECT_EQ(Heard(), "Button down, Button up, Button click, Button down, Button up, Button click");

    // The finger goes to 325, past the button's full-size edge at 300. It is still over the card,
    // which gets no click either, because the press was never its own.
    PressAt(edge);
    MoveTo(edge + Vec2(30, 0));
    Release();
    EXPECT_EQ(Heard(), "Button down, Button up");
}

// A window that opens over a held finger covers the control below it: letting go over the window clicks neither the
// control nor the window's own backdrop, though the control still hears its up. A finger that came down after the
// window opened clicks as usual, and one that lands outside the window still clicks what it came down on.
TEST_F(UiPointers, AWindowThatOpensOverAHeldTapTakesItsClick) {
    Panel("Button", root, {100, 100}, {200, 200}).Add<Clickable>(&heard);
    Panel("Other", root, {500, 100}, {200, 200}).Add<Clickable>(&heard);
    Object& window = Panel("Window", root, {0, 0}, {400, 400});
    Panel("Backdrop", window, {0, 0}, {400, 400}).Add<Clickable>(&heard);
    window.SetActive(false);

    // The first point is on Button and under the window, which spans 0 to 400. The second is on
    // Other, which starts at 500 and so stays clear of the window.
    for (const Vec2& at : {Vec2(200, 200), Vec2(600, 200)}) {
        PressAt(at);
        window.SetActive(true);
        // Concerns the fingers that are down at the time of the call, so it follows both the press
        // and the opening of the window.
        Pointers::CoverHeldPresses(window);
        RunFrames();
        Release();
        window.SetActive(false);
    }
    EXPECT_EQ(Heard(), "Button down, Button up, Other down, Other up, Other click");

    // No finger is down this time, so there is no press to cover and the tap that follows is an
    // ordinary one on the backdrop.
    window.SetActive(true);
    Pointers::CoverHeldPresses(window);
    TapAt({200, 200});
    EXPECT_EQ(Heard(), "Backdrop down, Backdrop up, Backdrop click");
}

TEST_F(UiPointers, FingersAreIndependentAndLosingTheFocusLiftsThemWithoutAClick) {
    Panel("Gas", root, {0, 0}, {100, 100}).Add<Pedal>(&heard);
    Panel("Boost", root, {200, 0}, {100, 100}).Add<Clickable>(&heard);
    Press("Gas", 0);
    Press("Boost", 1);
    Release(1);
    Press("Boost", 1);
    EXPECT_EQ(Heard(), "Gas down, Boost down, Boost up, Boost click, Boost down");
    // Both fingers are lifted here, and Boost gets its up without a click. The release that
    // follows finds nothing left to lift and adds no event.
    Focus(false);
    Release(1);
    EXPECT_EQ(Heard(), "Gas up, Boost up");

    // With multi-touch off, the second finger is ignored while the first one is down, so Boost
    // hears nothing.
    Input::SetMultiTouch(false);
    Press("Gas", 0);
    Press("Boost", 1);
    EXPECT_EQ(Heard(), "Gas down");
}

TEST_F(UiPointers, ALiftedCardEscapesItsMaskAndTheShadow) {
    Object& list = Panel("List", root, {0, 0}, {200, 200});
    list.Add<RectMask>();
    Object& card = Panel("Card", list, {150, 0}, {200, 100});
    // The card spans 150 to 350, but the mask cuts it off at 200. So 180 hits it, and 250 hits
    // nothing although the card's rectangle reaches there.
    EXPECT_EQ(Pointers::TopAt({180, 50}), &card);
    EXPECT_EQ(Pointers::TopAt({250, 50}), nullptr);

    Object& shadow = Panel("Shadow", root, {0, 0}, {800, 600});
    shadow.Add<Canvas>(200);
    Canvas& lift = card.Add<Canvas>(250);
    // With the base canvas out of play, the hits come from the two added canvases alone. The
    // card's order of 250 beats the shadow's 200, and its own canvas frees it from the mask, so it
    // is hit at 250.
    canvas.SetTakesInput(false);
    const auto hits = Pointers::CastAll({250, 50});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].object, &card);
    EXPECT_GT(hits[0].depth, hits[1].depth);

    // Without its own canvas the card belongs to the base canvas again, which still takes no
    // input, and the shadow now lets pointers through. Hence nothing is hit until the base canvas
    // is switched back on.
    lift.DestroyComponentNow();
    shadow.Add<CanvasGroup>().SetBlocksPointers(false);
    EXPECT_EQ(Pointers::TopAt({180, 50}), nullptr);
    canvas.SetTakesInput(true);
    EXPECT_EQ(Pointers::TopAt({180, 50}), &card);
}

TEST_F(UiPointers, AClonedButtonWorksAloneObeysItsGroupAndMayDestroyItself) {
    Object& window = Panel("Window", root, {0, 0}, {400, 400});
    auto& group = window.Add<CanvasGroup>();
    auto& original = Panel("Original", Object::CreateTemplate("Kit"), {0, 0}, {100, 100}).Add<Button>();
    Button& copy = Instantiate(original, &window);
    // The handler destroys the window, and with it the button, in the middle of the button's own
    // click.
    const Subscription click = copy.Clicked.Subscribe([&] { window.DestroyNow(); });
    // The copy must tint its own graphic; a reference still leading to the template would colour
    // the wrong object.
    ASSERT_EQ(&copy.TargetGraphic()->Owner(), &copy.Owner());

    group.SetInteractable(false);
    // A click that got past the disabled group would destroy the window, so the window's survival
    // shows that there was none.
    Hold(copy, 0.2);
    ASSERT_FALSE(window.IsDestroyed());
    EXPECT_NEAR(copy.TargetGraphic()->Tint().a, copy.Tints().disabled.a, 1e-4);
    group.SetInteractable(true);
    Tap(copy);
    EXPECT_FALSE(IsVisible("Window"));
    // Nothing is left at this place. The tap has no expectation and only has to get by without the
    // destroyed button.
    TapAt({50, 50});
}

TEST_F(UiPointers, BoundKeysAreOneFingerAndRespectCovering) {
    Object& gas = Panel("Gas", root, {0, 0}, {100, 100});
    gas.Add<Pedal>(&heard);
    gas.Add<KeyBinding>(Key::Right, Key::D);
    Object& boost = Panel("Boost", root, {200, 0}, {100, 100});
    boost.Add<Clickable>(&heard);
    boost.Add<KeyBinding>(Key::Space);

    PressKey(Key::Right);
    // D belongs to the same binding as the held Right, so tapping it gives neither a second down
    // nor an early up.
    TapKey(Key::D);
    TapKey(Key::Space);
    EXPECT_EQ(Heard(), "Gas down, Boost down, Boost up, Boost click");
    // Nothing is heard while Gas is inactive. Once it is back with Right still held, it is pressed
    // anew, which is the "Gas down" expected below.
    gas.SetActive(false);
    RunFrames();
    gas.SetActive(true);
    RunFrames();
    ReleaseKey(Key::Right);
    EXPECT_EQ(Heard(), "Gas down, Gas up");

    Object& cover = Panel("Cover", root, {0, 0}, {800, 600});
    cover.Add<Clickable>(&heard);
    PressKey(Key::D);
    PressKey(Key::Space);
    EXPECT_EQ(Heard(), "");
    // Once the cover is gone, the held D presses Gas at once. The held Space does nothing for
    // Boost, the control with a click, which needs a fresh press of the key.
    cover.SetActive(false);
    RunFrames();
    ReleaseKey(Key::Space);
    EXPECT_EQ(Heard(), "Gas down");
    PressKey(Key::Space);
    Focus(false);
    EXPECT_EQ(Heard(), "Boost down, Gas up, Boost up");
}

// A window that fades in holds back what lies below it from its first frame, but its controls answer only once they
// can be seen: by tap, by drag and by key alike.
TEST_F(UiPointers, AFadedOutControlStopsATapButTakesNone) {
    Panel("Below", root, {0, 0}, {400, 400}).Add<Clickable>(&heard);
    Object& window = Panel("Window", root, {0, 0}, {400, 400});
    auto& group = window.Add<CanvasGroup>();
    Object& ok = Panel("Ok", window, {100, 100}, {200, 200});
    ok.Add<Clickable>(&heard);
    ok.Add<Draggable>(&heard);
    ok.Add<KeyBinding>(Key::Enter);

    // Both values count as unseen, while 0.5 further down is enough to answer.
    for (const float alpha : {0.0f, 0.04f}) {
        group.SetAlpha(alpha);
        TapAt({200, 200});
        DragAt({200, 200}, {200, 300}, 0.1);
        TapKey(Key::Enter);
        // An empty list shows two things: Ok took nothing, and nothing got through the faded
        // window to Below.
        EXPECT_EQ(Heard(), "") << alpha;
    }
    group.SetAlpha(0.5f);
    TapAt({200, 200});
    TapKey(Key::Enter);
    EXPECT_EQ(Heard(), "Ok down, Ok up, Ok click, Ok down, Ok up, Ok click");
}

TEST_F(UiPointers, TheFixtureRefusesWhatAPlayerCouldNotTap) {
    Object& left = Panel("Left", root, {0, 0}, {300, 300});
    Object& right = Panel("Right", root, {400, 0}, {300, 300});
    for (Object* window : {&left, &right}) Panel("Close", *window, {0, 0}, {100, 100}).Add<Clickable>(&heard);
    left.Child(0).AddChild("Label").Add<Text>("Close");

    EXPECT_THAT(RefusalOf("Close"), HasSubstr("ambiguous"));
    EXPECT_THAT(RefusalOf("Open"), HasSubstr("missing"));
    // The path leaves out the Close between Left and Label, and the tap on the label clicks that
    // Close.
    EXPECT_EQ(RefusalOf("Left/Label"), "");
    // Spans 0 to 350, so it covers Left and stays clear of Right, which starts at 400. That leaves
    // one reachable Close, and the bare name is no longer ambiguous.
    Panel("Shadow", root, {0, 0}, {350, 600});
    EXPECT_THAT(RefusalOf("Left/Close"), HasSubstr("covered by Root/Shadow"));
    EXPECT_EQ(RefusalOf("Close"), "");
    right.Add<CanvasGroup>().SetAlpha(0);
    EXPECT_THAT(RefusalOf("Right/Close"), HasSubstr("hidden"));
    // One click came through the label and one through the bare name; the refused taps added none.
    EXPECT_EQ(std::ranges::count(heard, "Close click"), 2);

    Find<Text>("Label").SetText("Much too long for its box");
    EXPECT_NONFATAL_FAILURE(ExpectTextsFit(), "Root/Left/Close/Label");
}

TEST_F(UiPointers, TheFixtureFindsControlsThatCrossUnlessOneHoldsTheOther) {
    // The messages are copied into strings because the results that own them are gone when the
    // lambda returns.
    const auto failures = [this] {
        testing::TestPartResultArray found;
        const testing::ScopedFakeTestPartResultReporter intercept(&found);
        ExpectControlsApart();
        std::vector<std::string> messages;
        messages.reserve(found.size());
        for (int i = 0; i < found.size(); ++i) messages.emplace_back(found.GetTestPartResult(i).message());
        return messages;
    };
    Object& card = Panel("Card", root, {0, 0}, {300, 300});
    card.Add<Clickable>(&heard);
    // A button on its card, a badge wholly on another control, and a pair that only touch are all as designed.
    Panel("Buy", card, {250, 250}, {100, 100}).Add<Clickable>(&heard);
    Panel("Badge", root, {10, 10}, {40, 40}).Add<Clickable>(&heard);
    Panel("Next", root, {300, 0}, {100, 100}).Add<Clickable>(&heard);
    EXPECT_THAT(failures(), testing::IsEmpty());

    // Spans 280 to 380 across and 120 to 170 the other way, so it crosses the card's edge at 300
    // but touches neither Next, which ends at 100, nor Buy, which starts at 250. Just one failure
    // is due.
    Object& info = Panel("Info", root, {280, 120}, {100, 50});
    Button& button = info.Add<Button>();
    EXPECT_THAT(failures(), testing::ElementsAre(HasSubstr("Root/Card at (0, 0)-(300, 300) overlaps Root/Info at")));
    // A grey control takes no press, and one under a cover cannot be reached.
    button.SetInteractable(false);
    EXPECT_THAT(failures(), testing::IsEmpty());
    button.SetInteractable(true);
    // Lies over the whole of Info and has no handler, so it is not a control that could overlap
    // others itself.
    Panel("Cover", root, {270, 110}, {200, 200});
    EXPECT_THAT(failures(), testing::IsEmpty());
}

}  // namespace
}  // namespace Testing
