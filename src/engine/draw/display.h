#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/base/math.h"
#include "engine/draw/picture.h"
#include "engine/reactive/event.h"

namespace Engine {
class Painter;
class Sprite;
}  // namespace Engine

/// The screen, in pixels from its lower left corner. It has a size from the start of a run, but the window and OpenGL
/// come only when it is opened or first drawn.
namespace Engine::Display {

inline constexpr Pixels kDefaultSize{1280, 720};

Vec2 Size();
/// Also resizes an open window.
void SetSize(Pixels size);
/// Raised after the size has changed.
const Event<>& Resized();
/// The part that no notch or rounded corner hides: all of it, unless set. Setting it raises `Resized`.
Rect SafeArea();
void SetSafeArea(const Rect& area);

/// A window of `wanted` on a screen whose free area is `room`: as it is when it fits, and otherwise shrunk to fit, its
/// shape kept, so that the whole picture and its controls stay on the screen.
Pixels FitWithin(Pixels wanted, Pixels room);

/// Shows the window, which from then on is drawn in every frame, fitted to the screen. Throws when there is no screen
/// or no OpenGL ES 3.
void Open(const std::string& title, bool fullscreen);
bool IsOpen();
/// The picture that the desktop shows for the open window.
void SetIcon(const Sprite& sprite);

/// Draws over the cameras' picture for as long as the token is kept: lowest `order` first, and equal ones as they were
/// added. Each gets a painter in pixels with nothing set.
Subscription AddOverlay(int order, std::function<void(Painter&)> draw);

/// Draws the cameras and then the overlays: into the window if it is open, and out of sight otherwise.
void Render();
/// Draws now, and returns the picture.
Picture Capture();
/// How many the last picture took.
int DrawCalls();

}  // namespace Engine::Display
