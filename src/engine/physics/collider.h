#pragma once

#include <vector>

#include "engine/physics/contact.h"
#include "engine/physics/material.h"
#include "engine/physics/shape.h"
#include "engine/reactive/event.h"
#include "engine/scene/component.h"

class b2Fixture;

namespace Engine {

class Body;

/// An outline that things hit, or as a trigger only notice. It belongs to the nearest `Body` on its object or above it,
/// and is static without one. It takes its layer, place and scale from its object.
///
/// Giving a collider a shape without an extent throws `std::invalid_argument`. One that is scaled to nothing touches
/// nothing.
class Collider : public Component {
public:
    /// The same news that `ContactListener` and `TriggerListener` get, for this collider alone and before them.
    Event<const Contact&> ContactBegan;
    Event<const Contact&> ContactStayed;
    Event<const Contact&> ContactEnded;
    Event<Collider&> TriggerEntered;
    Event<Collider&> TriggerExited;

    bool IsTrigger() const { return _trigger; }
    void SetTrigger(bool trigger);
    /// While this is set on a trigger, the `Effector` on its object acts on what is inside.
    bool IsUsedByEffector() const { return _usedByEffector; }
    void SetUsedByEffector(bool used) { _usedByEffector = used; }
    /// Shifts the shape in the object's frame.
    Vec2 Offset() const { return _offset; }
    void SetOffset(Vec2 offset);
    /// Its own, else its body's. Null stands for the default surface.
    const PhysicsMaterialPtr& Material() const;
    void SetMaterial(PhysicsMaterialPtr material) { _material = std::move(material); }

    /// Null for a static collider.
    Body* AttachedBody() const;
    /// Where the object is now, running or not.
    std::vector<Shape> WorldShapes() const;
    Rect Bounds() const;

protected:
    /// In the object's frame, without the offset.
    void SetShapes(std::vector<Shape> shapes);

private:
    friend class Body;
    friend class ContactTracker;
    friend class PhysicsWorld;

    struct Live {
        std::vector<b2Fixture*> fixtures;
        Body* body = nullptr;
        /// In the body's frame, or without one in the world.
        Affine placement;
        bool attached = false;
        bool queued = false;
    };

    void OnEnable() final;
    void OnDisable() final;
    void OnObjectChanged(ObjectChange change) final;

    Affine PlacementIn(const Body* body) const;
    void Queue();
    void Rebuild();
    void Attach();
    void Detach();
    void Refilter();

    std::vector<Shape> _shapes;
    Vec2 _offset;
    bool _trigger = false;
    bool _usedByEffector = false;
    PhysicsMaterialPtr _material;
    std::vector<Ref<Collider>> _ignored;
    Transient<Live> _live;
};

class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec2 size = {1, 1}, Vec2 offset = {});

    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size);

private:
    Vec2 _size;
};

class CircleCollider final : public Collider {
public:
    explicit CircleCollider(float radius = 0.5f, Vec2 offset = {});

    /// Without the object's scale.
    float Radius() const { return _radius; }
    void SetRadius(float radius);

private:
    float _radius = 0;
};

/// A filled outline of either winding. It may be concave, but must not cross itself.
class PolygonCollider final : public Collider {
public:
    explicit PolygonCollider(std::vector<Vec2> points) { SetPoints(std::move(points)); }

    const std::vector<Vec2>& Points() const { return _points; }
    void SetPoints(std::vector<Vec2> points);

private:
    std::vector<Vec2> _points;
};

/// A line for terrain, whose corners nothing catches on. It is solid on the right-hand side of the way along its
/// points: ground runs from left to right, a ceiling from right to left, and a closed island clockwise. What comes from
/// the solid side passes through, though rays hit both sides.
class ChainCollider final : public Collider {
public:
    explicit ChainCollider(std::vector<Vec2> points, bool closed = false) { SetPoints(std::move(points), closed); }

    const std::vector<Vec2>& Points() const { return _points; }
    void SetPoints(std::vector<Vec2> points, bool closed = false);

private:
    std::vector<Vec2> _points;
};

}  // namespace Engine
