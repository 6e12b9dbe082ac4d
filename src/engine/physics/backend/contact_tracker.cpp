/*
 * Turns Box2D's contact callbacks into begin, stay and end messages for pairs of colliders. During
 * a step the callbacks only add contacts to touches or take them away; EndStep then notes which
 * touches are left without contacts, and Announce tells both sides. Game code called from there
 * may stop colliders, which comes back in through Forget, so touches are marked as ended first and
 * erased in AnnounceEnds. RunEffectors works from the same list before the next step, and so sees
 * the touches that the last one left.
 */
#include "engine/physics/backend/contact_tracker.h"

#include <algorithm>

#include "engine/physics/backend/listeners.h"
#include "engine/physics/backend/shapes.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/effector.h"
#include "engine/runtime.h"

namespace Engine {
namespace {

// A collider without a material shares one default material, so the reference stays valid either
// way.
const PhysicsMaterial& SurfaceOf(b2Fixture& fixture) {
    static const PhysicsMaterial plain;
    const PhysicsMaterialPtr& material = ColliderOf(fixture).Material();
    return material ? *material : plain;
}

// A static body does not count, so a contact between a sleeping body and the ground is asleep.
bool IsAwake(b2Contact& contact) {
    const auto moves = [](const b2Body& body) { return body.GetType() != b2_staticBody && body.IsAwake(); };
    return moves(*contact.GetFixtureA()->GetBody()) || moves(*contact.GetFixtureB()->GetBody());
}

// Tells the collider's own object, and then the object of its body if that is another one. When
// both are the same object its listeners hear of the contact once.
template <class Listener, class Tell>
void TellObjectsOf(const Collider& collider, Tell tell) {
    const Body* body = collider.AttachedBody();
    TellListeners<Listener>(collider.Owner(), tell);
    if (body && &body->Owner() != &collider.Owner()) TellListeners<Listener>(body->Owner(), tell);
}

}  // namespace

// LayersCollide reads a single row, so both halves of the matrix have to agree. A layer outside 0
// to 31 throws.
void ContactTracker::SetLayersCollide(int first, int second, bool collide) {
    for (const auto& [row, column] : {std::pair(first, second), std::pair(second, first)}) {
        LayerMask& mask = _layerMatrix.at(row);
        mask = collide ? mask | MaskOf({column}) : mask & ~MaskOf({column});
    }
}

void ContactTracker::SetIgnored(Collider& first, Collider& second, bool ignored) {
    for (const auto& [own, other] : {std::pair(&first, &second), std::pair(&second, &first)}) {
        // The old entry goes before a new one is added, so ignoring a pair twice leaves one entry.
        // References to colliders that are gone are swept out on the way.
        std::erase_if(own->_ignored, [&](const Collider* known) { return !known || known == other; });
        if (ignored) own->_ignored.emplace_back(other);
        own->Refilter();
    }
}

bool ContactTracker::ShouldCollide(b2Fixture* first, b2Fixture* second) {
    const Collider& a = ColliderOf(*first);
    const Collider& b = ColliderOf(*second);
    const auto ignores = [](const Collider& own, const Collider& other) {
        return std::ranges::find(own._ignored, &other, &Ref<Collider>::Get) != own._ignored.end();
    };
    // When only one of a pair is cloned, only the clone knows.
    return LayersCollide(a.Owner().Layer(), b.Owner().Layer()) && !ignores(a, b) && !ignores(b, a);
}

// The order of the two colliders does not matter, since Box2D may hand over a pair either way
// round. Solid and trigger contacts are kept apart: a collider that turns into a trigger ends its
// solid touch and begins a new one.
ContactTracker::Touch* ContactTracker::Find(b2Contact& contact) {
    const Collider* a = &ColliderOf(*contact.GetFixtureA());
    const Collider* b = &ColliderOf(*contact.GetFixtureB());
    const bool trigger = contact.GetFixtureA()->IsSensor() || contact.GetFixtureB()->IsSensor();
    const auto found = std::ranges::find_if(_touches, [&](const Touch& touch) {
        return touch.trigger == trigger &&
               ((touch.first == a && touch.second == b) || (touch.first == b && touch.second == a));
    });
    return found == _touches.end() ? nullptr : &*found;
}

// Further contacts of the same pair join its touch, and the impact stays that of the first. A
// touch that loses its last contact and gains another before EndStep simply goes on, so rebuilding
// a collider need not send an end and a new beginning.
void ContactTracker::BeginContact(b2Contact* contact) {
    if (Touch* touch = Find(*contact)) return touch->contacts.push_back(contact);
    Collider& first = ColliderOf(*contact->GetFixtureA());
    Collider& second = ColliderOf(*contact->GetFixtureB());
    const bool trigger = first.IsTrigger() || second.IsTrigger();
    // The solver has not seen this contact yet, so the velocities are still those of the approach.
    _touches.push_back({&first, &second, trigger, {contact}, trigger ? Sample() : Measure(*contact, first)});
}

void ContactTracker::EndContact(b2Contact* contact) {
    if (Touch* touch = Find(*contact)) std::erase(touch->contacts, contact);
    // A collider that is only being rebuilt finds its sleeping partners again if they are woken.
    contact->GetFixtureA()->GetBody()->SetAwake(true);
    contact->GetFixtureB()->GetBody()->SetAwake(true);
}

// Friction is the geometric mean: 0.4 and 0.9 give the root of 0.36, which is 0.6. The lower bound
// of 0 keeps a negative product from giving a value that is not a number. The bouncier surface
// decides the restitution.
void ContactTracker::PreSolve(b2Contact* contact, const b2Manifold*) {
    const PhysicsMaterial& a = SurfaceOf(*contact->GetFixtureA());
    const PhysicsMaterial& b = SurfaceOf(*contact->GetFixtureB());
    contact->SetFriction(std::sqrt(std::max(a.friction * b.friction, 0.0f)));
    contact->SetRestitution(std::max(a.bounciness, b.bounciness));
}

// For the viewer, the normal points from the other collider towards itself, and the velocity is
// that of the other collider relative to its own. If the viewer is A, both are turned round. Only
// the first point of the manifold is used.
ContactTracker::Sample ContactTracker::Measure(b2Contact& contact, const Collider& viewer) {
    b2WorldManifold manifold;
    contact.GetWorldManifold(&manifold);
    const b2Vec2 point = manifold.points[0];
    const b2Vec2 ofA = contact.GetFixtureA()->GetBody()->GetLinearVelocityFromWorldPoint(point);
    const b2Vec2 ofB = contact.GetFixtureB()->GetBody()->GetLinearVelocityFromWorldPoint(point);
    // The manifold's normal points from A to B.
    const float side = &ColliderOf(*contact.GetFixtureB()) == &viewer ? 1 : -1;
    return {FromBackend(point), FromBackend(manifold.normal) * side, FromBackend(ofA - ofB) * side};
}

// Visitors are gathered per effector before any effector pushes, so nothing that Push does can
// disturb the walk over the touches.
void ContactTracker::RunEffectors() {
    struct Load {
        Effector* effector;
        std::vector<Collider*> inside;
    };
    std::vector<Load> loads;
    for (const Touch& touch : _touches) {
        if (!touch.trigger || touch.contacts.empty()) continue;
        // If both are triggers, the second counts as the visitor and is turned away below.
        const auto [area, visitor] =
            touch.first->IsTrigger() ? std::pair(touch.first, touch.second) : std::pair(touch.second, touch.first);
        if (!area->IsUsedByEffector() || visitor->IsTrigger()) continue;
        Effector* effector = area->Owner().Get<Effector>();
        const Body* body = visitor->AttachedBody();
        if (!effector || !effector->IsRunning() || !HasLayer(effector->mask, visitor->Owner().Layer())) continue;
        if (!body || body->Type() != BodyType::Dynamic) continue;
        auto load = std::ranges::find(loads, effector, &Load::effector);
        if (load == loads.end()) load = loads.insert(load, {effector});
        // An effector may have several areas on its object; a visitor inside two of them is still
        // pushed once.
        if (std::ranges::count(load->inside, visitor) == 0) load->inside.push_back(visitor);
    }
    for (const Load& load : loads) Log::Guard([&] { load.effector->Push(load.inside); });
}

void ContactTracker::EndStep() {
    for (Touch& touch : _touches) touch.parted = touch.contacts.empty();
}

// The references into the list stay valid while listeners run, because touches are added only
// during a step, and Forget erases nothing while _announcing is set.
void ContactTracker::Announce() {
    _announcing = true;
    for (Touch& touch : _touches) {
        if (touch.ended) continue;
        // The first announcement is always a beginning, even for a touch that has already parted;
        // its end then follows in the same call.
        if (!std::exchange(touch.announced, true)) {
            // The impact was measured before the solver changed the velocities, so the listener
            // learns how hard the two met.
            Tell(touch, Stage::Begin, touch.impact);
        } else if (!touch.trigger && !touch.contacts.empty() && IsAwake(*touch.contacts.front())) {
            Tell(touch, Stage::Stay, Measure(*touch.contacts.front(), *touch.first));
        }
        // Adds to the flag rather than setting it, since a listener may just have ended this touch
        // through Forget.
        touch.ended |= touch.parted;
    }
    AnnounceEnds();
}

// Outside an announcement the ends are told at once, before this returns. During one, the touches
// are only marked, and the loop that is running picks them up.
void ContactTracker::Forget(const Collider& collider) {
    bool any = false;
    for (Touch& touch : _touches) {
        if (touch.first == &collider || touch.second == &collider) any = touch.ended = true;
    }
    if (any && !_announcing) AnnounceEnds();
}

// The search starts afresh after each end, because a listener may have marked more touches, before
// or after this one. Touches that never had a beginning announced go without an end, as do all
// when the game is quitting.
void ContactTracker::AnnounceEnds() {
    _announcing = true;
    for (;;) {
        const auto next = std::ranges::find(_touches, true, &Touch::ended);
        if (next == _touches.end()) break;
        // Taken out of the list before anyone is told, so that a listener that stops one of the
        // colliders cannot end the same touch twice.
        const Touch touch = std::move(*next);
        _touches.erase(next);
        // The contacts are gone by now or about to go, so the end repeats the sample of the
        // impact.
        if (touch.announced && !Runtime::Current().IsQuitting()) Tell(touch, Stage::End, touch.impact);
    }
    _announcing = false;
}

// The sample is as the first collider sees it; for the second, the normal and the velocity are
// reversed and the point stays.
void ContactTracker::Tell(const Touch& touch, Stage stage, const Sample& sample) {
    const auto& [point, normal, velocity] = sample;
    TellOneSide({*touch.first, *touch.second, point, normal, velocity}, touch.trigger, stage);
    TellOneSide({*touch.second, *touch.first, point, -normal, -velocity}, touch.trigger, stage);
}

// Events are raised while the object is active, and listeners are called while their component
// runs. Each call has its own guard, so the failure of one does not keep the news from the rest.
void ContactTracker::TellOneSide(const Contact& contact, bool trigger, Stage stage) {
    Collider& own = contact.own;
    if (trigger) {
        // Announce sends no Stay for triggers, so anything but Begin is an exit.
        const bool entered = stage == Stage::Begin;
        const auto call = entered ? &TriggerListener::OnTriggerEnter : &TriggerListener::OnTriggerExit;
        auto& event = entered ? own.TriggerEntered : own.TriggerExited;
        if (own.Owner().IsActive()) Log::Guard([&] { event.Raise(contact.other); });
        TellObjectsOf<TriggerListener>(own, [&](auto& listener) { (listener.*call)(contact.other); });
        return;
    }
    // Indexed by Stage, so both arrays must keep the order Begin, Stay, End.
    static constexpr std::array kEvents{&Collider::ContactBegan, &Collider::ContactStayed, &Collider::ContactEnded};
    static constexpr std::array kCalls{&ContactListener::OnContactBegin, &ContactListener::OnContactStay,
                                       &ContactListener::OnContactEnd};
    const auto index = static_cast<std::size_t>(stage);
    const auto call = kCalls[index];
    if (own.Owner().IsActive()) Log::Guard([&] { (own.*kEvents[index]).Raise(contact); });
    TellObjectsOf<ContactListener>(own, [&](auto& listener) { (listener.*call)(contact); });
}

}  // namespace Engine
