/*
 * Drives a vertical scroll list by finger, wheel, code and scroll bar, and checks where its
 * content ends up. The content is 2000 long in a view of 500, so the scrolled distance runs from 0
 * at the top to 1500 at the bottom, while the normalized position runs from 1 to 0. SetLength
 * changes the content and waits for the layout, which the readings depend on.
 */
#include "ui/lists/strong_scroll_rect.h"

#include "engine/scene/time.h"
#include "ui/widget_test.h"

namespace Quarn::UI {
namespace {

using namespace Engine;
using Movement = StrongScrollRect::MovementType;

/// A list 2000 long, at its top, in a view of 400 by 500.
class ScrollTest : public Testing::WidgetTest {
protected:
    ScrollTest() { SetLength(2000); }

    void SetLength(float length) {
        list.Content()->Owner().GetOrAdd<LayoutElement>().SetPreferredHeight(length);
        RunFrames(2);
    }
    float Scrolled() const { return list.Content()->AnchoredPosition().y; }

    StrongScrollRect& list = StrongScrollRect::Create(Box("List", {400, 500}), kVertical);
};

TEST_F(ScrollTest, KeepsThePressedPointUnderTheFinger) {
    for (const auto& [anchorsAtPress, moved] : {std::pair(true, 70), {false, 30}}) {
        list.anchorsAtPress = anchorsAtPress;
        // Back to the top, so the second pass does not start from where the first one ended.
        list.SetNormalizedPosition(1, kVertical);
        PressAt({500, 300});
        MoveTo({500, 340});
        MoveTo({560, 370});
        // Counted from the press the finger moved 370 - 300 = 70, and counted from the first move
        // 370 - 340 = 30. The sideways 60 has no effect on a vertical list.
        EXPECT_THAT(list.Content()->AnchoredPosition(), Testing::IsAt(0, moved));
        Release();
    }
}

TEST_F(ScrollTest, GivesLikeRubberPastItsEndAndSpringsBackWhileTheGameIsPaused) {
    Time::SetScale(0);
    PressAt({500, 500});
    MoveTo({500, 400}, 0.1);
    // A pull of 100 past the top moves the content only about half as far.
    EXPECT_NEAR(Scrolled(), -49.5, 0.1);
    Release();
    RunFor(1);
    EXPECT_NEAR(Scrolled(), 0, 0.5);
}

TEST_F(ScrollTest, SpringsBackWhenItWasSwitchedOffInTheMiddleOfADrag) {
    PressAt({500, 500});
    MoveTo({500, 400}, 0.1);
    list.SetEnabled(false);
    // The finger lifts while the list is off, so switching off must itself end the drag, or the
    // list would not spring back.
    Release();
    list.SetEnabled(true);
    RunFor(1);
    EXPECT_NEAR(Scrolled(), 0, 0.5);
}

TEST_F(ScrollTest, AThrowSlowsDownAndAPressStopsIt) {
    DragAt({500, 300}, {500, 400});
    const float thrown = list.velocity.y;
    ASSERT_GT(thrown, 200);
    // Setting the position to its present value must not stop the throw.
    list.SetNormalizedPosition(list.NormalizedPosition());
    RunFor(1);
    // One second leaves 13.5 percent of the speed, for example 27 out of 200.
    EXPECT_NEAR(list.velocity.y, thrown * 0.135, 0.5);
    PressAt({500, 300});
    EXPECT_EQ(list.velocity.y, 0);
}

TEST_F(ScrollTest, AClampedListNeverShowsSpaceBeyondItsEnds) {
    list.movementType = Movement::Clamped;
    TurnWheel(list, -2);
    EXPECT_FLOAT_EQ(Scrolled(), 2 * StrongScrollRect::kUnitsPerNotch);
    // Five notches back after two forward would overshoot the top, so the list is held at 0.
    TurnWheel(list, 5);
    EXPECT_NEAR(Scrolled(), 0, 0.02);
    // At this speed 0.3 s would cover up to 6000, far beyond the end at 1500.
    list.velocity = {0, 20000};
    RunFor(0.3);
    EXPECT_NEAR(Scrolled(), 1500, 0.02);
    EXPECT_NEAR(list.NormalizedPosition(kVertical), 0, 0.001);

    list.StopMovement();
    SetLength(200);
    EXPECT_NEAR(Scrolled(), 0, 0.02);
}

TEST_F(ScrollTest, ItsBarFollowsItDrivesItAndMakesRoomWhenNotNeeded) {
    auto& bar = UiRect::Create("Bar", &list.Owner()).Stretch().Dock(Edge::Right, 0, 20).Owner().Add<ScrollBar>();
    list.SetScrollbar(kVertical, &bar, StrongScrollRect::ScrollbarVisibility::AutoHideAndExpandViewport, 5);
    RunFrames(2);
    // The bar takes 20 and the gap 5, leaving 400 - 25 = 375. The handle shows the visible share,
    // 500 / 2000 = 0.25.
    EXPECT_FLOAT_EQ(list.Viewport().Width(), 375);
    EXPECT_FLOAT_EQ(bar.HandleSize(), 0.25f);
    EXPECT_FLOAT_EQ(bar.Value(), 1);

    Vec2 reported;
    const Subscription listening = list.onValueChanged.Subscribe([&](Vec2 position) { reported = position; });
    bar.SetValue(0.5f);
    RunFrames();
    // Half of the 1500 that can be scrolled.
    EXPECT_NEAR(Scrolled(), 750, 0.02);
    EXPECT_NEAR(reported.y, 0.5, 0.001);

    // A length of 300 fits the view of 500, so the bar goes and its room is given back.
    SetLength(300);
    EXPECT_FALSE(bar.Owner().IsActive());
    EXPECT_FLOAT_EQ(list.Viewport().Width(), 400);
}

}  // namespace
}  // namespace Quarn::UI
