/*
 * Presses fake pedals and boost for counted frames and checks the forces InputController makes of
 * them, together with the number of times it announces a press.
 */
#include "rover/input/input_controller.h"

#include "rover/fake_rover_ports.h"
#include "support/engine_test.h"

namespace Testing {
namespace {

class InputControllerTest : public EngineTest {
protected:
    FakeRoverPorts& buttons = FakeRoverPorts::Wire();
    InputController& input = *InputController::Instance();
    int presses = 0;
    // Declared after the counter it writes to, so it is destroyed first and cannot count into a
    // dead field.
    Engine::Subscription counting = InputController::OnInputPressed().Subscribe([this] { ++presses; });
};

// Gas adds 0.016 a frame, 0.8 after 50. With both pedals down the target is 0 and the force falls
// by 0.04 a frame. Brake alone drops the remaining 0.6 at once and starts at -0.016. The 50 + 5 +
// 1 frames give 56 presses.
TEST_F(InputControllerTest, ThePedalsRampAndTheOtherOneBitesAtOnce) {
    buttons.gas = true;
    RunFrames(50);
    EXPECT_NEAR(input.HorizontalForce.Value(), 0.8f, 1e-3f);

    buttons.brake = true;
    RunFrames(5);
    EXPECT_NEAR(input.HorizontalForce.Value(), 0.6f, 1e-3f);
    EXPECT_EQ(input.HorizontalForceTarget.Value(), 0);

    buttons.gas = false;
    RunFrames();
    EXPECT_NEAR(input.HorizontalForce.Value(), -0.016f, 1e-4f);
    EXPECT_EQ(presses, 56);

    buttons.isLevelMode = false;
    RunFrames(10);
    EXPECT_NEAR(input.HorizontalForce.Value(), -0.016f, 1e-4f);
    EXPECT_EQ(presses, 56);
}

TEST_F(InputControllerTest, TheBoostIsAnnouncedAFrameLate) {
    buttons.boost = true;
    RunFrames();
    EXPECT_NEAR(input.BoostForce.Value(), 0.3f, 1e-4f);
    EXPECT_EQ(presses, 0);
    buttons.boost = false;
    RunFrames(3);
    EXPECT_EQ(input.BoostForce.Value(), 0);
    EXPECT_EQ(presses, 1);
}

}  // namespace
}  // namespace Testing
