#include "ui/animations/ui_setting_window_animation.h"
#include "ui/kit/kit.h"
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
    view.Owner().SetActive(false);
    auto& animation = view.Owner().Add<UiSettingWindowAnimation>();
    animation.ContainerToAnimate = view;
    view.Owner().SetActive(true);
    EXPECT_EQ(Interrupt(animation), "closed");
    EXPECT_FLOAT_EQ(view.AnchoredPosition().x, 580);
    animation.StartOpenAnimation();
    Settle();
    EXPECT_FLOAT_EQ(view.AnchoredPosition().x, -20);
}

}  // namespace

}  // namespace Testing
