/*
 * Runs the reward plate's border once around its frame and checks, corner by corner, where the
 * runner stands after each stretch of time.
 */
#include "ui/menus/star_road/star_road_rewards.h"

#include "engine/ui/canvas.h"
#include "ui/window_test.h"

namespace Testing {
namespace {

using namespace Quarn;
using namespace Quarn::UI;

using StarRoadRewardsTest = WindowTest;

TEST_F(StarRoadRewardsTest, TheBorderRunsClockwiseTakingLongerOnTheLongEdges) {
    // The frame lies 8 inside the plate: 400 by 200.
    StarRoadCurrencyUI& view =
        StarRoadCurrencyUI::Create(Manager().OverlayCanvas(), "Reward", Kit::At::Centre(416, 216));
    view.Owner().SetActive(true);
    RunFrames();
    view.AnimateBorder();
    const Engine::UiRect& runner = *view._border;
    struct Corner {
        double after;
        Engine::Vec2 at;
    };
    // The waits add up, so the corners are due 0.05, 5.05, 7.55, 12.55 and 15.05 s after the
    // start. Both edges give 80 units a second (400 / 5 and 200 / 2.5), and the first 0.05 s move
    // the runner about 4 units, inside the tolerance of 6.
    const Corner corners[] = {
        {0.05, {-200, 100}}, {5, {200, 100}}, {2.5, {200, -100}}, {5, {-200, -100}}, {2.5, {-200, 100}}};
    for (const Corner& corner : corners) {
        RunFor(corner.after);
        SCOPED_TRACE(corner.after);
        EXPECT_NEAR(runner.AnchoredPosition().x, corner.at.x, 6);
        EXPECT_NEAR(runner.AnchoredPosition().y, corner.at.y, 6);
    }
}

}  // namespace
}  // namespace Testing
