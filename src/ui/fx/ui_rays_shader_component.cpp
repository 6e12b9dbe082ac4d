/*
 * Draws a single quad with a ray material, and turns and scales its object every frame. Colours,
 * width, sharpness and ray count reach the material only through ValuesChanged, which also runs on
 * enabling; the rotation and scale settings are read on each update.
 */
#include "ui/fx/ui_rays_shader_component.h"

#include "engine/draw/painter.h"
#include "engine/scene/time.h"

namespace Quarn::UI {

using namespace Engine;

UIRaysShaderComponent& UIRaysShaderComponent::CreateSunburst(UiRect& box, Color color) {
    auto& rays = box.Owner().Add<UIRaysShaderComponent>();
    rays.SetColor(color);
    rays.StartColor = Color::White().WithAlpha(0.95f);
    rays.MiddleColor = Color::White().WithAlpha(0.45f);
    rays.EndColor = Color::White().WithAlpha(0);
    rays.Hardness = 0.8f;
    rays.RotationSpeed = -14;
    rays.ScaleSpeed = 0.6f;
    rays.ScaleFromTo = {1, 1.08f};
    // The material holds copies of the values, so this has to follow the assignments above.
    rays.ValuesChanged();
    return rays;
}

void UIRaysShaderComponent::ValuesChanged() {
    SetMaterial(Material("ui_rays")
                    .Set("_MiddlePoint", MiddlePoint)
                    .Set("_Width", Width)
                    .Set("_Rays", static_cast<float>(Rays))
                    .Set("_Hardness", Hardness)
                    .Set("_StartColor", StartColor)
                    .Set("_MiddleColor", MiddleColor)
                    .Set("_EndColor", EndColor));
}

void UIRaysShaderComponent::Paint(Painter& painter, Color tint) const {
    const Rect area = Box().LocalRect();
    // The corners run from 0 to 1 in texture space whatever the size of the box.
    const auto corner = [&](Vec2 uv) { return Vertex{area.min + area.Size() * uv, uv}; };
    const std::array quad{corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})};
    painter.DrawQuads({}, quad, GetColor() * tint);
}

void UIRaysShaderComponent::OnEnable() {
    _startTime = Time::Now();
    Owner().SetLocalScale(1.0f);
    Owner().SetLocalAngle(0);
    ValuesChanged();
}

void UIRaysShaderComponent::OnUpdate() {
    Owner().SetLocalAngle(Owner().LocalAngle() + RotationSpeed * Time::Delta());
    // With a ScaleSpeed of 0.6 the scale takes about 1.67 seconds from 1 to 1.08 and as long back.
    const float pulse = PingPong(static_cast<float>(Time::Now() - _startTime) * ScaleSpeed, 1);
    Owner().SetLocalScale(Vec2(Lerp(ScaleFromTo.x, ScaleFromTo.y, pulse)));
}

}  // namespace Quarn::UI
