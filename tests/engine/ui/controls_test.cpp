/*
 * Drives sliders, scroll bars, text fields and immediate-mode controls with simulated pointer and
 * keyboard input on an 800 by 600 canvas. Positions are in pixels from the bottom left, so
 * expected values follow from the rectangles given to the controls. Input goes to whatever lies
 * under the pointer or holds the focus, which makes the order of taps and keys part of each test.
 */
#include "engine/ui/canvas_fixture.h"
#include "engine/ui/gui.h"
#include "engine/ui/scroll_bar.h"
#include "engine/ui/text_field.h"

namespace Testing {
namespace {

using namespace Engine;
using testing::ElementsAre;
using UiControls = CanvasFixture;

TEST_F(UiControls, ASliderJumpsToThePointerAndAScrollBarKeepsItsGrip) {
    auto& slider = Panel("Slider", root, {100, 500}, {400, 40}).Add<Slider>();
    slider.SetFill(&UiRect::Create("Fill", &slider.Owner()).Stretch());
    slider.SetRange(10, 20);
    // The pointer is 100 of 400 pixels along, a quarter of the range from 10 to 20.
    TapAt({200, 520});
    EXPECT_EQ(slider.Value(), 12.5f);
    EXPECT_THAT(slider.Fill(), Spans(100, 500, 200, 540));
    // Once grabbed, the slider follows a pointer that leaves it, and stops at the end of its
    // range.
    DragAt({200, 520}, {790, 100});
    EXPECT_EQ(slider.Value(), 20);

    auto& bar = Panel("Bar", root, {0, 0}, {40, 400}).Add<ScrollBar>(SlideDirection::TopToBottom);
    bar.SetHandle(&UiRect::Create("Handle", &bar.Owner()).Stretch());
    bar.SetHandleSize(0.25f);
    // The handle is 100 high, which leaves 300 of travel; moving 150 down gives 0.5, wherever the
    // handle was gripped.
    DragAt({20, 390}, {20, 240});
    EXPECT_NEAR(bar.Value(), 0.5f, 1e-5);
    EXPECT_THAT(bar.Handle(), Spans(0, 150, 40, 250));
    TapAt({20, 10});
    EXPECT_EQ(bar.Value(), 1);
}

TEST_F(UiControls, ATextFieldEditsByCharactersAndEndsInThreeWays) {
    auto& field = Panel("Name", root, {100, 100}, {300, 60}).Add<TextField>();
    field.SetLabel(UiRect::Create("Label", &field.Owner()).Stretch().Owner().Add<Text>());
    field.SetCharacterLimit(4);
    std::vector<std::string> ended;
    const Subscription listening = field.EditEnded.Subscribe([&](const std::string& text) { ended.push_back(text); });

    // Nothing has the focus yet, so this text must go nowhere.
    Type("lost");
    Tap("Name");
    // The limit counts characters, not bytes: the fifth one is dropped. Left and Backspace then
    // remove the third.
    Type("a黄铜荒原");
    TapKey(Key::Left);
    TapKey(Key::Backspace);
    Type("<");
    TapKey(Key::Enter);
    Tap("Name");
    TapKey(Key::Backspace);
    // Escape brings back the text from before this edit and is used up by the field, so it does
    // not count as going back.
    PressKey(Key::Escape);
    EXPECT_FALSE(Input::WasBackPressed());
    Tap("Name");
    TapKey(Key::Home);
    TapKey(Key::Delete);
    TapAt({700, 500});
    EXPECT_THAT(ended, ElementsAre("a黄<荒", "a黄<荒", "黄<荒"));
    EXPECT_FALSE(Input::IsTyping());

    field.SetMasked(true);
    EXPECT_EQ(TextOf("Name"), "***");
    field.SetCharacterLimit(0);
    field.SetText(std::string(200, 'x'));
    ExpectTextsFit();
}

TEST_F(UiControls, ImmediateControlsWorkUnderATransformWithoutBeingDrawn) {
    std::string line;
    std::vector<std::string> sent;
    float scroll = 0;
    Subscription console = Gui::EachFrame([&](Gui& gui) {
        const Color face = Color::Hex(0x35456e);
        // A pixel x is 100 + 2 times the local x, and a pixel y is 550 - 2 times the local y,
        // since local y runs downwards.
        gui.SetTransform({100, 50}, 2);
        gui.Field("Line", {0, 0, 200, 30}, line, face, {.size = 20, .horizontal = HorizontalAlign::Left}, true);
        if (gui.Button({204, 0, 80, 30}, "Send", face)) sent.push_back(line);
        gui.BeginScroll({0, 40, 284, 100}, 400, scroll);
        for (int i = 0; i < 10; ++i) {
            const std::string name = "Row " + std::to_string(i);
            if (gui.Button({0, 40.0f * static_cast<float>(i), 280, 38}, name, face)) sent.push_back(name);
        }
        gui.EndScroll();
    });
    RunFrames();
    TapGui("Line");
    Type("key");
    EXPECT_TRUE(ShowsText("***"));
    TapAt({600, 520});
    DragAt({300, 280}, {300, 440});
    // Dragging 160 pixels up scrolls by 80 local units. The next tap, at local y 50, lies 90 into
    // the content, in Row 2, which spans 80 to 118.
    EXPECT_NEAR(scroll, 80, 0.01);
    TapAt({300, 450});
    // This point is below the scroll view; a row that continues there unseen must not react.
    TapAt({300, 100});
    EXPECT_THAT(sent, ElementsAre("key", "Row 2"));
    EXPECT_GT(Screenshot("engine_immediate_mode").At({512, 545}).b, 0.3f);

    console.End();
    RunFrames();
    EXPECT_FALSE(Input::IsTyping());
}

}  // namespace
}  // namespace Testing
