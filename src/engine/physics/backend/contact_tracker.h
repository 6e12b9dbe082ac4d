#pragma once

#include <array>
#include <vector>

#include <box2d/box2d.h>

#include "engine/physics/contact.h"
#include "engine/physics/layer_mask.h"

namespace Engine {

inline Collider& ColliderOf(b2Fixture& fixture) {
    return *reinterpret_cast<Collider*>(fixture.GetUserData().pointer);
}

/// Decides which colliders may meet, gathers Box2D's contacts into one touch for each pair of colliders, and tells the
/// game about them once the step is over.
class ContactTracker final : public b2ContactListener, public b2ContactFilter {
public:
    ContactTracker() { _layerMatrix.fill(kAllLayers); }

    bool LayersCollide(int first, int second) const { return HasLayer(_layerMatrix.at(first), second); }
    void SetLayersCollide(int first, int second, bool collide);
    static void SetIgnored(Collider& first, Collider& second, bool ignored);

    void RunEffectors();
    /// Notes which touches did not last through the step, before the game can change anything.
    void EndStep();
    void Announce();
    /// Ends the touches of a collider that has stopped running.
    void Forget(const Collider& collider);

private:
    /// As the first collider of a touch sees it.
    struct Sample {
        Vec2 point;
        Vec2 normal;
        Vec2 relativeVelocity;
    };
    struct Touch {
        /// They outlast the touch: it ends in the frame in which either stops running.
        Collider* first;
        Collider* second;
        bool trigger;
        std::vector<b2Contact*> contacts;
        Sample impact;
        bool announced = false;
        bool parted = false;
        bool ended = false;
    };
    enum class Stage { Begin, Stay, End };

    bool ShouldCollide(b2Fixture* first, b2Fixture* second) override;
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void PreSolve(b2Contact* contact, const b2Manifold* previous) override;

    Touch* Find(b2Contact& contact);
    static Sample Measure(b2Contact& contact, const Collider& viewer);
    static void Tell(const Touch& touch, Stage stage, const Sample& sample);
    static void TellOneSide(const Contact& contact, bool trigger, Stage stage);
    void AnnounceEnds();

    std::array<LayerMask, 32> _layerMatrix;
    /// In the order they began. It grows only during a step.
    std::vector<Touch> _touches;
    bool _announcing = false;
};

}  // namespace Engine
