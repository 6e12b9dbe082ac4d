#pragma once

#include <span>

#include "engine/base/math.h"
#include "engine/physics/layer_mask.h"
#include "engine/scene/component.h"

namespace Engine {

class Collider;

/// In every step, pushes the dynamic bodies inside those triggers on its object that are `UsedByEffector`.
class Effector : public Component {
public:
    /// The layers that it acts on.
    LayerMask mask = kAllLayers;

private:
    friend class ContactTracker;

    /// The colliders are solid, and each belongs to a dynamic body.
    virtual void Push(std::span<Collider* const> inside) = 0;
};

/// A steady force, such as a wind or a jet.
class AreaEffector final : public Effector {
public:
    /// In degrees from the world's x axis.
    float forceAngle = 90;
    /// In newtons, on each body.
    float forceMagnitude = 0;

private:
    void Push(std::span<Collider* const> inside) override;
};

/// A fluid, which lifts, slows and carries what lies below its surface.
class BuoyancyEffector final : public Effector {
public:
    /// The height of the surface in the object's frame.
    float surfaceLevel = 0;
    /// In kg/m². A body floats when its mass is less than this times the area of its colliders.
    float density = 2;
    /// The share of its speed and of its spin that a body under the surface loses in a second.
    float linearDrag = 1;
    float angularDrag = 1;
    /// In degrees from the world's x axis.
    float flowAngle = 0;
    /// In newtons, on each collider that is wholly under the surface.
    float flowMagnitude = 0;

private:
    void Push(std::span<Collider* const> inside) override;
};

}  // namespace Engine
