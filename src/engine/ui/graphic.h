#pragma once

#include "engine/base/color.h"
#include "engine/draw/material.h"
#include "engine/ui/ui_rect.h"

namespace Engine {

class Painter;

/// Something that is drawn in its rectangle, and that pointers can hit there. It shows only under a `Canvas`. As it is,
/// it draws nothing: an invisible hit target. Derive from it to draw something of your own.
class Graphic : public UiComponent {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    /// A second colour that multiplies the first, for the state of a control.
    Color Tint() const;
    void FadeTint(Color tint, float realSeconds);

    /// Whether it stops pointers in its rectangle, however transparent it is.
    bool IsHitTarget() const { return _hitTarget; }
    void SetHitTarget(bool hitTarget) { _hitTarget = hitTarget; }

    /// Its own copy: `GetMaterial().Set("_Shine", 1.0f)` changes no other graphic.
    Material& GetMaterial() { return _material; }
    const Material& GetMaterial() const { return _material; }
    void SetMaterial(Material material) { _material = std::move(material); }

    /// Draws into `Box().LocalRect()`. The painter has the object's transform, the material and the masks. `tint` is
    /// the tint with the alpha of the groups: multiply it with `GetColor()`.
    virtual void Paint(Painter& /*painter*/, Color /*tint*/) const {}

private:
    struct TintFade {
        Color from;
        Color to;
        double start = 0;
        float duration = 0;
    };

    Color _color;
    Transient<TintFade> _fade;
    Material _material;
    bool _hitTarget = true;
};

}  // namespace Engine
