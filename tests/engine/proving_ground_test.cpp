/*
 * Builds a small playable scene of hills, a wheeled cart and a window with a button, then plays it
 * from a tap to a screenshot. GroundAt is the one source of the terrain's shape: collider, drawn
 * bands, trees and sampled pixels all take their heights from it. Tapping the button subscribes a
 * handler that drives the wheels before each fixed step, and the weld's break event sets off the
 * sparks. The test waits for the weld to vanish, then checks where the cart is, what is shown and
 * how the lamp lights the soil.
 */
#include <utility>

#include "engine/draw/camera.h"
#include "engine/draw/light.h"
#include "engine/draw/mesh_renderer.h"
#include "engine/draw/particle_system.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "support/ui_test.h"

namespace Testing {
namespace {

using namespace Engine;

constexpr float kCliff = 12;
constexpr float kDrop = 3.5f;
constexpr Color kSky = Color::Hex(0x2b3566);

/// Rolling hills with one cliff.
float GroundAt(float x) {
    // The ramp goes from 0 at x = 12 to 1 at x = 13, so the ground falls by 3.5 within one unit;
    // halfway, at 12.5, it has fallen by 1.75.
    return 0.3f * std::sin(x * 0.6f) - kDrop * InverseLerp(kCliff, kCliff + 1, x);
}

Object& Show(const char* sprite, Object* parent, Vec2 position, int order) {
    Object& object = Object::Create(sprite, parent);
    object.SetLocalPosition(position);
    object.Add<SpriteRenderer>(Sprite::Find(sprite), kDefaultSortingLayer, order);
    return object;
}

/// A band of a repeating sprite that follows the line, from `above` it to `below` it.
void AddBand(const std::vector<Vec2>& line, const char* name, float above, float below, int order) {
    // Each point gives two vertices, the upper at an even index and the lower at the odd one after
    // it. Dividing x by the tile's width repeats the sprite along the line at its own scale,
    // whatever the spacing of the points.
    const Sprite sprite = Sprite::Find(name);
    const Vec2 tile = sprite.Bounds().Size();
    auto mesh = std::make_shared<Mesh>();
    for (const Vec2& point : line) {
        const auto i = static_cast<std::uint32_t>(mesh->vertices.size());
        mesh->vertices.push_back({point + Vec2(0, above), {point.x / tile.x, 0.99f}});
        // The band's height in tiles is taken off the upper edge's 0.99, so a band taller than one
        // tile goes below zero and relies on the texture repeating.
        mesh->vertices.push_back({point - Vec2(0, below), {point.x / tile.x, 0.99f - (above + below) / tile.y}});
        // Joins this pair to the one before it with two triangles. At the second point i is 2,
        // which gives 0, 1, 2 and 1, 2, 3; the first point has nothing to join.
        if (i > 0) mesh->indices.insert(mesh->indices.end(), {i - 2, i - 1, i, i - 1, i, i + 1});
    }
    Object::Create(name).Add<MeshRenderer>(mesh, sprite.Page()).SetSortingOrder(order);
}

void BuildHills() {
    std::vector<Vec2> line;
    // A step of 0.25 is exact in binary, so x reaches 50 without drift and the line has 241
    // points.
    for (float x = -10; x <= 50; x += 0.25f) line.emplace_back(x, GroundAt(x));
    Object::Create("Ground").Add<ChainCollider>(line);
    // Sorting orders run from -4 for the backdrop up to -1 for the grass edge; the cart uses 0 to
    // 3, so no terrain shares an order with it.
    AddBand(line, "terra/fill", 0, 12, -2);
    AddBand(line, "terra/edge_grass", 0.12f, 0.85f, -1);
    Show("terra/bg_mid", nullptr, {20, -5}, -4);
    for (const float x : {9.5f, 24.0f}) Show("terra/mushroom_tree", nullptr, {x, GroundAt(x)}, -3);
    Object::Create("Dusk").Add<Light>(
        LightSettings{.kind = LightSettings::Kind::Global, .color = Color::Hex(0x7880b0)});
}

/// A beam on two sprung wheels, with a lamp, and a battery that is welded on too weakly for the cliff.
struct Cart {
    // The member initialisers below have run before this body, so the chassis already exists and
    // wheels is an empty list for AddWheel to fill.
    Cart() {
        chassis.SetMass(20);
        chassis.SetInertia(60);
        chassis.Owner().Add<BoxCollider>(Vec2(3, 1));
        for (const float x : {-1.1f, 1.1f}) AddWheel(x);

        // The battery has no parent and a body of its own, one unit above the chassis; only the
        // weld ties it to the cart.
        Object& battery = Show("parts/terra_battery_basic/body", nullptr, {0, 2.7f}, 1);
        battery.Add<Body>().SetMass(2);
        battery.Add<BoxCollider>();
        weld = battery.Add<WeldJoint>();
        weld->SetConnectedBody(&chassis);
        // The limit has to lie between the strain of the hills and that of the fall: lower, and
        // the battery drops too early; higher, and the test's wait for the break does not end as
        // it should.
        weld->SetBreakForce(100);
        sparks = battery.Add<ParticleSystem>(ParticleSettings{.sprites = {Sprite::Find("fx/star")},
                                                              .burst = 40,
                                                              .speed = {2, 8},
                                                              .size = {0.2f, 0.45f},
                                                              .color = Color::Hex(0xffd873),
                                                              .gravity = {0, -6}},
                                             kDefaultSortingLayer, 3);
        chassis.Owner().Add<Light>(LightSettings{.color = Color::Hex(0xffe9b0), .innerRadius = 2, .outerRadius = 6});
    }

    void AddWheel(float x) {
        Object& wheel = Show("parts/terra_wheel_basic/tyre", nullptr, {x, 0.7f}, 2);
        wheel.Add<Body>().SetMass(3);
        wheel.Add<CircleCollider>(0.5f);
        auto& suspension = chassis.Owner().Add<WheelJoint>();
        suspension.SetConnectedBody(wheel.Get<Body>());
        // The anchor is in the chassis's own space: 1.7 - 1 = 0.7, the height at which the wheel
        // was placed, so the joint starts out aligned.
        suspension.SetAnchor({x, -1});
        suspension.SetSpring({.frequency = 6});
        wheels.push_back(wheel.Get<Body>());
    }

    void Drive() {
        // Sets the speed outright instead of adding to it, so it must be repeated before each step
        // to hold against friction and slopes. The negative sign rolls the cart towards greater x,
        // where the cliff is.
        for (Body* wheel : wheels) wheel->SetAngularVelocity(-750);
    }

    Body& chassis = Show("parts/terra_frame_beam/body", nullptr, {0, 1.7f}, 0).Add<Body>();
    std::vector<Body*> wheels;
    // Turns false once the joint is gone, which is how the test notices the break.
    Ref<WeldJoint> weld;
    Ref<ParticleSystem> sparks;
};

// Makes a placed rectangle under the parent and adds a T built from the remaining arguments. It
// returns that component, so callers go through Owner() to nest more elements inside.
template <class T, class... Arguments>
T& Put(const char* name, Object& parent, Vec2 anchor, Vec2 position, Vec2 size, Arguments&&... arguments) {
    return UiRect::Create(name, &parent)
        .Place(anchor, position, size)
        .Owner()
        .template Add<T>(std::forward<Arguments>(arguments)...);
}

Button& BuildWindow() {
    Object& canvas = Object::Create("Interface").Add<Canvas>().Owner();
    Object& window = Put<Image>("Window", canvas, Anchor::kTopRight, {-60, -90}, {800, 520}, "ui/kit/panel").Owner();
    Object& banner = Put<Image>("Banner", window, Anchor::kTop, {0, 56}, {620, 112}, "ui/kit/banner").Owner();
    Put<Text>("Title", banner, Anchor::kCentre, {0, 4}, {520, 70}, "试车场 Test Track",
              TextStyle{.size = 48, .outline = 0.12f});
    // A list of one icon, which the body text reaches by its index as sprite=0.
    const auto icons = std::make_shared<const std::vector<std::string>>(1, "ui/icons/coin");
    Put<Text>("Body", window, Anchor::kTop, {0, -80}, {680, 250},
              "把<color=#4fdcc8>电池</color>运过山丘，奖励 <sprite=0><size=130%>250</size>。\n"
              "Carry the <color=#4fdcc8>battery</color> over the hills, and mind the <color=#ff8a6b>cliff</color>!",
              TextStyle{.size = 40, .wrap = true, .sprites = icons});
    Object& start = Put<Image>("Start", window, Anchor::kBottom, {0, 56}, {400, 120}, "ui/kit/button_go").Owner();
    Put<Text>("Label", start, Anchor::kCentre, {0, 5}, {360, 70}, "出发 Go", TextStyle{.size = 48, .outline = 0.12f});
    return start.Add<Button>();
}

using ProvingGround = UiTest;

TEST_F(ProvingGround, AButtonStartsACartWhoseWeldHoldsOnTheHillsAndBreaksInTheFall) {
    auto& camera = Object::Create("Camera").Add<Camera>();
    camera.Owner().SetPosition(Vec2(19, 0));
    camera.SetSize(6);
    camera.SetBackground(kSky);
    BuildHills();
    Cart cart;
    // Declared after the cart and so destroyed before it, because the handlers hold the cart by
    // reference.
    Subscriptions wiring;
    wiring += BuildWindow().Clicked.Subscribe([&] {
        // Subscribed only inside the click, so the wheels are not driven until the button is
        // tapped.
        wiring += Runtime::Current().On(Phase::BeforeFixedUpdate, [&] { cart.Drive(); });
        Find<Text>("Start/Label").SetText("行驶中 Driving");
    });
    wiring += cart.weld->Broke.Subscribe([&](Joint&) { cart.sparks->Play(); });

    Tap("Window/Start");
    WaitFor([&] { return !cart.weld; });
    // A cart already beyond x = 13 when the weld goes shows that it held on the hills. Past the
    // cliff the ground lies near -3.5, so a height below 0 means the cart is coming down.
    EXPECT_GT(cart.chassis.Position().x, kCliff + 1);
    EXPECT_LT(cart.chassis.Position().y, 0);
    RunFor(0.3);

    EXPECT_EQ(cart.sparks->Particles().size(), 40u);
    EXPECT_TRUE(ShowsText("行驶中"));
    ExpectTextsFitEveryScreen();
    const Picture picture = Screenshot("engine_proving_ground");
    // Adds up the red of 60 pixels in a row, which evens out the soil's texture. Starting 1.2
    // below the surface clears the grass edge, which reaches down 0.85.
    const auto brightnessOfSoilAt = [&](float x) {
        const Pixels start(camera.WorldToScreen({x, GroundAt(x) - 1.2f}));
        float sum = 0;
        for (int i = 0; i < 60; ++i) sum += picture.At(start + Pixels(i, 0)).r;
        return sum;
    };
    // The lamp travels on the chassis and reaches 6 units, while x = 28 is 15 beyond the foot of
    // the cliff and shows the soil under the dusk light alone.
    EXPECT_GT(brightnessOfSoilAt(cart.chassis.Position().x), 1.3f * brightnessOfSoilAt(28));
}

}  // namespace
}  // namespace Testing
