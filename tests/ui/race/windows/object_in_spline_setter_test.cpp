/*
 * Checks where objects land when they are laid along a spline, either spread evenly by position or
 * packed by sprite width. The tests build a straight path with Path and hand it to a placer, in
 * most cases with objects that start far from it, and MoveToSpline does the first placing. One
 * test then rebuilds the path to see its object placed again, and the last looks just at what
 * enabling the placer does to the path.
 */
#include "ui/race/windows/object_in_spline_setter.h"

#include "engine/draw/sprite_renderer.h"
#include "engine/scene/object.h"
#include "support/engine_test.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Quarn;
using Allocation = ObjectInSplineSetter::ObjectsAllocationType;

class ObjectInSplineSetterTest : public EngineTest {
protected:
    /// A straight path from the origin along x, `length` long.
    SplinePath& Path(float length = 10, Vec2 direction = {1, 0}) {
        SplinePath& path = Object::Create("Path").Add<SplinePath>();
        path.SetPoints({{0, 0}, direction * length / 2.0f, direction * length});
        path.Rebuild();
        return path;
    }
    /// At depth 3, off the path. A width of 0 leaves it without a sprite.
    static Ref<Object> Thing(float width, float height = 1) {
        Object& thing = Object::Create("Thing");
        // Starting this far away lets a test tell an untouched object from a placed one, and the
        // depth of 3 shows whether placing keeps z.
        thing.SetPosition(Vec3(-50, -50, 3));
        if (width > 0) thing.Add<SpriteRenderer>().SetSize({width, height});
        return thing;
    }
    ObjectInSplineSetter& Placer(SplinePath& path, std::vector<Ref<Object>> things, Allocation type) {
        return Object::Create("Placer").Add<ObjectInSplineSetter>(path, std::move(things), type);
    }
    static float CentreX(const Ref<Object>& thing) { return thing->Get<SpriteRenderer>()->Bounds().Centre().x; }
};

TEST_F(ObjectInSplineSetterTest, UniformlyTheFirstAndLastSitOnTheEndsAndTheRestEvenlyBetween) {
    SplinePath& path = Path(10);
    const std::vector things{Thing(0), Thing(0), Thing(0)};
    Placer(path, things, Allocation::Uniform).MoveToSpline();
    for (std::size_t i = 0; i < things.size(); ++i) {
        EXPECT_NEAR(things[i]->Position().x, 5.0f * static_cast<float>(i), 1e-3f);
        EXPECT_NEAR(things[i]->Position().y, 0, 1e-3f);
        EXPECT_EQ(things[i]->Position().z, 3);
    }

    const Ref<Object> single = Thing(0);
    // A lone object has no second end to share the path with, so it goes to the middle, 5 of 10.
    Placer(path, {single}, Allocation::Uniform).MoveToSpline();
    EXPECT_NEAR(single->Position().x, 5, 1e-3f);
}

TEST_F(ObjectInSplineSetterTest, InOrderSpritesStandSideBySideAndThoseWithoutOneAreLeftAlone) {
    SplinePath& path = Path(20);
    const std::vector things{Thing(2), Thing(0), Thing(4), Thing(2)};
    Placer(path, things, Allocation::InOrder).MoveToSpline();
    // Widths 2, 4 and 2 fill the spans 0 to 2, 2 to 6 and 6 to 8, giving centres 1, 4 and 7. The
    // object without a sprite takes up no room between them.
    EXPECT_NEAR(CentreX(things[0]), 1, 1e-3f);
    EXPECT_NEAR(CentreX(things[2]), 4, 1e-3f);
    EXPECT_NEAR(CentreX(things[3]), 7, 1e-3f);
    EXPECT_NEAR(things[0]->Position().y, -0.5f, 1e-3f);
    EXPECT_EQ(things[1]->Position(), Vec3(-50, -50, 3));
}

TEST_F(ObjectInSplineSetterTest, EachObjectTurnsWithThePathAndFollowsItsRebuilds) {
    SplinePath& path = Path(10, glm::normalize(Vec2(1, 1)));
    const Ref<Object> thing = Thing(2);
    ObjectInSplineSetter& placer = Placer(path, {thing}, Allocation::InOrder);
    placer.MoveToSpline();
    // Placing an already turned object must give the same 45 degrees; a turn added to the last one
    // would reach 90.
    placer.MoveToSpline();
    EXPECT_NEAR(thing->EulerAngles().z, 45, 0.1f);

    // A rebuilt path places it again, by itself, along the new one.
    path.SetPoints({{0, 0}, {5, 0}, {10, 0}});
    path.Rebuild();
    EXPECT_NEAR(thing->EulerAngles().z, 0, 0.1f);
    EXPECT_NEAR(CentreX(thing), 1, 1e-3f);
}

TEST_F(ObjectInSplineSetterTest, EnablingThePlacerStopsThePathFromRebuildingByItself) {
    SplinePath& path = Path();
    ASSERT_TRUE(path.AutoUpdate);
    Placer(path, {}, Allocation::Uniform);
    RunFrames();
    EXPECT_FALSE(path.AutoUpdate);
}

}  // namespace
}  // namespace Testing
