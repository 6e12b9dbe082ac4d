/*
 * Declares functions that each make a tween from a component, a target value and a duration.
 */
#pragma once

#include "engine/tween/tweens.h"

namespace Engine {
// Names are enough here because the functions take references; callers include the component's own
// header.
class CanvasGroup;
class Graphic;
class Image;
class Slider;
class UiRect;
}  // namespace Engine

/// The tweens of interface components.
namespace Engine::Tweens {

Tween Fade(Graphic& graphic, float alpha, float duration);
Tween Fade(CanvasGroup& group, float alpha, float duration);
Tween Recolor(Graphic& graphic, Color to, float duration);
Tween Fill(Image& image, float amount, float duration);
Tween Slide(Slider& slider, float value, float duration);

Tween AnchoredMove(UiRect& rect, Vec2 to, float duration);
// The single-axis moves leave the other coordinate to whatever else sets it.
Tween AnchoredMoveX(UiRect& rect, float to, float duration);
Tween AnchoredMoveY(UiRect& rect, float to, float duration);
Tween SizeDelta(UiRect& rect, Vec2 to, float duration);

}  // namespace Engine::Tweens
