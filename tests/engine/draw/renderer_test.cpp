/*
 * Draws small scenes of plain squares, lights, masks, lines and meshes, and checks the colour of
 * single points in the captured picture. The fixture supplies one camera and a display of 400 by
 * 200 pixels; the tests add renderers, change a property and look again through ColorAt, which
 * captures afresh. Many objects overlap at the origin, where the topmost colour tells which one
 * won.
 */
#include "engine/draw/camera.h"
#include "engine/draw/display.h"
#include "engine/draw/light.h"
#include "engine/draw/line_renderer.h"
#include "engine/draw/mesh_renderer.h"
#include "engine/draw/sprite_mask.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/scene/object.h"
#include "support/engine_test.h"
#include "support/pixels.h"

namespace {

using namespace Engine;
using Testing::LooksLike;

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlack = Color::Black();
constexpr Color kWhite = Color::White();

/// The camera sees from -10 to 10 in x, and from -5 to 5 in y.
class RendererTest : public Testing::EngineTest {
protected:
    RendererTest() { Display::SetSize({400, 200}); }

    static Sprite Square(float side, Vec2 pivot = Vec2(0.5f)) {
        return Sprite({.size = Vec2(side), .pivot = pivot, .pixelsPerUnit = 1});
    }
    static SpriteRenderer& AddSquare(Color color, Object* parent = nullptr, float side = 2) {
        auto& renderer = Object::Create("Square", parent).Add<SpriteRenderer>(Square(side));
        renderer.SetTint(color);
        return renderer;
    }
    // Each call draws the scene as it stands, so no frame has to run between a change and the look
    // at it.
    Color ColorAt(Vec2 world = {}) const { return Display::Capture().At(Pixels(camera.WorldToScreen(world))); }

    Camera& camera = Object::Create("Camera").Add<Camera>();
};

// Both squares lie on the origin, and each step lets a stronger rule overturn the last: the
// younger green wins the tie, depth -1 brings red nearer, order 1 beats depth, and a layer listed
// before the default one beats order.
TEST_F(RendererTest, OrderIsByLayerThenOrderThenDepthThenAge) {
    SetSortingLayers({"Back", kDefaultSortingLayer});
    SpriteRenderer& red = AddSquare(kRed);
    SpriteRenderer& green = AddSquare(kGreen);
    EXPECT_THAT(ColorAt(), LooksLike(kGreen));
    red.Owner().SetPosition(Vec3(0, 0, -1));
    EXPECT_THAT(ColorAt(), LooksLike(kRed));
    green.SetSortingOrder(1);
    EXPECT_THAT(ColorAt(), LooksLike(kGreen));
    green.SetSortingLayer("Back");
    EXPECT_THAT(ColorAt(), LooksLike(kRed));

    log.ExpectError("no sorting layer \"Bakc\"");
    green.SetSortingLayer("Bakc");
    Display::Render();
}

// The group's order -1 stands in for the member's 10, so green at order 0 covers the member until
// the group is switched off.
TEST_F(RendererTest, AGroupSpeaksForItsMembersWhileItRunsAndHoldsThem) {
    auto& group = Object::Create("Group").Add<SortingGroup>(kDefaultSortingLayer, -1);
    SpriteRenderer& member = AddSquare(kRed, &group.Owner().AddChild("Inner"));
    member.SetSortingOrder(10);
    AddSquare(kGreen);
    EXPECT_THAT(ColorAt(), LooksLike(kGreen));
    group.SetEnabled(false);
    EXPECT_THAT(ColorAt(), LooksLike(kRed));
    group.SetEnabled(true);
    EXPECT_THAT(ColorAt(), LooksLike(kGreen));

    SortingGroup& clone = Instantiate(group);
    clone.SetSortingOrder(1);
    EXPECT_THAT(ColorAt(), LooksLike(kRed));
    clone.Owner().DestroyNow();
    EXPECT_THAT(ColorAt(), LooksLike(kGreen));
    // Moving Inner out of the group frees the square below it, whose own order 10 then beats
    // green.
    member.Owner().Parent()->SetParent(nullptr);
    EXPECT_THAT(ColorAt(), LooksLike(kRed));
}

// The green square is destroyed first, so that a draw count of 0 speaks of the red one alone. Each
// change that follows has to bring back a square that the last picture left out.
TEST_F(RendererTest, CullingNoticesEveryWayOfComingIntoView) {
    Object& parent = Object::Create("Parent");
    SpriteRenderer& other = AddSquare(kGreen);
    SpriteRenderer& square = AddSquare(kRed, &parent);
    other.Owner().DestroyNow();
    const auto leaveView = [&] {
        parent.SetPosition(Vec2(50, 0));
        Display::Render();
        EXPECT_EQ(Display::DrawCalls(), 0);
    };

    leaveView();
    parent.SetPosition(Vec2(0, 0));
    EXPECT_THAT(ColorAt(), LooksLike(kRed));
    leaveView();
    // Around x 50, a width of 120 reaches from -10 to 110 and covers the origin; the later width
    // of 60 reaches from 20 to 80 and misses it.
    square.SetSize({120, 2});
    EXPECT_THAT(ColorAt(), LooksLike(kRed));
    square.SetSize({60, 2});
    // With the pivot on its left edge the square spans 50 to 110; flipped about that pivot it
    // spans -10 to 50.
    square.SetSprite(Square(1, {0, 0.5f}));
    leaveView();
    square.SetFlipX(true);
    EXPECT_THAT(ColorAt(), LooksLike(kRed));

    camera.SetLayerMask(1u << 31);
    EXPECT_THAT(ColorAt(), LooksLike(kBlack));
    square.Owner().SetLayer(31);
    EXPECT_THAT(ColorAt(), LooksLike(kRed));
}

// The stranger's mask spans -4 to 4 and holds both tested points. If it counted, (2, 0) would be
// red in the first half and the origin black in the second. The square's sibling mask spans -1 to
// 1, then 1 to 3 once moved.
TEST_F(RendererTest, AMaskedRendererObeysItsOwnRelativesMask) {
    Object::Create("Stranger").Add<SpriteMask>(Square(8));
    Object& part = Object::Create("Part");
    auto& mask = part.AddChild("Mask").Add<SpriteMask>(Square(2));
    SpriteRenderer& square = AddSquare(kRed, &part, 8);

    square.SetMasking(MaskInteraction::VisibleInside);
    EXPECT_THAT(ColorAt({0, 0}), LooksLike(kRed));
    EXPECT_THAT(ColorAt({2, 0}), LooksLike(kBlack));
    square.SetMasking(MaskInteraction::VisibleOutside);
    mask.Owner().SetPosition(Vec2(2, 0));
    EXPECT_THAT(ColorAt({0, 0}), LooksLike(kRed));
    EXPECT_THAT(ColorAt({2, 0}), LooksLike(kBlack));
}

TEST_F(RendererTest, LightsCountOnlyInTheDarkAndOnlyForLitMaterials) {
    SpriteRenderer& wall = AddSquare(kWhite, nullptr, 30);
    auto& lamp = Object::Create("Lamp").Add<Light>(
        LightSettings{.color = kRed, .innerRadius = 3, .outerRadius = 4, .innerAngle = 60, .outerAngle = 90});
    // Turned by 90 degrees, the cone points up: (0, 2) is on its axis within the inner radius, (2,
    // 0) is outside its angle, and (0, 4.6) is beyond the outer radius of 4.
    lamp.Owner().SetAngle(90);
    EXPECT_THAT(ColorAt({0, 2}), LooksLike(kWhite));
    EXPECT_EQ(Display::DrawCalls(), 1);

    Object::Create("Night").Add<Light>(LightSettings{.kind = LightSettings::Kind::Global, .intensity = 0.25f});
    const Color night{0.25f, 0.25f, 0.25f, 1};
    // Red gets 0.25 + 1, cut to 1; the other channels get the night's 0.25 alone.
    EXPECT_THAT(ColorAt({0, 2}), LooksLike({1, 0.25f, 0.25f, 1}));
    EXPECT_THAT(ColorAt({2, 0}), LooksLike(night));
    EXPECT_THAT(ColorAt({0, 4.6f}), LooksLike(night));
    wall.SetMaterial(Material(Lighting::Ambient));
    EXPECT_THAT(ColorAt({0, 2}), LooksLike(night));
    wall.SetMaterial(Material(Lighting::Unlit));
    EXPECT_THAT(ColorAt({2, 0}), LooksLike(kWhite));
}

// The spy works around x 100, out of the main camera's sight. The monitor shows its target 32 /
// 3.2 = 10 units wide, so a brush at (103, 3) appears at (3, 3), and the single channel shows as
// red.
TEST_F(RendererTest, ATextureCameraDrawsBeforeTheScreenAndCanBuildUpAPicture) {
    const Texture target({32, 32}, Texture::Format::SingleChannel);
    auto& spy = Object::Create("Spy").Add<Camera>();
    spy.SetTarget(target);
    spy.SetBackground(std::nullopt);
    spy.Owner().SetPosition(Vec2(100, 0));
    int renders = 0;
    const Subscription counting = spy.Rendered.Subscribe([&] { ++renders; });
    Object::Create("Monitor").Add<SpriteRenderer>(Sprite(target, 3.2f));
    EXPECT_EQ(Camera::Main(), &camera);

    Object& brush = AddSquare(kWhite).Owner();
    brush.SetPosition(Vec2(103, 3));
    EXPECT_THAT(ColorAt({3, 3}), LooksLike(kRed));
    brush.SetPosition(Vec2(97, 3));
    spy.SetEnabled(false);
    EXPECT_THAT(ColorAt({-3, 3}), LooksLike(kBlack));
    // A disabled camera can still be rendered by hand. Without a background nothing clears the
    // target, so the first dab stays.
    spy.Render();
    EXPECT_THAT(ColorAt({-3, 3}), LooksLike(kRed));
    EXPECT_THAT(ColorAt({3, 3}), LooksLike(kRed));
    EXPECT_THAT(ColorAt({3, -3}), LooksLike(kBlack));
    EXPECT_EQ(renders, 2);
}

// At 3.2 pixels per unit the square of 4 covers pixels 9.6 to 22.4 both ways. Rows count upwards,
// so at column 16 row 18 is in the redrawn half, while row 13 keeps the green of the first render.
TEST_F(RendererTest, ATextureCameraDrawsOnlyItsPartAndLeavesTheRestAsItWas) {
    const Texture target({32, 32});
    auto& spy = Object::Create("Spy").Add<Camera>();
    spy.SetEnabled(false);
    spy.SetTarget(target);
    spy.Owner().SetPosition(Vec2(100, 0));
    spy.SetBackground(kGreen);
    spy.Render();

    // A square across the line between the halves, and a new background.
    AddSquare(kWhite, nullptr, 4).Owner().SetPosition(Vec2(100, 0));
    spy.SetBackground(kRed);
    spy.SetDrawnPart(Rect{{0, 0.5f}, {1, 1}});
    spy.Render();
    const Picture upper = target.Read();
    EXPECT_THAT(upper.At({2, 28}), LooksLike(kRed));
    EXPECT_THAT(upper.At({16, 18}), LooksLike(kWhite));
    EXPECT_THAT(upper.At({16, 13}), LooksLike(kGreen));
    EXPECT_THAT(upper.At({2, 3}), LooksLike(kGreen));

    spy.SetDrawnPart(std::nullopt);
    spy.Render();
    EXPECT_THAT(target.Read().At({16, 13}), LooksLike(kWhite));
}

TEST_F(RendererTest, LinesKeepTheirWidthAroundCornersAndMeshesAreChecked) {
    auto& line = Object::Create("Line").Add<LineRenderer>(Sprite(), 1.0f);
    line.SetPoints({{-3, -3}, {3, -3}, {3, 3}, {-3, 3}});
    // The corner is pointed, with its tip at (3.5, -3.5). This point is 0.57 from the corner,
    // further than a round joint of radius 0.5 would reach.
    EXPECT_THAT(ColorAt({3.4f, -3.4f}), LooksLike(kWhite));
    EXPECT_THAT(ColorAt({3.7f, 0}), LooksLike(kBlack));
    EXPECT_THAT(ColorAt({-3, 0}), LooksLike(kBlack));
    line.SetLoop(true);
    EXPECT_THAT(ColorAt({-3, 0}), LooksLike(kWhite));

    Mesh triangle{{{{-1, -1}, {}, kGreen}, {{1, -1}, {}, kGreen}, {{0, 1}, {}, kGreen}}, {0, 1, 2}};
    auto& mesh = Object::Create("Mesh").Add<MeshRenderer>(std::make_shared<Mesh>(triangle));
    EXPECT_THAT(ColorAt(), LooksLike(kGreen));
    triangle.indices.back() = 3;
    EXPECT_THROW(mesh.SetMesh(std::make_shared<Mesh>(triangle)), std::invalid_argument);
}

}  // namespace
