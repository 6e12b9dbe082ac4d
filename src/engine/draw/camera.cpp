/*
 * Draws what a camera sees, into its texture or onto the screen. One matrix from world to target
 * pixels serves drawing, the conversion of points and the search for visible renderers. Painting
 * clears the target, finds the renderers in view, paints a coarse light map if one of them needs
 * it, and then draws them one by one. Enabled cameras are listed in a roster, from which the main
 * camera and the drawing order are worked out.
 */
#include "engine/draw/camera.h"

#include <algorithm>

#include <glm/ext/matrix_transform.hpp>

#include "engine/draw/affine.h"
#include "engine/draw/display.h"
#include "engine/draw/light.h"
#include "engine/draw/painter.h"
#include "engine/draw/render_index.h"
#include "engine/draw/renderer.h"
#include "engine/draw/roster.h"
#include "engine/draw/sprite_mask.h"
#include "engine/scene/object.h"

namespace Engine {
namespace {

/// Light is smooth, so one texel of the light map serves this many pixels each way.
constexpr int kLightMapCoarseness = 6;

/// False when the renderer's mask leaves nothing of it.
bool ApplyMask(Painter& painter, const Renderer& renderer) {
    if (renderer.Masking() == MaskInteraction::None) return true;
    const MaskSide side = renderer.Masking() == MaskInteraction::VisibleInside ? MaskSide::Inside : MaskSide::Outside;
    const SpriteMask* mask = SpriteMask::For(renderer.Owner(), renderer.Bounds());
    // With no mask to be inside of, nothing shows; outside of none, everything does.
    if (!mask) return side == MaskSide::Outside;
    // The mask is placed by its own object, and `PaintRenderer` sets the renderer's transform
    // afterwards.
    painter.SetTransform(mask->Owner().WorldMatrix());
    painter.PushMask(mask->GetSprite(), mask->GetSprite().Bounds(), 0, side);
    return true;
}

void PaintRenderer(Painter& painter, const Renderer& renderer, Color ambient, const Texture& lightMap) {
    painter.Reset();
    if (!ApplyMask(painter, renderer)) return;
    const Lighting lighting = renderer.GetMaterial().LightingMode();
    // The light map already holds the ambient light, so it goes with white. Without a map, fully
    // lit renderers get the flat ambient colour.
    if (lighting == Lighting::Full && lightMap) {
        painter.SetLight(Color::White(), lightMap);
    } else if (lighting != Lighting::Unlit) {
        painter.SetLight(ambient);
    }
    painter.SetMaterial(renderer.GetMaterial());
    painter.SetTransform(renderer.ShapeSpace() == Space::Local ? renderer.Owner().WorldMatrix() : glm::mat4(1));
    renderer.Draw(painter);
}

}  // namespace

Camera* Camera::Main() {
    Camera* last = nullptr;
    for (Camera* camera : Roster<Camera>::Members()) {
        // On equal orders the later member wins, as the stable sort in `RenderAll` also draws it
        // last.
        if (!camera->_target && (!last || camera->_order >= last->_order)) last = camera;
    }
    return last;
}

float Camera::Aspect() const {
    return _aspect.value_or(TargetSize().x / TargetSize().y);
}

Vec2 Camera::WorldToScreen(Vec2 world) const {
    return Affine(View(TargetSize())).Point(world);
}

Vec2 Camera::ScreenToWorld(Vec2 screen) const {
    return Affine(View(TargetSize())).Inverse().Point(screen);
}

Rect Camera::VisibleArea() const {
    // A view of one by one pixel maps what is seen to the unit square, so the way back gives its
    // box in the world. For a turned camera the box is larger than the view.
    return Affine(View(Vec2(1))).Inverse().Box({{0, 0}, {1, 1}});
}

int Camera::Render() {
    if (!_target) throw std::logic_error("Camera: " + Name() + " has no texture to draw into");
    Painter painter(_target);
    if (_drawnPart) painter.LimitTo({_drawnPart->min * TargetSize(), _drawnPart->max * TargetSize()});
    Paint(painter);
    // Comes before the event, so that listeners find the drawing already handed over.
    painter.Flush();
    Rendered.Raise();
    return painter.DrawCalls();
}

int Camera::RenderAll(Painter& screen) {
    std::vector<Camera*> cameras = Roster<Camera>::Members();
    // False sorts before true, so cameras with a texture come first, and those on the screen can
    // show the result of the same frame.
    std::ranges::stable_sort(cameras, {}, [](Camera* camera) { return std::pair(!camera->_target, camera->_order); });
    int drawCalls = 0;
    for (Camera* camera : cameras) {
        if (!camera->IsRunning()) continue;
        Log::Guard([&] {
            if (camera->_target) {
                drawCalls += camera->Render();
            } else {
                camera->Paint(screen);
            }
        });
    }
    return drawCalls;
}

void Camera::OnEnable() {
    Roster<Camera>::Join(*this);
}

void Camera::OnDisable() {
    Roster<Camera>::Leave(*this);
}

Vec2 Camera::TargetSize() const {
    return _target ? Vec2(_target.Size()) : Display::Size();
}

// The steps apply to a point from the last to the first: move, turn, scale, then shift to the
// centre. With size 5, aspect 2 and 200 by 100 pixels, a point 3 units right of an unturned camera
// lands at x = 3 * 10 + 100 = 130.
glm::mat4 Camera::View(Vec2 pixels) const {
    // The lower bound keeps a size of zero from dividing by zero below.
    const Vec2 extent = Vec2(Aspect(), 1) * (2 * std::max(_size, 1e-4f));
    glm::mat4 view = glm::translate(glm::mat4(1), Vec3(pixels / 2.0f, 0));
    view = glm::scale(view, Vec3(pixels / extent, 1));
    view = glm::rotate(view, -Owner().Angle() * kDegToRad, Vec3(0, 0, 1));
    return glm::translate(view, -Owner().Position());
}

Texture Camera::PaintLightMap(Color ambient) {
    if (ambient == Color::White()) return {};
    // The division rounds down, and the extra texel keeps even a tiny target from getting an empty
    // map: 640 by 360 gives 107 by 61.
    const Pixels size = Pixels(TargetSize()) / kLightMapCoarseness + 1;
    if (_lightMap.Size() != size) _lightMap = Texture(size);
    Painter painter(_lightMap);
    // Fits the same stretch of world onto the smaller map, so a share of the screen is the same
    // share of the map.
    painter.SetView(View(Vec2(size)));
    painter.Clear(ambient);
    if (!Light::PaintPointLights(painter)) return {};
    painter.Flush();
    return _lightMap;
}

void Camera::Paint(Painter& painter) {
    if (_background) painter.Clear(*_background);
    const std::vector<const Renderer*> visible = PerRun<RenderIndex>().Visible(VisibleArea(), _layerMask);
    const bool anyLit = std::ranges::any_of(
        visible, [](const Renderer* renderer) { return renderer->GetMaterial().LightingMode() == Lighting::Full; });
    const Color ambient = Light::Ambient();
    // The map is painted and flushed through a painter of its own before any renderer that samples
    // it is drawn.
    const Texture lightMap = anyLit ? PaintLightMap(ambient) : Texture();

    painter.SetView(View(TargetSize()));
    for (const Renderer* renderer : visible) Log::Guard([&] { PaintRenderer(painter, *renderer, ambient, lightMap); });
}

}  // namespace Engine
