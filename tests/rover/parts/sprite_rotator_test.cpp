/*
 * Checks how a sprite is turned, placed and stretched between two objects. Each case builds two
 * markers and a strut, sets the rotator's targets and switches, runs two frames, then reads the
 * strut's angle and position and the sprite's size. The objects are destroyed at the end of a
 * case, so the next one starts with fresh ones.
 */
#include "engine/draw/sprite_renderer.h"
#include "engine/scene/object.h"
#include "rover/parts/sprite_rotator_by_2_points.h"
#include "support/engine_test.h"

namespace {

using namespace Engine;
using Quarn::FX::SpriteRotatorBy2Points;

using SpriteRotatorTest = Testing::EngineTest;

// A strut between two points: turned from up onto the line between them, midway or at the first, stretched to reach.
TEST_F(SpriteRotatorTest, LaysTheSpriteFromOnePointToTheOther) {
    enum class Stretch { Height, Width, Both };
    const struct {
        Vec2 to;
        Stretch stretch;
        bool midway;
        float angle;
        Vec2 place;
        Vec2 size;
    } cases[] = {
        {{0, 2}, Stretch::Height, true, 0, {0, 1}, {1, 3}},
        {{2, 0}, Stretch::Height, false, -90, {0, 0}, {1, 3}},
        {{2, 0}, Stretch::Width, true, -90, {1, 0}, {3, 0.5f}},
        {{0, 4}, Stretch::Both, true, 0, {0, 2}, {0.5f, 6}},
        // Straight down keeps the turn that it has.
        {{0, -2}, Stretch::Height, true, 30, {0, -1}, {1, 3}},
        // Two points at one place shrink the length to nothing.
        {{0, 0}, Stretch::Height, true, 0, {0, 0}, {1, 0}},
    };
    for (const auto& each : cases) {
        Object& start = Object::Create("Start");
        Object& end = Object::Create("End");
        end.SetPosition(each.to);
        Object& strut = Object::Create("Strut");
        // Starting away from zero tells a turn that was kept from one that was set: straight down
        // still reads 30 afterwards, while two points at one place read 0.
        strut.SetAngle(30);
        auto& sprite = strut.Add<SpriteRenderer>(Sprite({.size = {1, 0.5f}, .pixelsPerUnit = 1}));
        auto& rotator = strut.Add<SpriteRotatorBy2Points>();
        rotator.targetObject1 = start;
        rotator.targetObject2 = end;
        rotator.spriteForScale = sprite;
        // The length is the distance times this: points 2 apart give 3, and points 4 apart give 6.
        rotator.scaleMultiplier = 1.5f;
        rotator.translateObject = each.midway;
        rotator.xSize = each.stretch == Stretch::Width;
        rotator.xySize = each.stretch == Stretch::Both;
        rotator.spriteSizeXDeformationCurve = Curve::Linear({{0, 1}, {4, 0.5f}});
        RunFrames(2);
        // The remainder brings the difference into -180 to 180, so an angle reported as 270 counts
        // as -90.
        EXPECT_NEAR(std::remainder(strut.Angle() - each.angle, 360.0f), 0, 0.01f) << each.to.x << " " << each.to.y;
        EXPECT_LT(glm::distance(Vec2(strut.Position()), each.place), 1e-4f) << each.to.x << " " << each.to.y;
        EXPECT_LT(glm::distance(sprite.Size(), each.size), 1e-4f) << each.to.x << " " << each.to.y;
        for (Object* object : {&start, &end, &strut}) object->DestroyNow();
    }
}

}  // namespace
