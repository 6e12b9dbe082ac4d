/*
 * Lays out and paints a full-screen stop message with one button. The constructor picks the words
 * for the language and fits the three texts into rectangles on the fixed canvas, which leaves no
 * layout work for drawing. Draw() then paints from back to front: sky, hills, panel, ribbon with
 * title, message, button. CanvasToScreen() serves both Draw() and ButtonArea(), so the painted
 * button and the reported one stay in the same place. Y grows upward, which makes `max.y` the top
 * edge of an area.
 */
#include "engine/fatal_window.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/base/color.h"
#include "engine/draw/painter.h"

namespace Engine {
namespace {

/// The window is laid out on a canvas of this size, which is fitted, whole and centred, into the screen.
constexpr Vec2 kCanvas{1280, 720};

// The game's own palette: ink outlines, a blue panel with a brass rim, a brass ribbon and a red button to leave.
constexpr Color kInk = Color::Hex(0x1b2238);
constexpr Color kPanelTop = Color::Hex(0x35456e);
constexpr Color kPanelBottom = Color::Hex(0x232d4d);
constexpr Color kBrassTop = Color::Hex(0xffd873);
constexpr Color kBrassBottom = Color::Hex(0xb86f1c);
constexpr Color kStopTop = Color::Hex(0xff8a6b);
constexpr Color kStopBottom = Color::Hex(0xd8403c);
constexpr Color kPale = Color::Hex(0xcfdcff);
constexpr Color kSkyTop = Color::Hex(0x3d5f96);
constexpr Color kSkyBottom = Color::Hex(0x7f9cc8);
constexpr Color kHighlight = Color::White().WithAlpha(0.28f);

constexpr float kOutline = 6;
constexpr Rect kPanel{{120, 80}, {1160, 600}};
constexpr float kPanelRadius = 34;
// Clear of its neighbours: the top at 530 is below the ribbon, which hangs down to 552, and the
// bottom at 230 is above the button's outline, which reaches 212.
constexpr Rect kMessageBox{{180, 230}, {1100, 530}};
constexpr Rect kButton{{470, 110}, {810, 206}};
constexpr float kButtonRadius = 24;
constexpr float kRibbonHeight = 96;
constexpr float kRibbonSmallest = 480;
constexpr float kRibbonLargest = 900;

struct Words {
    std::string_view language;
    std::string_view title;
    std::string_view button;
};

// The first entry also serves languages that are not listed, so English has to stay in front.
constexpr std::array kWords{
    Words{"en", "The game has to stop", "Quit"},
    Words{"zh", "游戏无法继续", "退出"},
};

// The code has to match exactly: "zh" finds the Chinese words, while "zh-CN" falls back as an
// unknown code does.
const Words& WordsFor(std::string_view language) {
    const auto* found = std::ranges::find(kWords, language, &Words::language);
    return found == kWords.end() ? kWords.front() : *found;
}

TextStyle Outlined(float size) {
    return {.size = size,
            .minSize = size / 2,
            .color = Color::White(),
            .outline = 0.13f,
            .outlineColor = kInk,
            .rich = false};
}

// The share is 0 at the bottom edge and 1 at the top. The divisor is at least 1, so an area
// without height does not divide by zero.
Color Shade(const Rect& area, float y, Color top, Color bottom) {
    return Lerp(bottom, top, (y - area.min.y) / std::max(area.Height(), 1.0f));
}

/// A convex outline filled from its middle, shaded from `top` to `bottom` over `area`.
void FillShape(Painter& painter, const std::vector<Vec2>& outline, const Rect& area, Color top, Color bottom) {
    // The average of the points lies inside a convex outline, so the triangles around it do not
    // overlap; an overlap would show in a translucent fill.
    Vec2 middle(0);
    for (const Vec2& point : outline) middle += point / static_cast<float>(outline.size());
    std::vector<Vertex> triangles;
    triangles.reserve(outline.size() * 3);
    for (std::size_t i = 0; i < outline.size(); ++i) {
        for (const Vec2& point : {middle, outline[i], outline[(i + 1) % outline.size()]}) {
            triangles.push_back({point, {}, Shade(area, point.y, top, bottom)});
        }
    }
    painter.DrawTriangles({}, triangles);
}

std::vector<Vec2> Rounded(const Rect& area, float radius) {
    constexpr int kSteps = 8;
    // An arc may take at most half of a side, or neighbouring corners would cross.
    radius = std::min({radius, area.Width() / 2, area.Height() / 2});
    // Counter-clockwise from the top right, to match the angles below: corner 0 sweeps from 0 to
    // 90 degrees, corner 1 from 90 to 180. The straight sides come from joining the end of one arc
    // to the start of the next.
    const std::array corners{
        Vec2(area.max.x - radius, area.max.y - radius), Vec2(area.min.x + radius, area.max.y - radius),
        Vec2(area.min.x + radius, area.min.y + radius), Vec2(area.max.x - radius, area.min.y + radius)};
    std::vector<Vec2> outline;
    for (std::size_t corner = 0; corner < corners.size(); ++corner) {
        for (int step = 0; step <= kSteps; ++step) {
            const float angle =
                std::numbers::pi_v<float> / 2 * (static_cast<float>(corner) + static_cast<float>(step) / kSteps);
            outline.push_back(corners[corner] + radius * Vec2(std::cos(angle), std::sin(angle)));
        }
    }
    return outline;
}

Rect Grown(const Rect& area, float by) {
    return {area.min - by, area.max + by};
}

/// An outlined, shaded, rounded plate with its highlight along the top, as the game's buttons and panels have.
void Plate(Painter& painter, const Rect& area, float radius, Color top, Color bottom) {
    FillShape(painter, Rounded(Grown(area, kOutline), radius + kOutline), area, kInk, kInk);
    FillShape(painter, Rounded(area, radius), area, top, bottom);
    // For the button, 96 high with radius 24, the inset is 11.52 and the shine runs from y 173.36
    // to 194.48, starting 14.4 in from either side. The cap of 14 takes hold from a height of
    // about 117.
    const float inset = std::min(area.Height() * 0.12f, 14.0f);
    const Rect shine{{area.min.x + radius * 0.6f, area.max.y - inset - area.Height() * 0.22f},
                     {area.max.x - radius * 0.6f, area.max.y - inset}};
    FillShape(painter, Rounded(shine, shine.Height() / 2), shine, kHighlight, kHighlight.WithAlpha(0.1f));
}

/// A banner with pointed ends, as over the game's windows.
std::vector<Vec2> Ribbon(const Rect& area) {
    // The tips slant at 45 degrees, being half as long as the ribbon is high. The shape stays
    // convex, as FillShape() needs, while the area is at least as wide as it is high.
    const float point = area.Height() / 2;
    const float middle = area.Centre().y;
    return {{area.min.x, middle}, {area.min.x + point, area.min.y}, {area.max.x - point, area.min.y},
            {area.max.x, middle}, {area.max.x - point, area.max.y}, {area.min.x + point, area.max.y}};
}

/// Far hills that fade into the sky, so that the window stands on a landscape of the game's rather than on black.
void Hills(Painter& painter, Vec2 screen) {
    constexpr std::array<std::array<float, 4>, 3> kLayers{{
        // Height as a share of the screen, swell, waves across the screen, fade toward the sky.
        {{0.46f, 0.05f, 2.3f, 0.62f}},
        {{0.33f, 0.06f, 1.6f, 0.38f}},
        {{0.18f, 0.04f, 3.1f, 0.12f}},
    }};
    constexpr int kColumns = 48;
    const Color ground = Color::Hex(0x141b30);
    // The farthest and tallest layer comes first, so that the nearer ones cover its foot.
    for (std::size_t layer = 0; layer < kLayers.size(); ++layer) {
        const auto [height, swell, waves, fade] = kLayers[layer];
        const Color colour = Lerp(ground, kSkyTop, fade);
        std::vector<Vertex> strip;
        for (int column = 0; column < kColumns; ++column) {
            const auto top = [&](int at) {
                const float x = screen.x * static_cast<float>(at) / kColumns;
                const float wave =
                    std::sin(x / screen.x * waves * 2 * std::numbers::pi_v<float> + static_cast<float>(layer) * 1.7f);
                return Vec2(x, screen.y * (height + swell * wave));
            };
            const Vec2 left = top(column);
            const Vec2 right = top(column + 1);
            for (const Vec2& point : {Vec2(left.x, 0), left, right, Vec2(left.x, 0), right, Vec2(right.x, 0)}) {
                strip.push_back({point, {}, colour});
            }
        }
        painter.DrawTriangles({}, strip);
    }
}

glm::mat4 CanvasToScreen(Vec2 screen) {
    // The smaller ratio keeps the whole canvas visible. A screen of 1920 by 1200 gives a scale of
    // 1.5 and an offset of (0, 60), and the offset is in screen pixels, so the scaling has to
    // apply before the move.
    const float scale = std::min(screen.x / kCanvas.x, screen.y / kCanvas.y);
    const Vec2 offset = (screen - kCanvas * scale) / 2.0f;
    return glm::scale(glm::translate(glm::mat4(1), Vec3(offset, 0)), Vec3(scale, scale, 1));
}

}  // namespace

FatalWindow::FatalWindow(std::string message, std::string_view language)
    : _message(std::move(message)), _title(WordsFor(language).title), _button(WordsFor(language).button) {
    const TextStyle title = Outlined(52);
    // The extra 240 covers the pointed ends and some air: a title 300 wide gets a ribbon of 540.
    // Titles up to 240 wide share the smallest ribbon, and from 660 on the width stays at 900 and
    // the text has to fit what is left.
    const float ribbonWidth =
        std::clamp(TextLayout::Measure(_title, title).x + 2.5f * kRibbonHeight, kRibbonSmallest, kRibbonLargest);
    _ribbon = Rect::Around({kPanel.Centre().x, kPanel.max.y}, {ribbonWidth, kRibbonHeight});
    // Clear of the pointed ends, and of the outline above and below.
    const Vec2 inset(kRibbonHeight * 0.6f, 10);
    _titleLayout = TextLayout(_title, title, {_ribbon.min + inset, _ribbon.max - inset});
    _messageLayout = TextLayout(_message,
                                {.size = 36,
                                 .minSize = 16,
                                 .weight = FontWeight::Regular,
                                 .color = kPale,
                                 .wrap = true,
                                 .lineSpacing = 1.1f,
                                 .rich = false},
                                kMessageBox);
    _buttonLayout = TextLayout(_button, Outlined(46), Grown(kButton, -12));
}

void FatalWindow::Draw(Painter& painter, Vec2 screen) const {
    painter.Clear(kSkyBottom);
    painter.Reset();
    // Sky and hills are measured in screen pixels and painted before the canvas transform is set,
    // so they also fill the margins beside the canvas.
    FillShape(painter, {{0, 0}, {screen.x, 0}, screen, {0, screen.y}}, {{0, 0}, screen}, kSkyTop, kSkyBottom);
    Hills(painter, screen);

    painter.SetTransform(CanvasToScreen(screen));
    FillShape(painter, Rounded(Grown(kPanel, kOutline), kPanelRadius + kOutline), kPanel, kInk, kInk);
    FillShape(painter, Rounded(kPanel, kPanelRadius), kPanel, kPanelTop, kPanelBottom);
    // The rim: a thin brass line just inside the edge.
    const Rect rim = Grown(kPanel, -14);
    // The brass fills the whole shape, and the next fill covers all but a ring 2.5 wide. The radii
    // shrink by the same amounts as the rectangles, which keeps the corners concentric.
    FillShape(painter, Rounded(rim, kPanelRadius - 14), rim, kBrassBottom.WithAlpha(0.8f),
              kBrassBottom.WithAlpha(0.8f));
    FillShape(painter, Rounded(Grown(rim, -2.5f), kPanelRadius - 16.5f), rim, kPanelTop, kPanelBottom);

    // The slanted ends need more than the outline's width sideways: a 45 degree edge moved by 8.4
    // lies about 5.9 away from where it was, close to the 6 above and below.
    const Rect ribbonEdge{{_ribbon.min.x - kOutline * 1.4f, _ribbon.min.y - kOutline},
                          {_ribbon.max.x + kOutline * 1.4f, _ribbon.max.y + kOutline}};
    FillShape(painter, Ribbon(ribbonEdge), ribbonEdge, kInk, kInk);
    FillShape(painter, Ribbon(_ribbon), _ribbon, kBrassTop, kBrassBottom);
    _titleLayout.Draw(painter);

    _messageLayout.Draw(painter);
    Plate(painter, kButton, kButtonRadius, kStopTop, kStopBottom);
    _buttonLayout.Draw(painter);
    painter.Reset();
}

Rect FatalWindow::ButtonArea(Vec2 screen) const {
    const glm::mat4 toScreen = CanvasToScreen(screen);
    // The transform only scales and moves, so two corners are enough to place the rectangle. At
    // 1920 by 1200 the button runs from (705, 225) to (1215, 369), without its ink outline.
    const auto place = [&](Vec2 point) { return Vec2(toScreen * glm::vec4(point, 0, 1)); };
    return {place(kButton.min), place(kButton.max)};
}

}  // namespace Engine
