/*
 * Checks the helpers that fit interface rectangles to the screen, to each other and to a mask. The
 * tests change the display or a source rectangle, let frames run or ask for a recalculation, and
 * then read the resulting sizes. The mask test instead captures the screen and looks at single
 * pixels.
 */
#include "engine/ui/image.h"
#include "support/pixels.h"
#include "ui/layout/canvas_scaler_overrider.h"
#include "ui/layout/mask_child.h"
#include "ui/layout/rect_helpers.h"
#include "ui/layout/resolution_change_checker.h"
#include "ui/layout/safe_area_container_ui.h"
#include "ui/layout/size_followers.h"
#include "ui/widget_test.h"

namespace Quarn::UI {
namespace {

using namespace Engine;
using Testing::IsAt;
using LayoutHelpersTest = Testing::WidgetTest;

TEST_F(LayoutHelpersTest, ANotchEnlargesTheReferenceAndPushesControlsInward) {
    canvas.SetReferenceSize({1920, 1080});
    ResolutionChangeChecker::Instance()->AddCanvas(canvas);
    UiRect& controls = Box("Controls").Stretch();
    controls.Owner().Add<SafeAreaContainerUI>();
    UiRect& backdrop = Box("Backdrop");
    // The backdrop takes its width from the box called Side, so it is 300 while there are no
    // margins.
    backdrop.Owner().Add<RectWithOutsideSafeAreaUI>(Box("Side").Place(Anchor::kLeft, {}, {300, 100}));
    RunFrames();
    EXPECT_THAT(canvas.ReferenceSize(), IsAt(1920, 1080));
    EXPECT_EQ(backdrop.Width(), 300);

    Resize(2400, 1080);
    // The corners leave 88 pixels free on both sides: 0 to 88 and 2312 to 2400.
    Display::SetSafeArea({{88, 0}, {2312, 1080}});
    RunFrames();
    EXPECT_THAT(canvas.ReferenceSize(), IsAt(2184, 1080));
    EXPECT_THAT(controls.WorldBounds().min, IsAt(88, 0));
    EXPECT_THAT(controls.WorldBounds().max, IsAt(2312, 1080));
    EXPECT_NEAR(backdrop.Width(), 389.3, 0.1);

    UiRect& late = Box("Late").Stretch();
    // No frame runs after this, so a container added once the notch is there must take the margins
    // at once.
    late.Owner().Add<SafeAreaContainerUI>();
    EXPECT_THAT(late.WorldBounds().min, IsAt(88, 0));
}

TEST_F(LayoutHelpersTest, TheGridAreaShrinksOnNarrowScreensAndWidensOnWideOnes) {
    canvas.SetReferenceSize(Canvas::kReferenceSize);
    auto& area = Box("Grid").Owner().Add<CanvasScalerOverrider>();
    for (const auto& [width, scale, size] : {std::tuple(1440, 0.847, 2267), {2520, 1.0, 2987}}) {
        Resize(width, 1080);
        area.Rescale();
        EXPECT_NEAR(area.ScaleFactor(), scale, 0.001);
        EXPECT_THAT(area.Box().Size(), IsAt(size, 1280, 1));
    }
}

TEST_F(LayoutHelpersTest, RelativePositionsCountFromTheTopLeftAndStayInside) {
    const UiRect& parent = Box("Parent", {200, 100});
    // With the parent 200 by 100 this gives x = (-50 + 100) / 200 = 0.25 and y = (50 - 50) / 100 =
    // 0, counted down from the top. The next box would give 5 and 9.5, and both are cut to 1.
    EXPECT_THAT(RectTransformUtil::CalculateRelativePercentPosition(parent, Box("A", {9, 9}, {-50, 50})),
                IsAt(0.25, 0));
    EXPECT_THAT(RectTransformUtil::CalculateRelativePercentPosition(parent, Box("B", {9, 9}, {900, -900})), IsAt(1, 1));
}

TEST_F(LayoutHelpersTest, SizesFollowASpriteAndThenAnotherRectangle) {
    auto& image = Box("Icon").Owner().Add<Image>("ui/icons/coin");
    image.Owner().Add<ImageNativeSize>(0.5f);
    RunFrames();
    image.SetSprite("ui/rewards/coins");
    UiRect& copy = Box("Copy");
    copy.Owner().Add<ResizeByAnotherRectUI>(image.Box(), copy);
    RunFrames();
    // The setting of 0.5 is added to the native size, hence 1.5. The new sprite must reach the
    // image first and then the copy.
    EXPECT_EQ(copy.Size(), image.GetSprite().Size() * 1.5f);
}

TEST_F(LayoutHelpersTest, AMaskChildLetsLaterGraphicsShowInItsShape) {
    const Color red{1, 0, 0, 1};
    Box("Backdrop").Stretch().Owner().Add<Image>(Color::Black());
    Object& card = Box("Card").Owner();
    card.Add<RectMask>();
    Object& tab = UiRect::Create("Tab", &card).Place(Anchor::kCentre, {100, 0}, {100, 40}).Owner();
    tab.Add<Image>();
    auto& child = tab.Add<MaskChild>();
    // The paint reaches 300 past the card on all sides, so only the mask limits it. It is created
    // after the tab because the tab's shape opens the mask for later graphics.
    UiRect::Create("Paint", &card).Stretch(Insets::All(-300)).Owner().Add<Image>(red);

    const Picture extended = Display::Capture();
    // The three points lie in the card, in the tab outside the card, and outside both.
    EXPECT_THAT(extended.At({500, 440}), Testing::LooksLike(red));
    EXPECT_THAT(extended.At({600, 400}), Testing::LooksLike(red));
    EXPECT_THAT(extended.At({600, 440}), Testing::LooksLike(Color::Black()));
    child.SetIsAffectingParentMask(false);
    EXPECT_THAT(Display::Capture().At({600, 400}), Testing::LooksLike(Color::Black()));
}

}  // namespace
}  // namespace Quarn::UI
