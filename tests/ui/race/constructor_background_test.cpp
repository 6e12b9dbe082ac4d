#include "engine/draw/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "support/ui_test.h"
#include "ui/race/garage/constructor_background_window.h"

namespace Testing {

using namespace Engine;
using namespace Quarn::UI;

namespace {

/// Four cells by two, centred on the origin: centres at x = -1.5 .. 1.5 and y = -0.5, 0.5.
class ConstructorBackgroundTest : public UiTest {
protected:
    ConstructorBackgroundTest()
        : holder(Object::Create("Constructor")),
          grid(ConstructorBackgroundWindow::Create(*holder, Rect{{-2, -1}, {2, 1}})) {
        grid->Owner().SetActive(true);
        RunFrames();
    }

    /// The alpha of the cell whose centre lies at `centre`.
    float AlphaAt(Vec2 centre) const {
        for (const Object* cell : grid->ConstructorGrid().Children()) {
            if (glm::distance(Vec2(cell->Position()), centre) < 1e-4f) return cell->Get<SpriteRenderer>()->Tint().a;
        }
        ADD_FAILURE() << "no cell at " << centre.x << ", " << centre.y;
        return -1;
    }

    /// A square outline around `centre`, in the world.
    static const PolygonCollider& Square(Vec2 centre, float half) {
        Object& part = Object::Create("Part");
        part.SetPosition(centre);
        return part.Add<PolygonCollider>(std::vector<Vec2>{{-half, -half}, {half, -half}, {half, half}, {-half, half}});
    }

    Ref<Object> holder;
    Ref<ConstructorBackgroundWindow> grid;
};

TEST_F(ConstructorBackgroundTest, CellsLightUnderTheGivenOutlinesAndNearConnectionPoints) {
    ASSERT_EQ(grid->ConstructorGrid().ChildCount(), 8);
    grid->UpdateCellsFilling({}, {});
    for (const Object* cell : grid->ConstructorGrid().Children()) {
        EXPECT_FLOAT_EQ(cell->Get<SpriteRenderer>()->Tint().a, 0.1f);
    }

    // An outline only lights what it covers, and one that the garage does not name lights nothing.
    const PolygonCollider& part = Square({0.5f, 0.5f}, 0.3f);
    Square({1.5f, -0.5f}, 0.3f);
    RunFrames();
    grid->UpdateCellsFilling({&part}, {{-1.5f - 0.59f, -0.5f}, {-0.5f, 0.5f + 0.6f}});
    const struct {
        Vec2 cell;
        float alpha;
    } cases[] = {
        {{0.5f, 0.5f}, 0.25f},    // covered
        {{1.5f, -0.5f}, 0.1f},    // covered by an outline that is not the rover's
        {{-1.5f, -0.5f}, 0.25f},  // a connection point 0.59 away
        {{-0.5f, 0.5f}, 0.1f},    // one 0.6 away
        {{-0.5f, -0.5f}, 0.1f},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(AlphaAt(c.cell), c.alpha) << c.cell.x << ", " << c.cell.y;
    }

    // Each filling starts afresh: what no longer covers a cell leaves it dark.
    grid->UpdateCellsFilling({}, {});
    EXPECT_FLOAT_EQ(AlphaAt({0.5f, 0.5f}), 0.1f);
    EXPECT_FLOAT_EQ(AlphaAt({-1.5f, -0.5f}), 0.1f);
}

TEST_F(ConstructorBackgroundTest, TheBalanceMarksFollowTheLastCentreOfMassAtTheEndOfTheFrame) {
    Object& markX = *grid->Owner().Find("CenterOfMassX");
    Object& markY = *grid->Owner().Find("CenterOfMassY");
    const Vec3 startX = markX.Position();
    const Vec3 startY = markY.Position();

    grid->SetCenterOfMass({0.7f, 0.2f});
    grid->SetCenterOfMass({-0.4f, -0.3f});
    EXPECT_EQ(markX.Position(), startX);
    RunFrames();
    // Each mark keeps its place across the other axis.
    EXPECT_EQ(markX.Position(), Vec3(-0.4f, startX.y, 0));
    EXPECT_EQ(markY.Position(), Vec3(startY.x, -0.3f, 0));
}

}  // namespace

}  // namespace Testing
