/*
 * Checks how a view opens, closes and minimises, by its own active flag, its owner's active state
 * and the close events it raises. Each test takes one view from MakeView, whose subscriptions
 * append a word per event to a single string, so that string holds the order of events over the
 * whole test.
 */
#include "ui/kit/kit.h"
#include "ui/window_test.h"

namespace Testing {

using namespace Engine;

using namespace Quarn::UI;
using namespace Kit;

namespace {

class ViewTest : public WindowTest {
protected:
    /// A view of its own, with or without the usual animation, that writes down what it announces.
    ViewUI& MakeView(bool animated) {
        UiRect& box = AddBox(Manager().EffectsLayer(), "View", At::Fill());
        box.Owner().SetActive(false);
        if (animated) AddWindowAnimation(box, box);
        ViewUI& view = box.Owner().Add<ViewUI>();
        listening += view.OnCloseStarted.Subscribe([this] { heard += "started "; });
        listening += view.OnCloseFinished.Subscribe([this] { heard += "finished "; });
        return view;
    }

    std::string heard;
    Subscriptions listening;
};

TEST_F(ViewTest, WithoutAnAnimationAViewClosesWithinTheCallAndEachCloseIsAnnounced) {
    ViewUI& view = MakeView(false);
    view.Open(false);
    EXPECT_TRUE(view.IsActive() && view.Owner().IsActive());
    view.Close();
    EXPECT_EQ(heard, "started finished ");
    // The view is already closed here, so this call adds a start but no second finish.
    view.Close();
    EXPECT_EQ(heard, "started finished started ");
}

TEST_F(ViewTest, OnlyAnAnimatedMinimiseHidesTheView) {
    ViewUI& plain = MakeView(true);
    plain.Open(false);
    Settle();
    plain.Minimize(false);
    EXPECT_TRUE(plain.Owner().IsActive() && plain.IsMinimize() && !plain.IsActive());
    plain.Maximize(false);
    EXPECT_TRUE(plain.IsActive());

    plain.Minimize(true);
    Settle();
    EXPECT_FALSE(plain.Owner().IsActive());
    // The two minimises together announce one finish and no start, unlike a close.
    EXPECT_EQ(heard, "finished ");
}

TEST_F(ViewTest, OpeningAgainWhileClosingKeepsTheViewOpen) {
    ViewUI& view = MakeView(true);
    view.Open(false);
    Settle();
    view.Close();
    // Stops partway through the closing animation, so the reopening interrupts it and no finish is
    // announced.
    RunFor(0.05);
    view.Open(false);
    Settle();
    EXPECT_TRUE(view.IsActive() && view.Owner().IsActive());
    EXPECT_EQ(view.Owner().Get<CanvasGroup>()->Alpha(), 1);
    EXPECT_EQ(heard, "started ");
}

}  // namespace

}  // namespace Testing
