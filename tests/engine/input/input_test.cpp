/*
 * Feeds window events by hand into the channel that the engine listens to, then runs frames and
 * asks Input what it made of them. Presses and releases show for one frame, while held keys last
 * until they are let go.
 */
#include "engine/draw/backend/window_events.h"
#include "engine/draw/display.h"
#include "support/ui_test.h"

namespace Testing {
namespace {

using namespace Engine;
using InputTest = UiTest;

TEST_F(InputTest, TheWindowsEventsArriveWithYUpAndLastOneFrame) {
    ASSERT_FALSE(Input::IsPointerHeld());
    const auto report = [](SDL_Event event) { PerRun<WindowEvents>().Received.Raise(event); };
    report({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 30, .y = 19}});
    report({.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_RIGHT}});
    report({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 4, .x = 0.5f, .y = 0.25f}});
    report({.key = {.type = SDL_KEYDOWN, .keysym = {.scancode = SDL_SCANCODE_D}}});
    report({.key = {.type = SDL_KEYDOWN, .keysym = {.scancode = SDL_SCANCODE_ESCAPE}}});
    report({.key = {.type = SDL_KEYUP, .keysym = {.scancode = SDL_SCANCODE_ESCAPE}}});
    RunFrames();
    EXPECT_TRUE(Input::WasPointerPressed() && Input::IsPointerHeld());
    // The window counts rows from the top, so row 19 becomes height - 1 - 19. The held mouse
    // button is the first touch and the finger the second, with its 0.25 from the top turned into
    // 0.75.
    EXPECT_EQ(Input::PointerPosition(), Vec2(30, Display::Size().y - 20));
    ASSERT_EQ(Input::Touches().size(), 2u);
    EXPECT_EQ(Input::Touches()[1].position, Display::Size() * Vec2(0.5f, 0.75f));
    EXPECT_TRUE(Input::WasBackPressed() && Input::WasReleased(Key::Escape) && Input::WasPressed(Key::D));

    report({.key = {.type = SDL_KEYDOWN, .repeat = 1, .keysym = {.scancode = SDL_SCANCODE_D}}});
    RunFrames();
    EXPECT_FALSE(Input::WasBackPressed() || Input::WasPressed(Key::D) || Input::WasPointerPressed());
    EXPECT_TRUE(Input::IsHeld(Key::D));

    // Losing the focus releases whatever was held, as no key-up may follow; the touches stay for
    // the frame of their release.
    report({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    RunFrames();
    EXPECT_TRUE(Input::WasReleased(Key::D) && Input::WasPointerReleased());
    RunFrames();
    EXPECT_TRUE(Input::Touches().empty());
}

}  // namespace
}  // namespace Testing
