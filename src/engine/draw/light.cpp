/*
 * Turns the enabled lights into one ambient colour, summed from the global ones, and into additive
 * fans of triangles for the point ones. Both passes walk the same roster and skip the other kind.
 * A fan is rebuilt at each painting from the light's settings and its owner's place, with the
 * fading written into the alpha of its vertices.
 */
#include "engine/draw/light.h"

#include "engine/draw/mesh_renderer.h"
#include "engine/draw/roster.h"
#include "engine/scene/object.h"

namespace Engine {
namespace {

// A point light is a fan of this many rings and spokes, with its brightness in the vertices.
constexpr std::uint32_t kRings = 8;
constexpr std::uint32_t kSpokes = 24;
/// More would leave a light with a hard rim.
constexpr float kHighestIntensity = 3;

/// 1 up to `inner`, and smoothly down to 0 at `outer`.
float Falloff(float inner, float outer, float value) {
    // Equal limits mean no fading at all, as with the default angles of 360 and 360, and never
    // reach smoothstep, which is undefined for them.
    return inner >= outer ? 1 : 1 - glm::smoothstep(inner, outer, value);
}

}  // namespace

Color Light::Ambient() {
    // Stays empty when there is no global light, which gives white. A global light of intensity 0
    // gives black instead.
    std::optional<Color> sum;
    for (const Light* light : Roster<Light>::Members()) {
        if (light->settings.kind != LightSettings::Kind::Global) continue;
        sum = sum.value_or(Color::Black()) + light->settings.color * light->settings.intensity;
    }
    return sum ? Color{Clamp01(sum->r), Clamp01(sum->g), Clamp01(sum->b), 1} : Color::White();
}

bool Light::PaintPointLights(Painter& painter) {
    painter.SetMaterial(Material(Blend::Additive));
    bool any = false;
    for (const Light* light : Roster<Light>::Members()) {
        const LightSettings& settings = light->settings;
        if (settings.kind != LightSettings::Kind::Point || settings.intensity <= 0) continue;
        // The square holds the full circle, so a cone may count as visible when only its unlit
        // side is in view.
        if (!painter.IsVisible(Rect::Around(Vec2(light->Owner().Position()), Vec2(2 * settings.outerRadius)))) continue;
        light->Paint(painter);
        any = true;
    }
    return any;
}

void Light::Paint(Painter& painter) const {
    const Vec2 centre(Owner().Position());
    // Through the matrix, so that the lamp of a mirrored object points the other way.
    const float heading = AngleOf(Vec2(Owner().WorldMatrix()[0]));
    const float intensity = std::min(settings.intensity, kHighestIntensity) * settings.color.a;
    Mesh fan;
    // Includes the last spoke, since 24 slices have 25 edges. In a full circle it lies on the
    // first one.
    for (std::uint32_t spoke = 0; spoke <= kSpokes; ++spoke) {
        // Spreads the spokes evenly about the heading: an opening of 90 runs from -45 at spoke 0
        // through 0 at spoke 12 to 45 at spoke 24.
        const float angle = settings.outerAngle * (static_cast<float>(spoke) / kSpokes - 0.5f);
        const Vec2 direction = Rotated({1, 0}, heading + angle);
        // The settings give whole openings while `angle` is measured from the middle, hence the
        // doubling.
        const float sideways = Falloff(settings.innerAngle, settings.outerAngle, 2 * std::abs(angle));
        for (std::uint32_t ring = 0; ring <= kRings; ++ring) {
            const float radius = settings.outerRadius * static_cast<float>(ring) / kRings;
            const float strength = intensity * sideways * Falloff(settings.innerRadius, settings.outerRadius, radius);
            const auto here = static_cast<std::uint32_t>(fan.vertices.size());
            fan.vertices.push_back({centre + direction * radius, {}, settings.color.WithAlpha(strength)});
            if (spoke == 0 || ring == 0) continue;
            // Each spoke adds nine vertices, so nine back is the same ring on the spoke before. At
            // spoke 1, ring 1, `here` is 10 and `beside` is 1.
            const std::uint32_t beside = here - kRings - 1;
            fan.indices.insert(fan.indices.end(), {here, here - 1, beside, beside, here - 1, beside - 1});
        }
    }
    painter.DrawIndexed({}, fan.vertices, fan.indices);
}

void Light::OnEnable() {
    Roster<Light>::Join(*this);
}

void Light::OnDisable() {
    Roster<Light>::Leave(*this);
}

}  // namespace Engine
