/*
 * Keeps one `Screen` for each run and paints it through a single routine, whose target is either
 * the window or a hidden texture. Open settles the window's size, shows it, and subscribes Render
 * to the draw phase. That subscription is also what IsOpen tests, and so what decides whether
 * Render paints the window or the hidden texture. Changes of size go through SetSize, which tells
 * the listeners of `resized`.
 */
#include "engine/draw/display.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <stdexcept>

#include <SDL_video.h>
#include <fmt/core.h>

#include "engine/base/log.h"
#include "engine/draw/backend/gpu.h"
#include "engine/draw/camera.h"
#include "engine/draw/painter.h"
#include "engine/runtime.h"

namespace Engine::Display {
namespace {

constexpr Pixels kSmallestWindow{480, 270};
constexpr Pixels kIconSize{128, 128};

struct Screen {
    Pixels size = kDefaultSize;
    // Empty means the whole screen, which then follows every change of size.
    std::optional<Rect> safeArea;
    Event<> resized;
    std::map<int, Event<Painter&>> overlays;
    /// Held while the window is open.
    Subscription drawing;
    /// Stands in for the window in a picture that is not shown.
    Texture hiddenTarget;
    int drawCalls = 0;
};

void Paint(const Texture& target) {
    Screen& screen = PerRun<Screen>();
    Painter painter(target);
    painter.Clear(Color::Black());
    const int callsIntoTextures = Camera::RenderAll(painter);
    for (auto& [order, overlays] : screen.overlays) overlays.Raise(painter);
    // Has to come before the count is read, because batches are counted as they are flushed.
    painter.Flush();
    screen.drawCalls = callsIntoTextures + painter.DrawCalls();
}

const Texture& PaintHidden() {
    Screen& screen = PerRun<Screen>();
    if (screen.hiddenTarget.Size() != screen.size) screen.hiddenTarget = Texture(screen.size);
    Paint(screen.hiddenTarget);
    return screen.hiddenTarget;
}

}  // namespace

Vec2 Size() {
    return Vec2(PerRun<Screen>().size);
}

void SetSize(Pixels size) {
    Screen& screen = PerRun<Screen>();
    // Neither side goes below one pixel, so a size of 0x0 becomes 1x1.
    size = glm::max(size, 1);
    // Stores the new size and compares the old one with it, so setting the same size again raises
    // nothing.
    if (std::exchange(screen.size, size) == size) return;
    if (IsOpen()) {
        Pixels actual;
        SDL_GetWindowSize(PerRun<Gpu>().Window(), &actual.x, &actual.y);
        // Skipped when the window already has this size, as when it is the window's own size that
        // is being recorded.
        if (actual != size) SDL_SetWindowSize(PerRun<Gpu>().Window(), size.x, size.y);
    }
    screen.resized.Raise();
}

const Event<>& Resized() {
    return PerRun<Screen>().resized;
}

Rect SafeArea() {
    return PerRun<Screen>().safeArea.value_or(Rect{{}, Size()});
}

void SetSafeArea(const Rect& area) {
    PerRun<Screen>().safeArea = area;
    PerRun<Screen>().resized.Raise();
}

Pixels FitWithin(Pixels wanted, Pixels room) {
    wanted = glm::max(wanted, 1);
    room = glm::max(room, 1);
    if (wanted.x <= room.x && wanted.y <= room.y) return wanted;
    // The tighter side decides: 1920x1080 in a room of 1280x700 gives the smaller of 0.667 and
    // 0.648, and so 1244x700.
    const double scale = std::min(static_cast<double>(room.x) / wanted.x, static_cast<double>(room.y) / wanted.y);
    const auto side = [scale](int length, int most) {
        // A very long, thin shape could round to nothing on its short side, hence the lower limit
        // of 1.
        return std::clamp(static_cast<int>(std::lround(length * scale)), 1, most);
    };
    return {side(wanted.x, room.x), side(wanted.y, room.y)};
}

void Open(const std::string& title, bool fullscreen) {
    SDL_Window* window = PerRun<Gpu>().Window();
    // Without a desktop the library falls back on drawing out of sight, which is of use only when asked for.
    const bool offscreen = SDL_GetCurrentVideoDriver() == std::string_view("offscreen");
    if (offscreen && !SDL_getenv("SDL_VIDEODRIVER")) throw std::runtime_error("There is no screen to open a window on");
    Pixels size = PerRun<Screen>().size;
    // A window larger than the screen would show only a corner of the picture, with its controls out of reach. Out of
    // sight there is no screen to fit.
    SDL_Rect usable{};
    // SDL reports a failure as a negative index, which becomes the first display.
    const int display = std::max(SDL_GetWindowDisplayIndex(window), 0);
    if (!offscreen && SDL_GetDisplayUsableBounds(display, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        const Pixels fitted = FitWithin(size, {usable.w, usable.h});
        if (fitted != size) {
            Log::Info(fmt::format("A window of {}x{} does not fit the screen's {}x{}, so it opens at {}x{}", size.x,
                                  size.y, usable.w, usable.h, fitted.x, fitted.y));
        }
        size = fitted;
    }
    // The minimum must not exceed the fitted size, or it would push the window back off a small
    // screen. With 400x300 usable, the default size is fitted to 400x225, and that becomes the
    // minimum too.
    const Pixels smallest = glm::min(kSmallestWindow, size);
    SDL_SetWindowTitle(window, title.c_str());
    SDL_SetWindowSize(window, size.x, size.y);
    SDL_SetWindowMinimumSize(window, smallest.x, smallest.y);
    SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED_DISPLAY(display), SDL_WINDOWPOS_CENTERED_DISPLAY(display));
    SDL_ShowWindow(window);
    if (fullscreen) SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    SDL_GL_SetSwapInterval(1);
    // The window system has the last word on the size, above all in fullscreen, so it is read back
    // before it is recorded.
    SDL_GetWindowSize(window, &size.x, &size.y);
    // On a first opening `drawing` is not held yet, so this records the size and tells the
    // listeners without resizing the window.
    SetSize(size);
    PerRun<Screen>().drawing = Runtime::Current().On(Phase::Draw, Render);
}

bool IsOpen() {
    return static_cast<bool>(PerRun<Screen>().drawing);
}

void SetIcon(const Sprite& sprite) {
    const Texture target(kIconSize);
    Painter painter(target);
    // The window system's rows run from the top down.
    painter.DrawSprite(sprite, {{0, kIconSize.y}, {kIconSize.x, 0}});
    painter.Flush();
    Picture icon = target.Read();
    // The surface borrows the bytes of `icon` without copying them, so `icon` has to outlive it.
    // Freeing the surface leaves them alone.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.bytes.data(), icon.size.x, icon.size.y, 32,
                                                              4 * icon.size.x, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(PerRun<Gpu>().Window(), surface);
    SDL_FreeSurface(surface);
}

Subscription AddOverlay(int order, std::function<void(Painter&)> draw) {
    return PerRun<Screen>().overlays[order].Subscribe([draw = std::move(draw)](Painter& painter) {
        // Reset does not touch the view, so it is set here as well. Together they keep the
        // transform, material, light, clips and masks of the cameras or an earlier overlay out of
        // this one.
        painter.SetView(glm::mat4(1));
        painter.Reset();
        Log::Guard([&] { draw(painter); });
    });
}

void Render() {
    if (IsOpen()) {
        Paint({});
        SDL_GL_SwapWindow(PerRun<Gpu>().Window());
    } else {
        PaintHidden();
    }
}

Picture Capture() {
    // Paints the hidden texture even while the window is open, and so also replaces the count that
    // DrawCalls returns.
    Picture picture = PaintHidden().Read();
    // A screen has no transparency, whatever was drawn on it.
    for (std::size_t alpha = 3; alpha < picture.bytes.size(); alpha += 4) picture.bytes[alpha] = 255;
    return picture;
}

int DrawCalls() {
    return PerRun<Screen>().drawCalls;
}

}  // namespace Engine::Display
