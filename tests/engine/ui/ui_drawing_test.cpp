/*
 * Draws partly filled images, masks, nested canvases, a group and a particle into one screenshot,
 * then compares the red at chosen pixels with what the geometry gives, within 0.02. Positions
 * count upwards from the bottom left.
 */
#include "engine/ui/canvas_fixture.h"
#include "engine/ui/masks.h"
#include "engine/ui/ui_particles.h"

namespace Testing {
namespace {

using namespace Engine;
using UiDrawing = CanvasFixture;

constexpr Color kRed{1, 0, 0, 1};

TEST_F(UiDrawing, FillsMasksGroupsAndOrdersShowWhereTheyShould) {
    Panel("Back", root, {0, 0}, {800, 600}, Color::Black());
    const auto filled = [&](Vec2 corner, FillMethod method, float amount) {
        Image& image = *Panel("Fill", root, corner, {100, 100}, kRed).Get<Image>();
        image.SetFill(method);
        image.SetFillAmount(amount);
    };
    // 0.375 of a turn is 135 degrees. From the centre at 50, 50, the pixel at 90, 30 lies at about
    // 117 degrees and is red, and the one at 60, 10 at about 166 and is not.
    filled({0, 0}, FillMethod::Clockwise, 0.375f);
    filled({200, 0}, FillMethod::TopToBottom, 0.25f);

    Object& list = Panel("List", root, {0, 200}, {200, 100}, Color::Clear());
    list.Add<RectMask>();
    Object& porthole = Panel("Porthole", list, {0, 0}, {100, 100});
    porthole.Get<Image>()->SetSprite("ui/kit/circle");
    porthole.Add<Mask>(false);
    Panel("View", porthole, {0, 0}, {400, 50}, kRed);
    Panel("Row", list, {150, 0}, {150, 40}, kRed);
    // Its own canvas takes it out of the list's mask, which ends at 200, and puts it above the
    // shadow.
    Panel("Lifted", list, {150, 60}, {150, 40}, kRed).Add<Canvas>(1);
    Panel("Shadow", root, {250, 200}, {50, 100}, Color::Black());

    Object& faded = Panel("Faded", root, {400, 0}, {100, 100}, kRed);
    faded.Add<CanvasGroup>().SetAlpha(0.5f);
    // With no speed the single particle stays 200 to the right of the group's centre, at 650, 50.
    auto& sparks = faded.AddChild("Sparks").Add<UiParticles>(
        ParticleSettings{.shape = {.position = {200, 0}}, .speed = 0, .size = 40, .color = kRed});
    sparks.System().Emit(1);

    const Picture picture = Screenshot("engine_ui_drawing");
    const std::vector<std::pair<Pixels, float>> expected{
        {{75, 90}, 1},     {{90, 30}, 1},     {{60, 10}, 0},   {{25, 75}, 0},    // clockwise from the top
        {{250, 90}, 1},    {{250, 60}, 0},                                       // from the top down
        {{50, 230}, 1},    {{4, 204}, 0},     {{50, 275}, 0},  {{120, 230}, 0},  // the round mask
        {{180, 220}, 1},   {{220, 220}, 0},   {{220, 280}, 1}, {{280, 280}, 1},  // the list, and what escapes it
        {{450, 50}, 0.5f}, {{650, 50}, 0.5f},                                    // the group
    };
    for (const auto& [place, red] : expected) {
        EXPECT_NEAR(picture.At(place).r, red, 0.02) << place.x << ", " << place.y;
    }
}

}  // namespace
}  // namespace Testing
