#pragma once

#include <cstdint>
#include <optional>

#include <glm/mat4x4.hpp>

#include "engine/base/color.h"
#include "engine/draw/texture.h"
#include "engine/reactive/event.h"
#include "engine/scene/component.h"

namespace Engine {

class Painter;

/// Looks straight at the world from its object, without perspective; z decides only the order of drawing.
///
/// Whenever the display is drawn, the running cameras with a target texture draw first, and then those without, onto
/// the screen; each kind from the lowest order up.
class Camera : public Component {
public:
    static constexpr std::uint32_t kAllLayers = ~0u;

    /// Raised after it has drawn into its target texture.
    Event<> Rendered;

    /// The running camera that draws onto the screen last, or null.
    static Camera* Main();

    /// Half the height of the view, in world units.
    float Size() const { return _size; }
    void SetSize(float halfHeight) { _size = halfHeight; }
    /// Width over height: that of its target, unless set.
    float Aspect() const;
    void SetAspect(float aspect) { _aspect = aspect; }
    /// One bit for each object layer that it sees.
    std::uint32_t LayerMask() const { return _layerMask; }
    void SetLayerMask(std::uint32_t mask) { _layerMask = mask; }
    /// Without a colour it draws over what the target holds.
    void SetBackground(std::optional<Color> color) { _background = color; }
    void SetOrder(int order) { _order = order; }
    /// Empty for the screen. The camera must not see anything that shows its own target.
    const Texture& Target() const { return _target; }
    void SetTarget(Texture target) { _target = std::move(target); }
    /// The part of the target texture that it draws, in shares of its size from the lower left corner; the rest keeps
    /// what it held. All of it when unset.
    void SetDrawnPart(const std::optional<Rect>& part) { _drawnPart = part; }

    /// The screen is counted in pixels of the target, from its lower left corner.
    Vec2 WorldToScreen(Vec2 world) const;
    Vec2 ScreenToWorld(Vec2 screen) const;
    /// The upright box around what it sees of the world.
    Rect VisibleArea() const;

    /// Draws into the target texture now, running or not, and returns the number of draw calls. Throws without one.
    int Render();
    /// For the display: draws all running cameras, and returns the number of draw calls that went into textures.
    static int RenderAll(Painter& screen);

private:
    void OnEnable() override;
    void OnDisable() override;

    Vec2 TargetSize() const;
    /// From the world to pixels of a picture of that size.
    glm::mat4 View(Vec2 pixels) const;
    /// Empty when no point light shows.
    Texture PaintLightMap(Color ambient);
    void Paint(Painter& painter);

    float _size = 5;
    std::optional<float> _aspect;
    std::uint32_t _layerMask = kAllLayers;
    std::optional<Color> _background = Color::Black();
    int _order = 0;
    Texture _target;
    std::optional<Rect> _drawnPart;
    Transient<Texture> _lightMap;
};

}  // namespace Engine
