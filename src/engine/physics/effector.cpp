/*
 * Computes the forces that a wind or a fluid puts on the bodies inside an effector's triggers. A
 * wind pushes each body once, however many colliders it has inside, while a fluid works collider
 * by collider from the area below its surface. Both only add forces, which act in the next step.
 */
#include "engine/physics/effector.h"

#include <algorithm>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"

namespace Engine {
namespace {

constexpr int kCircleCorners = 16;
constexpr float kLeastArea = 1e-5f;

std::vector<Vec2> OutlineOf(const Shape& shape) {
    if (shape.kind == Shape::Kind::Convex) return shape.points;
    std::vector<Vec2> outline;
    for (int i = 0; shape.kind == Shape::Kind::Circle && i < kCircleCorners; ++i) {
        outline.push_back(shape.points.front() + Rotated({shape.radius, 0}, 360.0f * i / kCircleCorners));
    }
    return outline;
}

// Walks the edges, keeping the corners at or below the level and adding a point where an edge
// crosses it. An edge from y = 0 to y = 4 with the level at 1 is cut a quarter of the way along.
std::vector<Vec2> PartBelow(const std::vector<Vec2>& outline, float level) {
    std::vector<Vec2> below;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 from = outline[i], to = outline[(i + 1) % outline.size()];
        if (from.y <= level) below.push_back(from);
        if ((from.y <= level) != (to.y <= level)) below.push_back(Lerp(from, to, InverseLerp(from.y, to.y, level)));
    }
    return below;
}

}  // namespace

void AreaEffector::Push(std::span<Collider* const> inside) {
    for (auto collider = inside.begin(); collider != inside.end(); ++collider) {
        Body* body = (*collider)->AttachedBody();
        // Skips a collider if an earlier one in the list has the same body.
        if (std::ranges::find(inside.begin(), collider, body, &Collider::AttachedBody) != collider) continue;
        body->AddForce(Rotated({forceMagnitude, 0}, forceAngle));
    }
}

void BuoyancyEffector::Push(std::span<Collider* const> inside) {
    // Only the height is used, so the surface stays horizontal even when the object is turned.
    const float level = Owner().TransformPoint(Vec2(0, surfaceLevel)).y;
    for (const Collider* collider : inside) {
        Body& body = *collider->AttachedBody();
        float whole = 0;
        float sunk = 0;
        for (const Shape& shape : collider->WorldShapes()) {
            const std::vector<Vec2> outline = OutlineOf(shape);
            const std::vector<Vec2> below = PartBelow(outline, level);
            const float area = SignedArea(below);
            whole += SignedArea(outline);
            if (area < kLeastArea) continue;
            sunk += area;
            // The weight of the displaced fluid, turned upward. Acting at the middle of the sunken
            // part, it can also turn the body.
            body.AddForceAt(-Physics::Gravity() * density * area, Centroid(below));
        }
        // Chains and loops have no outline here and end up with no area, so this also keeps
        // `whole` from being a zero divisor below.
        if (sunk == 0) continue;
        body.AddForce(Rotated({flowMagnitude * sunk / whole, 0}, flowAngle));

        // A body's colliders share its drag, which at the most brings it to a stop.
        const auto sharers = static_cast<float>(std::ranges::count(inside, &body, &Collider::AttachedBody));
        // With steps of 0.02 s the cap is 50: a drag of 200 on a half-sunk collider gives 100, is
        // cut to 50, and takes away the whole speed in one step. Two sharers apply 25 each.
        const auto rate = [&](float drag) { return std::min(drag * sunk / whole, 1 / Time::FixedDelta()) / sharers; };
        body.AddForce(-body.Velocity() * body.Mass() * rate(linearDrag));
        body.AddTorque(-body.AngularVelocity() * kDegToRad * body.Inertia() * rate(angularDrag));
    }
}

}  // namespace Engine
