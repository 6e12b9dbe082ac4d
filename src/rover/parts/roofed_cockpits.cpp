/*
 * Swaps a cockpit's roof from whole to broken and opens the pilot to collisions half a second
 * later. The shared base finds the joints that hold the roof, makes it whole on enabling and
 * breaks it at once if the active checkpoint says so. One cockpit breaks its roof when a roof
 * joint gives way, the other after counting hits on the roof's collider, and both do so when the
 * part itself breaks. The handlers for a broken part check `RoofBroken` first, since a second
 * break would start another exposure.
 */
#include "rover/parts/roofed_cockpits.h"

#include <algorithm>

#include "engine/draw/sprite_renderer.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
#include "engine/scene/time.h"
#include "rover/layer_helper.h"
#include "rover/pilot/pilot_controller.h"
#include "rover/ports.h"
#include "rover/race/rover_black_box.h"
#include "rover/templates/part_template.h"

namespace Quarn::Physics {

using namespace Engine;
using Audio::AudioClipsEnum;

namespace {

/// Seconds, so that whatever broke the roof does not hit the pilot too.
constexpr float kExposureDelay = 0.5f;
/// The least time between two hits that count.
constexpr float kHitDelay = 0.5f;
constexpr float kDefaultReboundStrength = 1.5f;
// Indexed by hit number like the damaged sprites, so it needs one entry for each point of roof
// health.
constexpr std::array kHitSounds{AudioClipsEnum::IceWallObstacleHit, AudioClipsEnum::IceWallObstacleDestroy,
                                AudioClipsEnum::IceWallObstacleDestroy};

Sprite DamagedRoof(const PartTemplate& part, std::size_t index) {
    return part.Art(part.Settings()["damagedRoofs"].Strings().at(index));
}

/// What the shards of a roof pass through.
std::vector<Collider*> RoverColliders(const Object& cockpit) {
    std::vector<Collider*> colliders{cockpit.GetInChildren<PilotController>()->headRB->Owner().Get<Collider>()};
    for (const auto& part : RoverBlackBox::Instance()->GetRoverPhysicsModel()) {
        colliders.push_back(part->PartMainCollider);
        colliders.insert(colliders.end(), part->PartAdditionalColliders.begin(), part->PartAdditionalColliders.end());
    }
    // `IgnoreCollision` is given references, so absent colliders must be dropped before the list
    // is used.
    std::erase(colliders, nullptr);
    return colliders;
}

}  // namespace

RoofedCockpit::RoofedCockpit(const PartTemplate& part, const std::string& colliderNode, Sprite brokenSprite)
    : RoverPartBaseSpecialPhysics(part),
      _roofCollider(part.Get<Collider>(colliderNode)),
      _mainPartSpriteRenderer(part.Get<SpriteRenderer>("roof")),
      _activeSprite(_mainPartSpriteRenderer->GetSprite()),
      _brokenSprite(std::move(brokenSprite)) {
    // Only joints that lead to the object of the roof's collider are kept, so breaking the roof
    // leaves the part's other joints alone.
    for (Joint* joint : part.Element().PartJoints) {
        if (&joint->ConnectedBody()->Owner() == &_roofCollider->Owner()) _roofJoints.emplace_back(joint);
    }
}

void RoofedCockpit::OnEnable() {
    _mainPartSpriteRenderer->SetSprite(_activeSprite);
    // The shield goes up before the checkpoint is read, because a break from there takes it down
    // again after the delay.
    ShieldPilot(true);
    _roofBroken = false;
    const Track::CheckpointSaveData* checkpoint = RoverTrackPort->ActiveCheckpoint();
    if (checkpoint && checkpoint->IceCockpitRoofBroken) BreakRoof();
}

void RoofedCockpit::BreakRoof() {
    _roofBroken = true;
    for (Joint* joint : _roofJoints) {
        if (joint) joint->SetEnabled(false);
    }
    _mainPartSpriteRenderer->SetSprite(_brokenSprite);
    StartRoutine(ExposePilot());
    _roofCollider->SetEnabled(false);
}

void RoofedCockpit::ShieldPilot(bool shielded) {
    if (auto* pilot = Owner().GetInChildren<PilotController>()) pilot->SetPilotIgnoreCollisions(shielded);
}

Routine RoofedCockpit::ExposePilot() {
    co_await Seconds(kExposureDelay);
    ShieldPilot(false);
}

RoverPartIceCockpitSpecialPhysics::RoverPartIceCockpitSpecialPhysics(const PartTemplate& part)
    : RoofedCockpit(part, "shell", part.Art(part.Settings()["brokenRoof"].Required().String())),
      _brokenPartsParent(part.AddPieces("RoofPieces", part.Settings()["roofPieces"])),
      _roofJointsDurability(part.Settings()["roofJointsDurability"].Float(1)) {}

void RoverPartIceCockpitSpecialPhysics::OnCreate() {
    Keep(RPE().PartWasBroken.Subscribe([this](RoverPhysicsElement&) { Shatter(); }));
}

void RoverPartIceCockpitSpecialPhysics::OnEnable() {
    // A roof broken at the checkpoint goes through `BreakRoof` and not `Shatter`, so its pieces
    // stay hidden.
    _brokenPartsParent->SetActive(false);
    RoofedCockpit::OnEnable();
}

void RoverPartIceCockpitSpecialPhysics::OnStart() {
    // With a setting of 2 and a durability of 50, each roof joint gives way at 100.
    for (const auto& joint : _roofJoints) joint->SetBreakForce(_roofJointsDurability * RPE().Durability());
}

void RoverPartIceCockpitSpecialPhysics::OnJointBroken(Joint& joint) {
    if (std::find(_roofJoints.begin(), _roofJoints.end(), &joint) != _roofJoints.end()) Shatter();
}

void RoverPartIceCockpitSpecialPhysics::BreakRoof() {
    RoofedCockpit::BreakRoof();
    // Pivots on the roof are told that their joint broke, though only the roof's own joints were
    // disabled above. A pivot with no assigned joint has nothing to pass to the event.
    for (const auto& pivot : RPE().separateJoints) {
        const bool onRoof = &pivot->rb2d->Owner() == &_roofCollider->Owner();
        if (onRoof && pivot->assignedJoint2D) pivot->OnJointBreak.Raise(*pivot->assignedJoint2D);
    }
}

void RoverPartIceCockpitSpecialPhysics::Shatter() {
    // A joint and the part can both break, but the roof shatters once. The base sets the flag
    // before the pivots' events are raised, so a break that they cause stops here too.
    if (RoofBroken()) return;
    BreakRoof();
    _brokenPartsParent->SetActive(true);
    const std::vector<Collider*> rover = RoverColliders(Owner());
    for (Body* piece : _brokenPartsParent->GetAllInChildren<Body>()) {
        ThrowPiece(*piece, Vec2(Owner().Position()));
        Collider* shard = piece->Owner().Get<Collider>();
        if (!shard) break;
        for (Collider* collider : rover) Engine::Physics::IgnoreCollision(*shard, *collider);
    }
}

RoverPartAcidCockpitSpecialPhysics::RoverPartAcidCockpitSpecialPhysics(const PartTemplate& part)
    : RoofedCockpit(part, "roof", DamagedRoof(part, 2)),
      _damagedSprites{DamagedRoof(part, 0), DamagedRoof(part, 1), DamagedRoof(part, 2)},
      _shards(part.Node("roof_shards")),
      _roofReboundStrength(part.Settings()["roofReboundStrength"].Float(kDefaultReboundStrength)) {}

void RoverPartAcidCockpitSpecialPhysics::OnCreate() {
    Keep(RPE().PartWasBroken.Subscribe([this](RoverPhysicsElement&) {
        if (!RoofBroken()) BreakRoof();
    }));
    Keep(_roofCollider->ContactBegan.Subscribe([this](const Contact& contact) { HitRoof(contact); }));
}

void RoverPartAcidCockpitSpecialPhysics::OnUpdate() {
    if (_hitCooldown > 0) _hitCooldown -= Time::Delta();
}

void RoverPartAcidCockpitSpecialPhysics::HitRoof(const Contact& contact) {
    if (_roofHealth <= 0 || _hitCooldown > 0 || LayerHelper::IsPhysicPart(contact.other.Owner())) return;
    if (auto* shards = _shards->Get<IImpactShards>()) shards->PlayCenterShards(contact);
    if (Body* body = contact.other.AttachedBody(); body && body->Type() == BodyType::Dynamic) {
        // The velocity is mirrored about the contact normal, then scaled: (0, -4) against a normal
        // of (0, 1) turns to (0, 4), and at the default strength leaves as (0, 6).
        body->SetVelocity(_roofReboundStrength * glm::reflect(body->Velocity(), contact.normal));
    }

    _hitCooldown = kHitDelay;
    // The index is taken before the health drops: health 3, 2 and 1 give hits 0, 1 and 2, and the
    // last leaves 0, which breaks the roof below.
    const auto hit = static_cast<std::size_t>(kRoofHealth - _roofHealth--);
    _mainPartSpriteRenderer->SetSprite(_damagedSprites[hit]);
    if (auto* dirt = Owner().Get<IPartDirt>()) dirt->UpdateSpriteUV(_damagedSprites[hit]);
    RoverCameraPort->ExplosionCamera();
    RoverSoundPort->PlayAudioEffect(Audio::AudioClipTypes::Sfx, kHitSounds[hit]);
    if (_roofHealth == 0) BreakRoof();
}

}  // namespace Quarn::Physics
