#include "ui/race/race_screen_test.h"

namespace Testing {

TEST_F(RaceScreenTest, Opens) {
    StartOnScreen();
    EXPECT_TRUE(IsVisible("RaceScreen/Throttle"));
}

}  // namespace Testing
