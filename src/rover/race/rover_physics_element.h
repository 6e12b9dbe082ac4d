#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/kinds/audio_kinds.h"
#include "core/kinds/part_kinds.h"
#include "core/kinds/race_end_cause.h"
#include "data/catalogue/catalogue_kinds.h"
#include "engine/physics/contact.h"
#include "engine/reactive/observable.h"
#include "engine/scene/component.h"

namespace Engine {
class Body;
class ParticleSystem;
class SpriteRenderer;
}  // namespace Engine

namespace Quarn::Data::DataItem {
class RoverPartDataItem;
}

namespace Quarn::Physics {

/// A place where a part of several bodies takes the joints to its neighbours. Its object is the joints' pivot.
class RoverPhysicsElementAdditionalJoint : public Engine::Component {
public:
    explicit RoverPhysicsElementAdditionalJoint(Engine::Body& body);

    Engine::Ref<Engine::Body> rb2d;
    /// The last joint that the builder put on `rb2d` for this pivot.
    Engine::Ref<Engine::Joint> assignedJoint2D;
    /// Any joint on the object of `rb2d` has broken.
    Engine::Event<Engine::Joint&> OnJointBreak;

private:
    void OnStart() override;
};

/// One part of the race rover: its health, its joints to its neighbours, and how it breaks. Its object bears the name
/// of the placed part. What the part does is up to the `RoverPartBaseSpecialPhysics` beside it.
class RoverPhysicsElement : public Engine::Component,
                            public Engine::ContactListener,
                            public Engine::TriggerListener,
                            public Engine::JointBreakListener {
public:
    /// `Disabled` is cut off from the cockpit, and still takes damage. Nothing leads back to `Enabled`.
    enum class ElementStates { Enabled, Disabled, Broken };
    struct Link {
        Engine::Ref<Engine::Joint> joint;
        Engine::Ref<RoverPhysicsElement> neighbour;
    };

    explicit RoverPhysicsElement(const Data::DataItem::RoverPartDataItem& record) : _record(&record) {}

    /// Before the state changes and the pieces fly.
    Engine::Event<RoverPhysicsElement&> PartWasBroken;
    Engine::Event<RoverPhysicsElement&> PartWasDisabled;
    /// With the fraction of health that is left.
    Engine::Event<RoverPhysicsElement&, float> PartWasAcidHitted;
    Engine::Event<RoverPhysicsElement&> PartWasAcidEnter;
    Engine::Event<RoverPhysicsElement&> PartWasAcidExit;
    /// Twice for each break: with the neighbour, then with this part.
    Engine::Event<RoverPhysicsElement&> OnJointBreak;
    /// A contact that can damage the part, before it does.
    Engine::Event<const Engine::Contact&> OnCollisionEnterRPE;
    Engine::Event<Engine::Collider&> OnTriggerEnterRPE;
    Engine::Event<Engine::Collider&> OnTriggerExitRPE;
    /// With the health that was taken, which may be 0.
    Engine::Event<RoverPhysicsElement&, int> Damaged;

    const Data::DataItem::RoverPartDataItem& PartDataItem() const { return *_record; }
    virtual const std::string& GetElementID() const;
    RoverPartCategories Category() const;
    /// The catalogue's value for this part, with its level and the rover's modifiers.
    float PropertyValue(RoverPartProperties property) const;

    /// Takes the catalogue's values and initialises the part's behaviours. The joints are made after this.
    void Initialize();
    void SetupProperties();

    /// Intact, and still joined to the cockpit.
    bool IsIntact() const { return ElementState == ElementStates::Enabled; }
    const Engine::Observable<int>& Health() const { return _health; }
    int MaxHealth() const { return _maxHealth; }
    void SetMaxHealth(int health) { _maxHealth = health; }
    float HPPercent() const;
    /// What the strength of its joints follows from.
    float Durability() const { return _durability; }
    void SetDurability(float durability) { _durability = durability; }
    /// Reads the kilograms of its bodies, without the pilot; takes a catalogue value, where 5 is the template's mass.
    float Mass() const;
    void SetMass(float catalogueMass);
    /// How hard it hits breakable obstacles.
    float ObstacleDamage() const { return _obstacleDamage; }
    void SetObstacleDamage(float factor) { _obstacleDamage = factor; }
    /// The body on its own object, or else that of its main collider.
    Engine::Body& PartRigidbody2D() const;

    /// Rounded up to whole health. At 0 the part breaks. The direction changes nothing.
    void BringDamageToPart(float magnitude, const std::optional<Engine::Vec2>& direction = std::nullopt);
    void BringAcidDamage(float damage, Engine::Vec2 approxContactPosition);
    void OnAcidEnter();
    /// Every pool says so when a collider leaves it, acid or not.
    void OnAcidExit();
    /// One of its colliders is in an acid pool.
    bool IsInAcid() const { return _acidTouches > 0; }
    /// Returns how much it took, whatever the part's state.
    int Heal(int value);
    virtual void MakePartDisabled(bool withEffects);
    /// Makes the joints between this part and its neighbours give way in the next step.
    void LoosenJoints();
    virtual void PlayChargingFX(float delay);

    std::vector<RoverPhysicsElement*> Neighbours() const;
    bool SeparateJointBodies() const { return !separateJoints.empty(); }
    /// The first of equally near ones. Only for a part that has them.
    RoverPhysicsElementAdditionalJoint& NearestSeparateJoint(Engine::Vec3 position) const;

    // The upward force that a fluid gives the part, in newtons: when it moves fast, at rest, and now.
    bool UseSinkPhysics() const { return _useSinkPhysics; }
    void SetUseSinkPhysics(bool use) { _useSinkPhysics = use; }
    float SinkFactorUp() const { return _sinkFactorUp; }
    void SetSinkFactorUp(float force) { _sinkFactorUp = force; }
    float SinkFactorDown() const { return _sinkFactorDown; }
    void SetSinkFactorDown(float force) { _sinkFactorDown = force; }
    float CurrentSinkFactor = 0;

    ElementStates ElementState = ElementStates::Enabled;
    /// The joints that this part owns. Two parts are linked while each has one toward the other.
    std::vector<Link> NearElements;

    // Set by the template.
    Engine::Ref<Engine::Collider> PartMainCollider;
    std::vector<Engine::Ref<Engine::Collider>> PartAdditionalColliders;
    bool disableAdditionalCollidersOnBreak = false;
    /// Between the part's own bodies.
    std::vector<Engine::Ref<Engine::Joint>> PartJoints;
    std::vector<Engine::Ref<RoverPhysicsElementAdditionalJoint>> separateJoints;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> spritesToHideOnBroke;
    std::vector<Engine::Ref<Engine::Collider>> collidersToEnableOnBroke;
    /// Inactive until the part breaks.
    Engine::Ref<Engine::Object> brokenPartsParent;
    Engine::Ref<Engine::ParticleSystem> chargingFXParticle;
    Audio::AudioClipsEnum OnPartBreakingAudioEffect = Audio::AudioClipsEnum::PartBrokenExplosion;
    Audio::AudioClipsEnum OnJointBreakingAudioEffect = Audio::AudioClipsEnum::PartDisconnect;

private:
    struct WeighedBody {
        Engine::Ref<Engine::Body> body;
        float templateMass;
    };

    void OnCreate() override;
    void OnContactBegin(const Engine::Contact& contact) override;
    void OnTriggerEnter(Engine::Collider& other) override { OnTriggerEnterRPE.Raise(other); }
    void OnTriggerExit(Engine::Collider& other) override { OnTriggerExitRPE.Raise(other); }
    void OnJointBroken(Engine::Joint& joint) override;

    void MakePartBroken();
    void FallApart();
    void ScatterPieces();
    void SeparateOwnColliders(const std::string& operation);
    void EnableSpareColliders();
    void Unlink(const RoverPhysicsElement& neighbour);
    void FailIfPackage(RaceEndCause cause) const;
    Engine::Routine Charge(float delay);

    const Data::DataItem::RoverPartDataItem* _record;
    Engine::Observable<int> _health;
    int _maxHealth = 0;
    /// Colliders of this part in acid: a part touches a pool with each of its colliders in turn.
    int _acidTouches = 0;
    float _durability = 0;
    float _obstacleDamage = 1;
    bool _useSinkPhysics = false;
    float _sinkFactorUp = 100;
    float _sinkFactorDown = -100;
    std::vector<WeighedBody> _allRigidbodies;
};

/// Sends a piece of a part flying, away from `centre` and a little upward.
void ThrowPiece(Engine::Body& piece, Engine::Vec2 centre);

}  // namespace Quarn::Physics
