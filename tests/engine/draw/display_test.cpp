/*
 * Checks that a window too large for the room is scaled by one factor on both sides: 2520x1080 in
 * 1280x720 shrinks by 1280/2520, which makes 1080 into 548.57, rounded to 549.
 */
#include "engine/draw/display.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(Display, AWindowLargerThanTheScreenIsShrunkToItInItsOwnShape) {
    const struct {
        Pixels wanted;
        Pixels room;
        Pixels opened;
    } cases[] = {
        {{1280, 720}, {1920, 1080}, {1280, 720}}, {{1280, 720}, {1280, 720}, {1280, 720}},
        {{8192, 8192}, {1280, 720}, {720, 720}},  {{2520, 1080}, {1280, 720}, {1280, 549}},
        {{1300, 700}, {1280, 720}, {1280, 689}},  {{1024, 8192}, {1280, 720}, {90, 720}},
    };
    for (const auto& [wanted, room, opened] : cases) {
        EXPECT_EQ(Display::FitWithin(wanted, room), opened) << wanted.x << "x" << wanted.y;
    }
}

}  // namespace
}  // namespace Engine
