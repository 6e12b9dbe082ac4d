/*
 * Takes view animations through opening, closing, interruption and killing, and checks which ends
 * they announce and where they leave the view. The tests attach an animation to a box, give it its
 * container and, where needed, a canvas group, then let simulated time pass. Interrupt is the
 * shared path: it listens to both events, opens, closes early and returns what it heard as one
 * string.
 */
#include "ui/animations/ui_bubble_window_animation.h"
#include "ui/animations/ui_setting_window_animation.h"
#include "ui/kit/kit.h"
#include "ui/widget_test.h"
#include "ui/window_test.h"

namespace Testing {

using namespace Engine;

using namespace Quarn::UI;
using namespace Kit;

namespace {

class ViewAnimationTest : public WindowTest {
protected:
    static UiRect& AddView() { return AddBox(Manager().EffectsLayer(), "View", At::Right(600, 800, -20)); }

    /// Closes it halfway through its opening, and tells which ends were announced, in order.
    std::string Interrupt(UiViewAnimation& animation) {
        std::string heard;
        const auto opened = animation.OnFinishOpen.SubscribeOnce([&] { heard += "opened "; });
        const auto closed = animation.OnFinishClose.Subscribe([&] { heard += "closed"; });
        animation.StartOpenAnimation();
        RunFor(0.1);
        animation.StartCloseAnimation();
        Settle();
        return heard;
    }
};

TEST_F(ViewAnimationTest, TheUsualOneAnnouncesAnInterruptedOpeningToo) {
    UiRect& view = AddView();
    UiDefaultWindowAnimation& animation = AddWindowAnimation(view, view);
    EXPECT_EQ(Interrupt(animation), "opened closed");
    EXPECT_EQ(animation.WindowCanvas->Alpha(), 0);
}

TEST_F(ViewAnimationTest, ASidePanelDoesNotAndStillFindsItsWayBack) {
    UiRect& view = AddView();
    // The view is off while the component is added and given its container, so the container is
    // known by the time the view is switched on.
    view.Owner().SetActive(false);
    auto& animation = view.Owner().Add<UiSettingWindowAnimation>();
    animation.ContainerToAnimate = view;
    view.Owner().SetActive(true);
    EXPECT_EQ(Interrupt(animation), "closed");
    // Closed, the panel stands its own width further right: -20 + 600 = 580.
    EXPECT_FLOAT_EQ(view.AnchoredPosition().x, 580);
    // Opening again must lead back to -20, not to the point where the first opening was
    // interrupted.
    animation.StartOpenAnimation();
    Settle();
    EXPECT_FLOAT_EQ(view.AnchoredPosition().x, -20);
}

TEST_F(ViewAnimationTest, ABubbleGrowsAboutItsPointAndAnnouncesOnlyWhatItFinishes) {
    UiRect& bubble = AddBox(Manager().EffectsLayer(), "Bubble", At::Centre(400, 200));
    auto& animation = bubble.Owner().Add<UIBubbleWindowAnimation>();
    animation.ContainerToAnimate = bubble;
    animation.WindowCanvas = bubble.Owner().Add<CanvasGroup>();
    animation.IsLocalMove = true;
    animation.ScaleMoveCompensationVector = {100, -60};

    animation.StartOpenAnimation();
    // No frame has run yet, so the call itself applies the start state: half scale, half alpha and
    // half the way, 100 * 0.5 = 50 and -60 * 0.5 = -30.
    EXPECT_THAT(bubble.Owner().LocalPosition(), IsAt(50, -30));
    EXPECT_EQ(animation.WindowCanvas->Alpha(), 0.5f);
    EXPECT_THAT(bubble.Owner().LocalScale(), IsAt(0.5f, 0.5f));
    Settle();
    EXPECT_THAT(bubble.Owner().LocalPosition(), IsAt(100, -60));
    EXPECT_THAT(bubble.Owner().LocalScale(), IsAt(1, 1));
    EXPECT_EQ(animation.WindowCanvas->Alpha(), 1);

    EXPECT_EQ(Interrupt(animation), "closed");
    animation.StartOpenAnimation();
    RunFor(0.1);
    std::string heard;
    const auto listening = animation.OnFinishOpen.Subscribe([&] { heard += "opened"; });
    animation.KillAnimation();
    // This gives a surviving animation time to finish, so silence shows that the kill announces
    // nothing.
    Settle();
    EXPECT_EQ(heard, "");
}

TEST_F(ViewAnimationTest, AViewThatStaysOnIsInvisibleUntilOpenedAndAfterClosing) {
    UiRect& view = AddView();
    view.Owner().SetActive(false);
    auto& animation = view.Owner().Add<UiInitializeFreeAnimation>();
    animation.ContainerToAnimate = view;
    animation.WindowCanvas = view.Owner().Add<CanvasGroup>();
    animation.UseFadeAnimation = false;
    view.Owner().SetActive(true);
    EXPECT_EQ(animation.WindowCanvas->Alpha(), 0);

    animation.StartOpenAnimation();
    Settle();
    EXPECT_EQ(animation.WindowCanvas->Alpha(), 1);
    int closed = 0;
    const auto listening = animation.OnFinishClose.Subscribe([&] { ++closed; });
    animation.StartCloseAnimation();
    // Two frames are enough because the fade is off.
    RunFrames(2);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(animation.WindowCanvas->Alpha(), 0);
}

}  // namespace

}  // namespace Testing
