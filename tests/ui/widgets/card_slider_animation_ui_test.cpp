/*
 * Checks the bar that shows a number of cards against the number needed. SetValue jumps to a state
 * and SetAnimatedValue moves there, so the tests compare the end of the second with the result of
 * the first, and then look at moments on the way. Time passes through RunFor, which makes the
 * moments exact.
 */
#include "ui/widgets/card_slider_animation_ui.h"

#include "ui/widget_test.h"

namespace Quarn::UI {
namespace {

using namespace Engine;

class CardSliderTest : public Testing::WidgetTest {
protected:
    // True needs both the text and the arrow; false means that at least one of them is hidden.
    bool Announces() { return ShowsText("Ready to upgrade!") && IsVisible("Arrow"); }
    Color FillColor() { return Find<Image>("Fill").GetColor(); }

    CardSliderAnimationUI& slider =
        CardSliderAnimationUI::Create(Box("Slider", {400, 52}), CardSliderAnimationUI::Header::Always);
};

TEST_F(CardSliderTest, AnAnimationEndsInTheLookOfItsValue) {
    struct Case {
        int current, adding, max;
        const char* text;
        bool announces;
    };
    for (const Case& change : {Case{3, 2, 10, "5/10", false},
                               {6, 4, 10, "10/10", true},
                               {6, 10, 10, "16/10", true},
                               {12, 3, 10, "15/10", true},
                               {8, -5, 10, "3/10", false},
                               {3, 0, 10, "3/10", false},
                               {5, 3, -1, "MAX", false}}) {
        SCOPED_TRACE(change.text);
        // Jumps to the final value first, to record its look. For {6, 4, 10} this is 10 of 10; the
        // bar then goes back to 6 and has to reach the same look by animation.
        slider.SetValue(change.current + change.adding, change.max);
        EXPECT_EQ(Announces(), change.announces);
        const Color look = FillColor();

        slider.SetValue(change.current, change.max);
        slider.SetAnimatedValue(change.current, change.adding, change.max);
        // Twice the 0.6 seconds that the next test measures, so the bump is over and the bar is
        // back at scale 1.
        RunFor(1.2);
        EXPECT_EQ(TextOf("Label"), change.text);
        EXPECT_EQ(Announces(), change.announces);
        EXPECT_EQ(FillColor(), look);
        EXPECT_THAT(Find("Bar").LocalScale(), Testing::IsAt(1, 1, 0.001f));
    }
}

TEST_F(CardSliderTest, TheCountsBeforeAndAfterTheBumpShareHalfASecond) {
    slider.SetValue(6, 10);
    EXPECT_NEAR(slider.SetAnimatedValue(6, 10, 10).Duration(), 0.6, 0.001);
    // Going from 6 to 16, the first 4 of 10 cards fill the bar. At 0.24 seconds the count rests at
    // 10/10 with nothing announced yet; at 0.34 the bump is past and the announcement is up.
    RunFor(0.24);
    EXPECT_EQ(TextOf("Label"), "10/10");
    EXPECT_FALSE(Announces());
    RunFor(0.1);
    EXPECT_TRUE(Announces());
}

TEST_F(CardSliderTest, TheArrowHopsOnUndisturbedAndComesBackToRest) {
    const UiRect& arrow = RectOf(*root.Find("Arrow"));
    const float rest = arrow.AnchoredPosition().y;
    slider.SetValue(10, 10);
    RunFor(0.2);
    // The bar is already full, so this must not restart the hop: 0.4 seconds after the first call
    // the arrow stands 16 units up.
    slider.SetValue(11, 10);
    RunFor(0.2);
    EXPECT_NEAR(arrow.AnchoredPosition().y, rest + 16, 0.1);
    // No frame runs between this and the check, so switching the object off must itself put the
    // arrow back.
    slider.Owner().SetActive(false);
    EXPECT_NEAR(arrow.AnchoredPosition().y, rest, 0.01);
}

}  // namespace
}  // namespace Quarn::UI
