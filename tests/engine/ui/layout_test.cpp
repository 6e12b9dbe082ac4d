/*
 * Checks where rectangles land when screens, parents, texts or children change. Canvas scaling and
 * anchors are expected to take effect at once, while layout groups settle in the next frame or
 * through Layout::RebuildNow. The tests therefore run frames only after changes that a group has
 * to pick up. Expected edges are in pixels from the bottom left.
 */
#include "engine/ui/canvas_fixture.h"
#include "engine/ui/layout_groups.h"
#include "engine/ui/text.h"

namespace Testing {
namespace {

using namespace Engine;
using UiLayout = CanvasFixture;

TEST_F(UiLayout, TheReferenceSizeFitsEveryScreenAndDescendantsFollowAtOnce) {
    canvas.SetReferenceSize(Canvas::kReferenceSize);
    UiRect& frame = UiRect::Create("Frame", &root).Stretch(Insets::All(40));
    UiRect& corner = UiRect::Create("Corner", &frame.Owner()).Place(Anchor::kTopRight, {-20, 0}, {200, 100});
    int resizes = 0;
    const Subscription counting = frame.SizeChanged.Subscribe([&] { ++resizes; });

    Display::SetSize({960, 720});
    EXPECT_EQ(canvas.Box().Size(), Vec2(1920, 1440));
    // Two canvas units make one pixel here. The right edge is (1920 - 40 - 20) / 2 = 930 and the
    // top (1440 - 40) / 2 = 700.
    EXPECT_THAT(&corner, Spans(830, 650, 930, 700));
    Display::SetSize({1500, 640});
    EXPECT_EQ(canvas.Box().Size(), Vec2(3000, 1280));
    EXPECT_THAT(&corner, Spans(1370, 570, 1470, 620));
    EXPECT_EQ(resizes, 1) << "the first screen has the shape of the one before";
}

TEST_F(UiLayout, MovingReparentingAndCloningKeepWhatTheyPromise) {
    Object& small = Panel("Small", root, {100, 100}, {200, 200});
    Object& large = Panel("Large", root, {400, 0}, {400, 400});
    UiRect& bar = UiRect::Create("Bar", &small).Stretch().Dock(Edge::Top, 10, 20);
    bar.Owner().SetPosition(Vec2(bar.Owner().Position()) + Vec2(5, 0));
    // The anchored position is measured to the middle of the bar: 10 of inset plus half of its
    // thickness of 20.
    EXPECT_EQ(bar.AnchoredPosition(), Vec2(5, -20));
    EXPECT_THAT(&bar, Spans(105, 270, 305, 290));

    // A clone keeps its offsets and so fits itself to the new parent, while SetParent keeps the
    // place on screen. The bar still hangs from the top edge, so 100 more height lifts it by 100.
    EXPECT_THAT(&Instantiate(bar, &large), Spans(405, 370, 805, 390));
    bar.Owner().SetParent(&large);
    EXPECT_THAT(&bar, Spans(105, 270, 305, 290));
    RectOf(large).SetHeight(500);
    EXPECT_THAT(&bar, Spans(105, 370, 305, 390));
}

TEST_F(UiLayout, ARowSharesItsRoomAndFollowsItsChildren) {
    Object& row = Panel("Row", root, {0, 0}, {500, 100});
    row.Add<RowLayout>(LineSettings{
        .spacing = 10, .padding = Insets::All(20), .width = ChildSize::Preferred, .height = ChildSize::Fill});
    auto& fixed = row.AddChild("Fixed").Add<LayoutElement>();
    // A size of -1 leaves that axis unset.
    fixed.SetMinSize({50, -1});
    fixed.SetPreferredWidth(100);
    auto& elastic = row.AddChild("Elastic").Add<LayoutElement>();
    elastic.SetFlexibleSize({1, -1});
    RunFrames();
    EXPECT_THAT(&fixed, Spans(20, 20, 120, 80));
    EXPECT_THAT(&elastic, Spans(130, 20, 480, 80));

    // Inside the padding 85 are left, and 75 after the spacing. The fixed child gives way from its
    // preferred 100, as its minimum is 50, and the elastic one gets nothing.
    RectOf(row).SetWidth(125);
    RunFrames();
    EXPECT_THAT(&fixed, Spans(20, 20, 95, 80));
    fixed.SetIgnored(true);
    RunFrames();
    // An ignored child takes up neither width nor spacing, so the other has the full 85.
    EXPECT_THAT(&elastic, Spans(20, 20, 105, 80));

    // While nothing changes, a child that is being animated is left alone.
    elastic.Box().SetAnchoredPosition({7, 7});
    RunFrames(2);
    EXPECT_EQ(elastic.Box().AnchoredPosition(), Vec2(7, 7));
}

TEST_F(UiLayout, NestedFittersSettleInOneGo) {
    Object& list = Panel("List", root, {0, 0}, {320, 10});
    list.Add<ColumnLayout>(LineSettings{.spacing = 10, .width = ChildSize::Fill, .height = ChildSize::Preferred});
    list.Add<ContentFitter>(ContentFitter::Fit::Height);
    auto& title = list.AddChild("Title").Add<Text>("Wheels", TextStyle{.size = 30, .wrap = true});
    Object& grid = list.AddChild("Grid");
    grid.Add<GridLayout>(GridSettings{.cellSize = {100, 50}, .spacing = {10, 10}});
    for (int i = 0; i < 4; ++i) UiRect::Create("Cell", &grid);

    Layout::RebuildNow(list);
    const float line = title.Box().Height();
    // Three cells of 100 with two gaps fill the 320 exactly, so the fourth starts a second row: 50
    // + 10 + 50 = 110.
    EXPECT_EQ(RectOf(list).Height(), line + 10 + 110);
    EXPECT_THAT(&grid.Child(3), Spans(0, 0, 100, 50));

    title.SetText("Wheels, tracks and everything else that rolls");
    // An inactive cell gives up its place, so the last one moves up to third in a single row.
    grid.Child(0).SetActive(false);
    RunFrames();
    EXPECT_GT(title.Box().Height(), 1.9f * line);
    EXPECT_EQ(RectOf(list).Height(), title.Box().Height() + 10 + 50);
    EXPECT_THAT(&grid.Child(3), Spans(220, 0, 320, 50));
    ExpectTextsFit();

    // A preferred height of 0 counts as set and overrides what the grid asks for.
    grid.Add<LayoutElement>().SetPreferredHeight(0);
    RunFrames();
    EXPECT_EQ(RectOf(grid).Height(), 0);
}

}  // namespace
}  // namespace Testing
