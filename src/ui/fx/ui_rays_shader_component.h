#pragma once

#include "engine/ui/graphic.h"

namespace Quarn::UI {

/// A burst of light rays behind a reward or a title, which turns and pulses on scaled time.
class UIRaysShaderComponent final : public Engine::Graphic {
public:
    /// The game's usual look, in `box`, which should be square and hold nothing else.
    static UIRaysShaderComponent& CreateSunburst(Engine::UiRect& box, Engine::Color color = {});

    UIRaysShaderComponent() { SetHitTarget(false); }

    /// Call it after changing the look of rays that are showing.
    void ValuesChanged();
    void Paint(Engine::Painter& painter, Engine::Color tint) const override;

    /// From the centre outward, with the middle colour at `MiddlePoint` of the way.
    Engine::Color StartColor;
    Engine::Color MiddleColor{0.5f, 0.5f, 0.5f, 0.5f};
    Engine::Color EndColor = Engine::Color::Clear();
    float MiddlePoint = 0.5f;
    int Rays = 12;
    /// At 1 a ray is as wide as the gap beside it.
    float Width = 1;
    /// From 0, all blur, to 1, a sharp edge.
    float Hardness = 1;
    /// Degrees a second.
    float RotationSpeed = 0;
    /// How many times a second the scale goes from one end of `ScaleFromTo` to the other.
    float ScaleSpeed = 0;
    Engine::Vec2 ScaleFromTo;

private:
    void OnEnable() override;
    void OnUpdate() override;

    double _startTime = 0;
};

}  // namespace Quarn::UI
