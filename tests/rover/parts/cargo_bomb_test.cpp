/*
 * Lets a bomb carried as cargo run down, and checks when the countdown can still be halted and how
 * the race ends. The fixture puts the bomb in place of the usual cargo and starts its timer, so
 * each test begins with a full fuse.
 */
#include "rover/parts/cargo_bomb.h"

#include "rover/rover_test.h"

namespace Testing {
namespace {

class CargoBombTest : public RoverTest {
protected:
    CargoBombTest() {
        LayGround();
        Build(BasicRoverWith({{"cargo", "pp_bomb", {-1.5f, -1}}})).StartBombTimerIfExists();
    }
    static double SecondsLeft() { return BlackBox().CargoBombs().front()->Timer().Value().count(); }
};

TEST_F(CargoBombTest, CountsDownAndThenCannotBeStopped) {
    const double fuse = SecondsLeft();
    EXPECT_EQ(fuse, Part("cargo").PropertyValue(Quarn::RoverPartProperties::Timer));
    // Leaves 2 points of health, so the later check proves that reaching zero does no damage yet.
    Part("cargo").BringDamageToPart(static_cast<float>(Part("cargo").MaxHealth() - 2));
    RunFor(fuse + 2.8);
    EXPECT_EQ(SecondsLeft(), 0);
    EXPECT_EQ(Part("cargo").Health().Value(), 2);
    const auto& bomb = *BlackBox().CargoBombs().front();
    EXPECT_TRUE(bomb.IsGoingOff().Value());
    // Comes too late: the bomb is already going off, and the race still ends.
    BlackBox().StopBombTimerIfExists();
    RunFor(3.5);
    EXPECT_EQ(failure, Quarn::RaceEndReason::MissingCargoOrPackage);
    // The results tell a bomb that went off from a cargo broken by a blow.
    EXPECT_EQ(BlackBox().EndCause(), Quarn::RaceEndCause::BombWentOff);
    EXPECT_FALSE(bomb.IsGoingOff().Value());
}

TEST_F(CargoBombTest, StopsForGoodWhenCutOff) {
    const double fuse = SecondsLeft();
    RunFor(1.5);
    Part("cargo").MakePartDisabled(false);
    BlackBox().StartBombTimerIfExists();
    RunFor(2);
    // Of 3.5 seconds just 2 are counted, although the timer was started again after the cut.
    EXPECT_EQ(SecondsLeft(), fuse - 2);
}

}  // namespace
}  // namespace Testing
