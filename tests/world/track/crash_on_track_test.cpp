#include <algorithm>

#include "engine/storage/content.h"
#include "rover/race/rover_physics_element.h"
#include "rover/rover_builder.h"
#include "world/track_test.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Quarn;

using CrashOnTrackTest = TrackTest;

// A rover that comes down roof first on the first hill of the first planet breaks up in front of its background, and
// the camera that follows it sees the pieces fly.
TEST_F(CrashOnTrackTest, AHardLandingTearsTheRoverApartAndThrowsItsPieces) {
    Choose("l1_m1");
    Lay(Content::ReadText("tracks/l1_m1"));
    Race();
    const std::size_t whole = Attached().size();
    constexpr Vec2 kVelocity{14, -10};
    // Thrown and turning over, it meets the slope with its roof, where no tyre soaks up the blow. It turns as one body,
    // so no joint is strained in the air.
    Launch({24, 9}, kVelocity);
    const Vec2 centre = Position();
    constexpr float kSpin = 200;
    for (Body* body : RoverBuilder::Instance()->Owner().GetAllInChildren<Body>()) {
        const Vec2 arm = body->Position() - centre;
        body->SetVelocity(kVelocity + glm::radians(kSpin) * Vec2(-arm.y, arm.x));
        body->SetAngularVelocity(kSpin);
    }
    ASSERT_TRUE(RunUntil([&] { return Attached().size() < whole; }, 2)) << "survived at " << Position().x;
    // The moment the pieces are in the air.
    RunFor(0.15);

    std::vector<std::string> lost;
    bool flying = false;
    for (const Placed& part : BasicRover()) {
        if (std::ranges::count(Attached(), part.name)) continue;
        lost.push_back(part.name);
        if (const Ref<Object> pieces = Part(part.name).brokenPartsParent) {
            for (const Body* piece : pieces->GetAllInChildren<Body>()) flying |= glm::length(piece->Velocity()) > 2;
        }
    }
    EXPECT_GE(lost.size(), 1u);
    EXPECT_TRUE(flying) << "no piece of a broken part is in flight";
    Screenshot("rover_crash");
}

}  // namespace
}  // namespace Testing
