/*
 * Answers ray and overlap queries against the Box2D world and changes its global rules: gravity,
 * which layers collide and which collider pairs are ignored. Queries fetch the world through
 * `UpToDateWorld`, so edits still waiting for a step are applied first. Rays run through `Cast`,
 * where `RayCollector` keeps one hit per collider before the hits are sorted by distance. Overlap
 * queries take candidates from the broad phase in `Collect`, test each piece exactly, and finish
 * in `OldestFirst`, which removes the repeats that colliders of several pieces cause.
 */
#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/physics/backend/physics_world.h"
#include "engine/physics/backend/shapes.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"

namespace Engine::Physics {
namespace {

// Turns the default endless distance into a finite one. An infinite length would give neither a
// usable end point nor usable hit distances.
constexpr float kLongestRay = 10000;

b2World& UpToDateWorld() {
    PhysicsWorld::Get().ApplyChanges();
    return PhysicsWorld::Get().Backend();
}

// Box2D steers the ray by the value returned for each fixture: -1 ignores the fixture and a
// fraction cuts the ray off there. Fixtures are reported in no order of distance.
class RayCollector final : public b2RayCastCallback {
public:
    RayCollector(LayerMask mask, float length, bool nearestOnly)
        : _mask(mask), _length(length), _nearestOnly(nearestOnly) {}

    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        constexpr float kPassThrough = -1;
        Collider& collider = ColliderOf(*fixture);
        if (!HasLayer(_mask, collider.Owner().Layer())) return kPassThrough;
        // The fraction counts along the cast segment, so `_length` must be the length of that same
        // segment: 0.25 of a ray of 8 is a distance of 2.
        const RayHit hit{&collider, FromBackend(point), FromBackend(normal), fraction * _length, collider.IsTrigger()};
        // A collider may own several fixtures, each reported separately. Only its nearest hit is
        // kept.
        const auto known = std::ranges::find(hits, &collider, &RayHit::collider);
        if (known == hits.end()) {
            hits.push_back(hit);
        } else if (hit.distance < known->distance) {
            *known = hit;
        }
        // Cutting the ray at this hit spares the search whatever lies farther away. Earlier,
        // farther hits stay in the list, so the caller still has to sort.
        return _nearestOnly ? fraction : kPassThrough;
    }

    std::vector<RayHit> hits;

private:
    LayerMask _mask;
    float _length;
    bool _nearestOnly;
};

std::vector<RayHit> Cast(Vec2 origin, Vec2 direction, float distance, LayerMask mask, bool nearestOnly) {
    const float length = Clamp(distance, 0.0f, kLongestRay);
    const Vec2 end = origin + Normalized(direction) * length;
    // Box2D needs a ray with a length. The negated comparison also catches NaN, which `<= 0` would
    // let through.
    if (!(glm::distance(origin, end) > 0)) return {};
    RayCollector collector(mask, length, nearestOnly);
    UpToDateWorld().RayCast(&collector, ToBackend(origin), ToBackend(end));
    std::ranges::stable_sort(collector.hits, {}, &RayHit::distance);
    // A member of a local is not moved out by itself, so without the move the list would be
    // copied.
    return std::move(collector.hits);
}

/// Adds the colliders that have a piece near `area` which passes the test. A chain's edges are pieces of their own.
template <class Test>
void Collect(std::vector<Collider*>& found, const Rect& area, LayerMask mask, Test test) {
    // Asks the broad phase directly, because its proxies tell which child of a fixture was met,
    // while the world's own query reports just the fixture.
    struct Visitor {
        bool QueryCallback(int proxyId) {
            const auto& piece = *static_cast<b2FixtureProxy*>(index.GetUserData(proxyId));
            Collider& collider = ColliderOf(*piece.fixture);
            if (HasLayer(mask, collider.Owner().Layer()) && test(piece)) found.push_back(&collider);
            // Returning false would end the query at the first candidate.
            return true;
        }
        const b2BroadPhase& index;
        std::vector<Collider*>& found;
        LayerMask mask;
        Test& test;
    } visitor{UpToDateWorld().GetContactManager().m_broadPhase, found, mask, test};
    // The broad phase compares enlarged boxes, so it also offers pieces that merely come close;
    // `test` has to decide exactly.
    visitor.index.Query(&visitor, {ToBackend(area.min), ToBackend(area.max)});
}

// Sorting brings repeats together for `unique`, and the limit comes last so that it counts
// distinct colliders. Ids 7, 3, 7 with a limit of 1 become 3, 7, 7, then 3, 7, then 3.
std::vector<Collider*> OldestFirst(std::vector<Collider*> colliders, std::size_t limit) {
    std::ranges::sort(colliders, {}, &Collider::InstanceId);
    colliders.erase(std::ranges::unique(colliders).begin(), colliders.end());
    colliders.resize(std::min(colliders.size(), limit));
    return colliders;
}

std::vector<Collider*> Overlapping(const std::vector<Shape>& worldShapes, LayerMask mask) {
    // The probes are already in world coordinates, so they get the identity transform, while each
    // piece uses that of its body.
    const b2Transform inWorld(b2Vec2(0, 0), b2Rot(0));
    std::vector<Collider*> found;
    for (const Shape& shape : worldShapes) {
        const std::unique_ptr<b2Shape> probe = ToBackend(shape);
        if (!probe) continue;
        Collect(found, shape.Bounds(), mask, [&](const b2FixtureProxy& piece) {
            // A probe can have several children too, such as the edges of a chain, and touching
            // with one of them is enough.
            for (int edge = 0; edge < probe->GetChildCount(); ++edge) {
                if (b2TestOverlap(probe.get(), edge, piece.fixture->GetShape(), piece.childIndex, inWorld,
                                  piece.fixture->GetBody()->GetTransform())) {
                    return true;
                }
            }
            return false;
        });
    }
    return found;
}

}  // namespace

Vec2 Gravity() {
    return FromBackend(PhysicsWorld::Get().Backend().GetGravity());
}

void SetGravity(Vec2 gravity) {
    b2World& world = PhysicsWorld::Get().Backend();
    world.SetGravity(ToBackend(gravity));
    // Box2D does not move sleeping bodies, so one at rest would not feel the new gravity until
    // something else woke it.
    for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) body->SetAwake(true);
}

bool LayersCollide(int first, int second) {
    return PhysicsWorld::Get().Contacts().LayersCollide(first, second);
}

void SetLayersCollide(int first, int second, bool collide) {
    // An unchanged rule returns early, which avoids waking and refiltering every moving body for
    // nothing.
    if (LayersCollide(first, second) == collide) return;
    auto& world = PhysicsWorld::Get();
    world.Contacts().SetLayersCollide(first, second, collide);
    for (b2Body* body = world.Backend().GetBodyList(); body; body = body->GetNext()) {
        // Two static bodies never form a contact in Box2D, so refiltering the other bodies reaches
        // each pair that matters.
        if (body->GetType() == b2_staticBody) continue;
        body->SetAwake(true);
        // Contacts that already exist keep their earlier filter result until they are refiltered.
        // This also lets pairs that now may collide be found without either one moving.
        for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) fixture->Refilter();
    }
}

void IgnoreCollision(Collider& first, Collider& second, bool ignore) {
    ContactTracker::SetIgnored(first, second, ignore);
}

std::vector<RayHit> RaycastAll(Vec2 origin, Vec2 direction, float distance, LayerMask mask) {
    return Cast(origin, direction, distance, mask, false);
}

std::optional<RayHit> Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask) {
    const std::vector<RayHit> hits = Cast(origin, direction, distance, mask, true);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<Collider*> OverlapPoint(Vec2 point, LayerMask mask) {
    std::vector<Collider*> found;
    // A box of no size finds the candidates. A Box2D chain shape contains no point, so a fixture
    // of that kind is not found here.
    Collect(found, {point, point}, mask,
            [&](const b2FixtureProxy& piece) { return piece.fixture->TestPoint(ToBackend(point)); });
    return OldestFirst(std::move(found), kNoLimit);
}

std::vector<Collider*> OverlapBox(const Rect& box, LayerMask mask, std::size_t limit) {
    // The corners run counter-clockwise from `min`, as a convex shape requires.
    const Shape shape{Shape::Kind::Convex, {box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}}};
    return OldestFirst(Overlapping({shape}, mask), limit);
}

std::vector<Collider*> OverlapCollider(const Collider& collider, LayerMask mask, std::size_t limit) {
    if (!collider.IsRunning()) return {};
    std::vector<Collider*> found = Overlapping(collider.WorldShapes(), mask);
    // The collider overlaps its own shapes. It is removed before the limit is applied, or it could
    // take the place of a real result.
    std::erase(found, &collider);
    return OldestFirst(std::move(found), limit);
}

}  // namespace Engine::Physics
