/*
 * Carries one part of the rover from its set-up to its loss: health, mass, links to its
 * neighbours, and what happens when it breaks or comes off. Contacts and acid lead to
 * `BringDamageToPart`, which at zero health loosens the joints and turns the part into debris. A
 * joint that breaks instead removes the links on both sides, while the health stays. Both ends,
 * broken and disabled, ask for the race to fail if the part is a package. `Initialize` has to come
 * before any damage, since it fills in the health.
 */
#include "rover/race/rover_physics_element.h"

#include <algorithm>
#include <cmath>

#include "core/presets/layer_presets.h"
#include "core/presets/physic_presets.h"
#include "data/catalogue/rover_parts_manager.h"
#include "engine/base/log.h"
#include "engine/draw/particle_system.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
#include "engine/scene/object.h"
#include "rover/layer_helper.h"
#include "rover/parts/cargo_bomb.h"
#include "rover/parts/part_behaviour.h"
#include "rover/ports.h"
#include "rover/race/race_failure.h"
#include "rover/race/rover_black_box.h"

namespace Quarn::Physics {

using namespace Engine;
using namespace Presets;

namespace {

/// A part that was lost, or a piece of one, hits this much softer.
constexpr float kDebrisDamageFactor = 0.15f;
constexpr float kPieceImpulse = 3;
constexpr Vec2 kPieceLift{0, 5};

/// Announces the breaks of the joints on its object.
class JointBreakNotifier : public Component, public JointBreakListener {
public:
    Event<Joint&> Broke;

private:
    void OnJointBroken(Joint& joint) override { Broke.Raise(joint); }
};

// With both limits at 0 the joint gives way under any load, so its end still arrives as a normal
// joint break. Null is accepted, as a link may have no joint.
void Loosen(Joint* joint) {
    if (!joint) return;
    joint->SetBreakForce(0);
    joint->SetBreakTorque(0);
}

// Both limits have to be 0, the mark that `Loosen` leaves; `Unlink` tells by it which joints to
// leave to the engine.
bool IsLoose(const Joint& joint) {
    return joint.BreakForce() == 0 && joint.BreakTorque() == 0;
}

void PlaySound(Audio::AudioClipsEnum clip) {
    RoverSoundPort->PlayAudioEffect(Audio::AudioClipTypes::Sfx, clip);
}

}  // namespace

RoverPhysicsElementAdditionalJoint::RoverPhysicsElementAdditionalJoint(Body& body) : rb2d(body) {}

void RoverPhysicsElementAdditionalJoint::OnStart() {
    // The notifier must sit on the object of the body, where the joints are, which need not be
    // this one. Several listeners on one body share it.
    auto& notifier = rb2d->Owner().GetOrAdd<JointBreakNotifier>();
    Keep(notifier.Broke.Subscribe([this](Joint& joint) { OnJointBreak.Raise(joint); }));
}

const std::string& RoverPhysicsElement::GetElementID() const {
    return _record->ID();
}

RoverPartCategories RoverPhysicsElement::Category() const {
    return _record->PartCategory();
}

float RoverPhysicsElement::PropertyValue(RoverPartProperties property) const {
    return Data::RoverPartsManager::Instance().GetCurrentPropertyValue(_record->ID(), property);
}

void RoverPhysicsElement::OnCreate() {
    // The engine tells this object only of its own body, but a tyre in a puddle counts too.
    for (Collider* collider : PartAdditionalColliders) {
        // Colliders of the part's own body are reported by the engine already; subscribing to them
        // too would count each touch of acid twice.
        if (!collider || collider->Owner().GetInParents<Body>() == Owner().Get<Body>()) continue;
        Keep(collider->TriggerEntered.Subscribe([this](Collider& other) { OnTriggerEnter(other); }));
        Keep(collider->TriggerExited.Subscribe([this](Collider& other) { OnTriggerExit(other); }));
    }
}

// The bodies are gathered before `SetupProperties`, because `SetMass` walks that list. It should
// run once for a part: a second run would take masses already scaled for template masses and
// subscribe to the joints again.
void RoverPhysicsElement::Initialize() {
    ElementState = ElementStates::Enabled;
    _allRigidbodies.clear();
    for (Body* body : Owner().GetAllInChildren<Body>()) {
        // Bodies on the hero layer are left out, so they keep their own mass and do not count in
        // `Mass`.
        if (body->Owner().Layer() != LayerPresets::Hero) _allRigidbodies.push_back({body, body->Mass()});
    }
    SetupProperties();
    for (const auto& separate : separateJoints) {
        Keep(separate->OnJointBreak.Subscribe([this](Joint& joint) { OnJointBroken(joint); }));
    }
    // The behaviours come last, inactive ones included, and so find health and mass already set.
    for (auto* behaviour : Owner().GetAllInChildren<RoverPartBaseSpecialPhysics>(Inactive::Include)) {
        behaviour->Initialize();
    }
}

void RoverPhysicsElement::SetupProperties() {
    const float health = PropertyValue(RoverPartProperties::Health);
    _durability = health * PhysicPresets::DURABILITY_MODIFIER;
    SetMass(PropertyValue(RoverPartProperties::Mass));
    // The fraction is cut off: 99.9 becomes 99 points. The durability above keeps it.
    _maxHealth = static_cast<int>(health);
    const Track::CheckpointSaveData* checkpoint = RoverTrackPort->ActiveCheckpoint();
    // A checkpoint finds the health by the object's name, and a part it does not list starts with
    // full health.
    _health.Set(checkpoint ? checkpoint->PartsHealth.ValueOr(Name(), _maxHealth) : _maxHealth);
}

float RoverPhysicsElement::HPPercent() const {
    return _maxHealth == 0 ? 0 : static_cast<float>(_health.Value()) / static_cast<float>(_maxHealth);
}

float RoverPhysicsElement::Mass() const {
    float sum = 0;
    for (const WeighedBody& entry : _allRigidbodies) sum += entry.body->Mass();
    return sum;
}

void RoverPhysicsElement::SetMass(float catalogueMass) {
    for (const WeighedBody& entry : _allRigidbodies) {
        // The template mass works as a weight. If the catalogue mass over the modifier is 2,
        // bodies of 0.7 and 0.3 get 1.4 and 0.6.
        entry.body->SetMass(catalogueMass / PhysicPresets::MASS_MODIFIER * entry.templateMass);
    }
}

// A part without a body of its own uses the one on the object of its main collider, which must
// then be set.
Body& RoverPhysicsElement::PartRigidbody2D() const {
    Body* own = Owner().Get<Body>();
    return own ? *own : *Ref<Body>(PartMainCollider->Owner().Get<Body>());
}

int RoverPhysicsElement::Heal(int value) {
    if (value <= 0) {
        Log::Error("RoverPhysicsElement.Heal: heal value is less or equal zero.");
        return 0;
    }
    // Returns what was really added, not what was offered: at 90 of 100 points, an offer of 25
    // heals 10.
    const int healed = std::min(_maxHealth - _health.Value(), value);
    _health.Set(_health.Value() + healed);
    return healed;
}

void RoverPhysicsElement::PlayChargingFX(float delay) {
    if (chargingFXParticle) StartRoutine(Charge(delay));
}

Routine RoverPhysicsElement::Charge(float delay) {
    co_await Seconds(delay);
    chargingFXParticle->Play();
}

// One entry for each link, so a neighbour held by two links appears twice.
std::vector<RoverPhysicsElement*> RoverPhysicsElement::Neighbours() const {
    std::vector<RoverPhysicsElement*> neighbours;
    for (const Link& link : NearElements) {
        if (link.neighbour) neighbours.push_back(link.neighbour);
    }
    return neighbours;
}

// Needs at least one separate joint, as there is no minimum of an empty list.
RoverPhysicsElementAdditionalJoint& RoverPhysicsElement::NearestSeparateJoint(Vec3 position) const {
    return *std::ranges::min(separateJoints, {},
                             [&](const auto& joint) { return glm::distance(joint->Owner().Position(), position); });
}

void RoverPhysicsElement::OnContactBegin(const Contact& contact) {
    const Object& other = contact.other.Owner();
    const Ref<RoverBlackBox> blackBox = RoverBlackBox::Instance();
    // A wheel touches the ground all the time it rolls, so terrain does it no harm, though it does
    // harm other parts.
    const bool rolls = Category() == RoverPartCategories::Wheel && LayerHelper::IsTerrain(other);
    if (!blackBox || rolls || LayerHelper::IsTrackDecor(other) || LayerHelper::IsPhysicPart(other) ||
        ElementState == ElementStates::Broken) {
        return;
    }
    OnCollisionEnterRPE.Raise(contact);
    // The speed of the impact is taken as the damage, in health points. Debris counts for less: a
    // hit at 20 becomes 3.
    float magnitude = glm::length(contact.relativeVelocity);
    if (LayerHelper::IsDisabledOrBrokenPart(other)) magnitude *= kDebrisDamageFactor;
    // The hit sound is for blows smaller than the health left; for the others, breaking has a
    // sound of its own.
    if (magnitude < static_cast<float>(_health.Value())) {
        blackBox->AudioController().PlayPartHitEffect(Audio::SpecialAudioFX::PartGroundHit, contact.other,
                                                      contact.relativeVelocity, Vec3(contact.point, 0));
    }
    BringDamageToPart(magnitude, contact.normal);
}

void RoverPhysicsElement::BringDamageToPart(float magnitude, const std::optional<Vec2>& /*direction*/) {
    if (magnitude < 0) {
        Log::Error("RoverPhysicsElement.BringDamageToPart: damage value is less than zero.");
        return;
    }
    // Capped at the health left, then rounded up, so health does not fall below 0 and the lightest
    // blow costs a point: 3.2 takes 4, and 12.5 takes 10 from a part with 10.
    const int damage = CeilToInt(std::min(static_cast<float>(_health.Value()), magnitude));
    _health.Set(_health.Value() - damage);
    Damaged.Raise(*this, damage);
    // A part already marked broken stops here, or it would break once more.
    if (_health.Value() > 0 || ElementState == ElementStates::Broken) return;

    // The joints go first, because `MakePartBroken` clears the links that lead to them. Listeners
    // to `PartWasBroken` are called before the state, the layer and the links change.
    LoosenJoints();
    PartWasBroken.Raise(*this);
    PartRigidbody2D().SetSimulated(false);
    MakePartBroken();
}

void RoverPhysicsElement::BringAcidDamage(float damage, Vec2 /*approxContactPosition*/) {
    if (!IsIntact()) return;
    BringDamageToPart(damage);
    // Sent after the damage, so the fraction is that of the health left, and 0 if the acid has
    // just finished the part.
    PartWasAcidHitted.Raise(*this, Clamp01(HPPercent()));
}

void RoverPhysicsElement::OnAcidEnter() {
    // A count and not a flag, since several colliders of a part can be in acid at once: with two
    // inside, one leaving still leaves 1.
    ++_acidTouches;
    PartWasAcidEnter.Raise(*this);
}

void RoverPhysicsElement::OnAcidExit() {
    if (_acidTouches > 0) --_acidTouches;
    PartWasAcidExit.Raise(*this);
}

// The joint between two parts may be recorded on either side, so the links back from each
// neighbour are searched as well.
void RoverPhysicsElement::LoosenJoints() {
    for (const Link& link : NearElements) {
        for (const Link& back : link.neighbour->NearElements) {
            if (back.neighbour == this) Loosen(back.joint);
        }
        Loosen(link.joint);
    }
}

void RoverPhysicsElement::MakePartBroken() {
    LayerHelper::ChangeLayerRecursive(Owner(), LayerPresets::BrokenRoverPhysicParts);
    PlaySound(OnPartBreakingAudioEffect);
    // Clears this side only; `LoosenJoints` has already used the links, and the neighbours' own
    // lists are not touched here.
    NearElements.clear();
    ElementState = ElementStates::Broken;
    for (SpriteRenderer* sprite : spritesToHideOnBroke) {
        if (sprite) sprite->SetEnabled(false);
    }
    EnableSpareColliders();
    if (brokenPartsParent) FallApart();
    const auto* bomb = Owner().Get<RoverPartCargoBombSpecialPhysics>();
    // Called for every part; the check for packages is in `FailIfPackage`. A bomb broken before it
    // was going off counts as plain broken cargo.
    FailIfPackage(bomb && bomb->IsGoingOff().Value() ? RaceEndCause::BombWentOff : RaceEndCause::CargoBroken);
}

// The whole gives way to its pieces: its main collider and joints are switched off, so that they
// do not get in the way of the pieces. Additional colliders either go too or stay solid without
// pushing one another.
void RoverPhysicsElement::FallApart() {
    if (PartMainCollider) {
        PartMainCollider->SetEnabled(false);
    } else {
        Log::Warning("MakePartBroken: PartMainCollider is null!");
    }
    if (disableAdditionalCollidersOnBreak) {
        for (Collider* collider : PartAdditionalColliders) {
            if (collider) collider->SetEnabled(false);
        }
    } else {
        SeparateOwnColliders("MakePartBroken");
    }
    for (Joint* joint : PartJoints) {
        if (joint) {
            joint->SetEnabled(false);
        } else {
            Log::Warning("MakePartBroken: One of PartJoints is null!");
        }
    }
    ScatterPieces();
}

void RoverPhysicsElement::ScatterPieces() {
    // Switched on before the search, which does not ask for inactive objects.
    brokenPartsParent->SetActive(true);
    const std::vector<Body*> pieces = brokenPartsParent->GetAllInChildren<Body>();
    // The last piece is not pushed, and drops where the part was.
    for (std::size_t i = 0; i + 1 < pieces.size(); ++i) {
        Collider* own = pieces[i]->Owner().Get<Collider>();
        // Starting after `i` takes each pair once: three pieces give 0-1, 0-2 and 1-2. The last
        // piece has no later partner, so no pair is missed by stopping before it.
        for (std::size_t later = i + 1; later < pieces.size(); ++later) {
            Collider* other = pieces[later]->Owner().Get<Collider>();
            if (own && other) {
                Engine::Physics::IgnoreCollision(*own, *other);
            } else {
                Log::Warning("MakePartBroken: One of BrokenPartColliders is null!");
            }
        }
        ThrowPiece(*pieces[i], Vec2(Owner().Position()));
    }
}

// Keeps the part's colliders from colliding with each other and with the main one. `operation`
// only names the caller in the warnings.
void RoverPhysicsElement::SeparateOwnColliders(const std::string& operation) {
    for (std::size_t i = 0; i < PartAdditionalColliders.size(); ++i) {
        Collider* own = PartAdditionalColliders[i];
        for (std::size_t later = i + 1; later < PartAdditionalColliders.size(); ++later) {
            if (own && PartAdditionalColliders[later]) {
                Engine::Physics::IgnoreCollision(*own, *PartAdditionalColliders[later]);
            } else {
                Log::Warning(operation + ": One of PartAdditionalColliders is null!");
            }
        }
        if (own && PartMainCollider) Engine::Physics::IgnoreCollision(*own, *PartMainCollider);
    }
}

void RoverPhysicsElement::EnableSpareColliders() {
    for (Collider* collider : collidersToEnableOnBroke) {
        if (collider) collider->SetEnabled(true);
    }
}

void RoverPhysicsElement::MakePartDisabled(bool withEffects) {
    // Must come before the state is set below: it plays the effects only on the first time, and
    // `IsIntact` still tells a part that came loose from one that was broken.
    if (withEffects && ElementState != ElementStates::Disabled) {
        RoverSoundPort->Vibrate(IsIntact() ? VibrationTypes::MediumImpact : VibrationTypes::HeavyImpact);
        PlaySound(IsIntact() ? OnJointBreakingAudioEffect : OnPartBreakingAudioEffect);
    }
    SeparateOwnColliders("MakePartDisabled");
    EnableSpareColliders();
    ElementState = ElementStates::Disabled;
    LayerHelper::ChangeLayerRecursive(Owner(), LayerPresets::DisabledRoverPhysicParts);
    // Raised with the state and layer already changed, so listeners see a disabled part.
    PartWasDisabled.Raise(*this);
    FailIfPackage(RaceEndCause::CargoShakenLoose);
}

void RoverPhysicsElement::OnJointBroken(Joint& joint) {
    const Body* connected = joint.ConnectedBody();
    auto* neighbour = connected ? connected->Owner().GetInParents<RoverPhysicsElement>() : nullptr;
    // A joint to the world or to something that is not a rover part changes no links.
    if (!neighbour) return;
    // Both lists have to lose the link, or one part would still count as joined to the other. The
    // first event goes out while this part still lists the neighbour; by the second, both sides
    // are done.
    neighbour->Unlink(*this);
    OnJointBreak.Raise(*neighbour);
    Unlink(*neighbour);
    OnJointBreak.Raise(*this);
}

void RoverPhysicsElement::Unlink(const RoverPhysicsElement& neighbour) {
    // Removes every link to that neighbour, so when two joints hold a pair and one breaks, the
    // other is destroyed as well and the two part completely.
    std::erase_if(NearElements, [&](const Link& link) {
        if (link.neighbour != &neighbour) return false;
        // A joint let loose by a breaking part gives way at the next step of its own accord, and its part hears of it
        // then; taking it away here would leave that part thinking it still holds the other.
        if (link.joint && !IsLoose(*link.joint)) link.joint->DestroyComponentNow();
        return true;
    });
}

void RoverPhysicsElement::FailIfPackage(RaceEndCause cause) const {
    if (Category() != RoverPartCategories::Package) return;
    // A package lost in acid was eaten, or let go by the frames that the acid ate: whatever the last blow was, the
    // lesson is the acid's. A bomb that went off stays a bomb.
    if (cause != RaceEndCause::BombWentOff) {
        // The rover may be absent, and then only the part's own contact with acid counts.
        // Otherwise acid on any intact part of the rover is enough.
        const auto rover = RoverBlackBox::Instance();
        if (IsInAcid() || (rover && rover->IsInAcid())) cause = RaceEndCause::Acid;
    }
    RequestRaceFail(RaceEndReason::MissingCargoOrPackage, cause);
}

void ThrowPiece(Body& piece, Vec2 centre) {
    // The push goes straight out from the centre with the same strength at any distance: a piece
    // to the right of it gets {3, 0}. The lift acts at that centre and not at the piece's own,
    // which also sets the piece turning.
    piece.AddImpulse(kPieceImpulse * Normalized(Vec2(piece.Owner().Position()) - centre));
    piece.AddForceAt(kPieceLift, centre);
}

}  // namespace Quarn::Physics
