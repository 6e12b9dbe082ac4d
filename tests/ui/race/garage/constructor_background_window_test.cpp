/*
 * Tests the constructor's background grid inside the opened garage, with a real rover on it. Cells
 * are looked up by grid coordinates, which the constructor's transform turns into world positions,
 * and their brightness is read from the alpha of their sprite. UpdateCellsFilling and
 * SetCenterOfMass take world positions, so the tests convert before calling them. OpenGarage has
 * to come first, since the helpers reach the grid and the constructor through the open screen.
 */
#include "ui/race/garage/constructor_background_window.h"

#include "engine/draw/sprite_renderer.h"
#include "ui/race/garage/garage_test.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Quarn;

class ConstructorBackgroundWindowTest : public GarageTest {
protected:
    static UI::ConstructorBackgroundWindow& Grid() { return Screen().BackgroundWindow(); }
    /// The cell whose centre is nearest to a point of the grid.
    static SpriteRenderer& CellAt(Vec2 cells) {
        // Cell positions are in the world, so the point is converted before distances are
        // compared.
        const Vec2 world = Constructor().Owner().TransformPoint(cells);
        SpriteRenderer* nearest = nullptr;
        for (Object* cell : Grid().ConstructorGrid().Children()) {
            auto* renderer = cell->Get<SpriteRenderer>();
            // The strict comparison keeps the first cell when two are equally near. The grid needs
            // at least one cell, because the result is dereferenced.
            if (!nearest || glm::distance(Vec2(cell->Position()), world) <
                                glm::distance(Vec2(nearest->Owner().Position()), world)) {
                nearest = renderer;
            }
        }
        return *nearest;
    }
    static Vec2 WorldOf(Vec2 cells) { return Constructor().Owner().TransformPoint(cells); }
};

TEST_F(ConstructorBackgroundWindowTest, LightsTheCellsThatPartsCoverOrThatAConnectorAlmostReaches) {
    OpenGarage();
    // Nothing has called UpdateCellsFilling here: opening the garage has to light the cells under
    // the rover by itself.
    EXPECT_FLOAT_EQ(CellAt({0, -1.5f}).Tint().a, 0.25f) << "under the cockpit";
    EXPECT_FLOAT_EQ(CellAt({-4.5f, 3}).Tint().a, 0.1f) << "far from the rover";

    const Vec2 cell = Vec2(CellAt({-4.5f, 3}).Owner().Position());
    struct Case {
        float distance;
        float alpha;
    };
    // The reach ends between the two distances: a connection point 0.59 away still lights the
    // cell, and one exactly 0.6 away does not.
    for (const auto& [distance, alpha] : {Case{0.59f, 0.25f}, Case{0.6f, 0.1f}}) {
        Grid().UpdateCellsFilling({}, {cell + Vec2(distance, 0)});
        EXPECT_FLOAT_EQ(CellAt({-4.5f, 3}).Tint().a, alpha) << distance;
    }
    Grid().UpdateCellsFilling({}, {});
    EXPECT_FLOAT_EQ(CellAt({0, -1.5f}).Tint().a, 0.1f) << "with nothing on it, the grid is dark";
}

TEST_F(ConstructorBackgroundWindowTest, TheBalanceMarksFollowTheCentreOfMassAFrameLater) {
    OpenGarage();
    const Object& markX = *Grid().Owner().Find("CenterOfMassX");
    const Object& markY = *Grid().Owner().Find("CenterOfMassY");
    // Copies, since the marks are live objects whose positions change once a frame has run.
    const Vec3 xWas = markX.Position();
    const Vec3 yWas = markY.Position();
    const Vec2 target = WorldOf({2, 1});

    Grid().SetCenterOfMass(target);
    EXPECT_EQ(markX.Position(), xWas);
    RunFrames(1);
    EXPECT_FLOAT_EQ(markX.Position().x, target.x);
    EXPECT_FLOAT_EQ(markX.Position().y, xWas.y);
    EXPECT_FLOAT_EQ(markY.Position().y, target.y);
    EXPECT_FLOAT_EQ(markY.Position().x, yWas.x);
}

}  // namespace
}  // namespace Testing
