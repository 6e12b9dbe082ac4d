/*
 * Gives a collider's shapes to Box2D as fixtures, on the body it belongs to or, without one, on
 * the single ground body that all static colliders share. A changed offset or object mostly just
 * queues the collider, while new shapes or a new trigger flag first detach it. `Attach` then works
 * out the placement afresh and leaves the fixtures alone if body and placement are the same as
 * before. `Detach` undoes `Attach` and does no harm when nothing is attached.
 */
#include "engine/physics/collider.h"

#include <algorithm>
#include <stdexcept>

#include <glm/gtc/quaternion.hpp>

#include "engine/physics/backend/physics_world.h"
#include "engine/physics/backend/shapes.h"
#include "engine/physics/body.h"
#include "engine/scene/object.h"

namespace Engine {
namespace {

// The first two columns of the turn are where the x and y axes go, and the scale stretches them;
// depth is dropped. A quarter turn with scale (2, 1) gives the axes (0, 2) and (-1, 0).
Affine InParent(const Object& object) {
    const glm::mat3 turn = glm::mat3_cast(object.LocalRotation());
    const Vec3 scale = object.LocalScale();
    return {Vec2(turn[0]) * scale.x, Vec2(turn[1]) * scale.y, Vec2(object.LocalPosition())};
}

}  // namespace

void Collider::SetTrigger(bool trigger) {
    // Queueing would not be enough: the placement stays the same, so `Attach` would keep fixtures
    // with the old sensor flag.
    if (std::exchange(_trigger, trigger) != trigger) Rebuild();
}

void Collider::SetOffset(Vec2 offset) {
    _offset = offset;
    Queue();
}

const PhysicsMaterialPtr& Collider::Material() const {
    const Body* body = _material ? nullptr : AttachedBody();
    return body ? body->Material() : _material;
}

Body* Collider::AttachedBody() const {
    // The stored body counts only while no change is pending. Otherwise the hierarchy is searched
    // from the collider's own object upward, so the nearest enabled body wins.
    if (_live.attached && !_live.queued) return _live.body;
    for (const Object* object = &Owner(); object; object = object->Parent()) {
        Body* body = object->Get<Body>();
        if (body && body->IsEnabled() && !body->IsDestroyed()) return body;
    }
    return nullptr;
}

std::vector<Shape> Collider::WorldShapes() const {
    const Affine placement = PlacementIn(nullptr);
    std::vector<Shape> shapes;
    shapes.reserve(_shapes.size());
    for (const Shape& shape : _shapes) shapes.push_back(shape.Placed(placement));
    return shapes;
}

Rect Collider::Bounds() const {
    const std::vector<Shape> shapes = WorldShapes();
    // `SetShapes` rejects an empty list, so there is a first shape to start from. Starting from an
    // empty rectangle could pull the origin into the bounds.
    Rect bounds = shapes.front().Bounds();
    for (const Shape& shape : shapes) bounds = bounds.Union(shape.Bounds());
    return bounds;
}

void Collider::SetShapes(std::vector<Shape> shapes) {
    // One usable piece is enough. An empty list throws as well, and the old shapes stay in place
    // because the check comes before the assignment.
    if (std::ranges::none_of(shapes, [](const Shape& shape) { return ToBackend(shape) != nullptr; })) {
        throw std::invalid_argument("A collider's shape has no extent, or crosses itself");
    }
    _shapes = std::move(shapes);
    Rebuild();
}

void Collider::OnEnable() {
    Queue();
}

void Collider::OnDisable() {
    Detach();
    PhysicsWorld::Get().Contacts().Forget(*this);
}

void Collider::OnObjectChanged(ObjectChange change) {
    if (!_live.attached || change == ObjectChange::Children) return;
    auto& world = PhysicsWorld::Get();
    if (change == ObjectChange::Layer) {
        // The layer decides only what the fixtures meet, not where they are, so they can stay.
        Refilter();
    } else if (!world.IsShowing() || !_live.body) {
        Queue();
    } else if (&_live.body->Owner() != &Owner()) {
        world.KeepWatching(Owner());
    }
}

Affine Collider::PlacementIn(const Body* body) const {
    Affine placement;
    placement.origin = _offset;
    if (!body) return Affine(Owner().WorldMatrix()) * placement;
    // From local values alone, so that it comes out the very same wherever the body is.
    for (const Object* object = &Owner(); object != &body->Owner(); object = object->Parent()) {
        // Goes from the collider outward, each parent applied after its child. `body` must be on
        // this object or above it, or the walk runs past the root.
        placement = InParent(*object) * placement;
    }
    const Vec3 scale = body->Owner().WorldScale();
    // The backend's body carries position and angle but no scale, so the scale goes into the
    // shapes. An offset of (1, 1) on a body scaled by (2, 3) lands at (2, 3).
    return Affine({scale.x, 0}, {0, scale.y}, {}) * placement;
}

void Collider::Queue() {
    if (IsRunning() && !std::exchange(_live.queued, true)) PhysicsWorld::Get().Queue(*this);
}

void Collider::Rebuild() {
    Detach();
    Queue();
}

void Collider::Attach() {
    Body* body = AttachedBody();
    _live.queued = false;
    // A body that is yet to start queues its colliders again when it does.
    if (!IsRunning() || (body && !body->_live.body)) return Detach();
    // An object reports its next move only once the last has been read.
    Owner().WorldMatrix();
    const Affine placement = PlacementIn(body);
    // A body's motion does not alter the placement of its colliders, so they keep their fixtures,
    // and with them their contacts, as it moves.
    if (_live.attached && body == _live.body && placement == _live.placement) return;

    Detach();
    _live.attached = true;
    _live.body = body;
    _live.placement = placement;
    b2Body& holder = body ? *body->_live.body : PhysicsWorld::Get().Ground();
    for (const Shape& shape : _shapes) {
        const std::unique_ptr<b2Shape> piece = ToBackend(shape.Placed(placement));
        // A piece scaled to nothing is left out, yet the collider still counts as attached. Box2D
        // copies the shape, so `piece` may go at the end of the round.
        if (!piece) continue;
        b2FixtureDef definition;
        definition.shape = piece.get();
        definition.isSensor = _trigger;
        definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
        _live.fixtures.push_back(holder.CreateFixture(&definition));
    }
    if (!body) return;
    holder.SetAwake(true);
    body->_live.colliders.push_back(this);
    body->InvalidateMass();
}

void Collider::Detach() {
    _live.attached = false;
    // The list is emptied first, so a second call finds nothing to destroy.
    for (b2Fixture* fixture : std::exchange(_live.fixtures, {})) fixture->GetBody()->DestroyFixture(fixture);
    if (Body* body = std::exchange(_live.body, nullptr)) {
        std::erase(body->_live.colliders, this);
        body->InvalidateMass();
    }
}

void Collider::Refilter() {
    for (b2Fixture* fixture : _live.fixtures) {
        fixture->Refilter();
        fixture->GetBody()->SetAwake(true);
    }
}

BoxCollider::BoxCollider(Vec2 size, Vec2 offset) {
    SetSize(size);
    SetOffset(offset);
}

void BoxCollider::SetSize(Vec2 size) {
    // A negative size makes the same box: (-2, 4) gives half extents (1, 2). The corners run
    // counter-clockwise from the lower left.
    const Vec2 half = glm::abs(size) / 2.0f;
    SetShapes({{Shape::Kind::Convex, {-half, {half.x, -half.y}, half, {-half.x, half.y}}}});
    _size = size;
}

CircleCollider::CircleCollider(float radius, Vec2 offset) {
    SetRadius(radius);
    SetOffset(offset);
}

void CircleCollider::SetRadius(float radius) {
    SetShapes({{Shape::Kind::Circle, {Vec2()}, radius}});
    _radius = radius;
}

void PolygonCollider::SetPoints(std::vector<Vec2> points) {
    SetShapes(SplitIntoConvex(points));
    _points = std::move(points);
}

void ChainCollider::SetPoints(std::vector<Vec2> points, bool closed) {
    SetShapes({{closed ? Shape::Kind::Loop : Shape::Kind::Chain, points}});
    _points = std::move(points);
}

}  // namespace Engine
