/*
 * Builds tweens for interface components by pairing a getter with a setter of the component. The
 * whole-value tweens go through `Property`, while those of a single axis need their own pair of
 * lambdas and share `AnchoredMoveAlong`.
 */
#include "engine/ui/ui_tweens.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"

namespace Engine::Tweens {
namespace {

Tween AnchoredMoveAlong(UiRect& rect, Axis axis, float to, float duration) {
    // The position is read afresh at each step and only one axis is replaced. A tween along x and
    // another along y can therefore run together on one rectangle without undoing each other.
    const auto set = [&rect, axis](float value) {
        Vec2 position = rect.AnchoredPosition();
        position[axis] = value;
        rect.SetAnchoredPosition(position);
    };
    return To<float>(rect, [&rect, axis] { return rect.AnchoredPosition()[axis]; }, set, to, duration);
}

}  // namespace

Tween Fade(Graphic& graphic, float alpha, float duration) {
    return Property(graphic, &Graphic::Alpha, &Graphic::SetAlpha, alpha, duration);
}

Tween Fade(CanvasGroup& group, float alpha, float duration) {
    return Property(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha, duration);
}

Tween Recolor(Graphic& graphic, Color to, float duration) {
    return Property(graphic, &Graphic::GetColor, &Graphic::SetColor, to, duration);
}

Tween Fill(Image& image, float amount, float duration) {
    return Property(image, &Image::FillAmount, &Image::SetFillAmount, amount, duration);
}

Tween Slide(Slider& slider, float value, float duration) {
    return Property(slider, &Slider::Value, &Slider::SetValue, value, duration);
}

Tween AnchoredMove(UiRect& rect, Vec2 to, float duration) {
    return Property(rect, &UiRect::AnchoredPosition, &UiRect::SetAnchoredPosition, to, duration);
}

Tween AnchoredMoveX(UiRect& rect, float to, float duration) {
    return AnchoredMoveAlong(rect, kHorizontal, to, duration);
}

Tween AnchoredMoveY(UiRect& rect, float to, float duration) {
    return AnchoredMoveAlong(rect, kVertical, to, duration);
}

// `to` is the final size only if the anchors coincide. With anchors 0 and 1 in a parent 400 wide,
// a delta of -100 ends at a width of 300.
Tween SizeDelta(UiRect& rect, Vec2 to, float duration) {
    return Property(rect, &UiRect::SizeDelta, &UiRect::SetSizeDelta, to, duration);
}

}  // namespace Engine::Tweens
