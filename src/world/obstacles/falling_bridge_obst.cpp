/*
 * Lets a bridge fall slab by slab. The rover's touch starts a slab's shake and a routine that
 * frees its body when the shake is over, and contact with the terrain bursts it. The bridge finds
 * its slabs on creation, gives each a link back to itself, and through that link plays one rumble
 * for all of them. A flag marks the rumble as sounding until the clip reports its stop.
 */
#include "world/obstacles/falling_bridge_obst.h"

#include "engine/draw/particle_system.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "rover/layer_helper.h"
#include "world/audio/mb_audio_clip.h"
#include "world/audio/orvik_audio.h"

using namespace Engine;
using namespace Quarn::Audio;

namespace Quarn::GameObstacles {

void FallingBridgeObst::OnCreate() {
    _partsList.clear();
    // Inactive slabs are included, so that they too are linked to the bridge and reset with it.
    for (auto* part : Owner().GetAllInChildren<FallingBridgePartObst>(Inactive::Include)) {
        part->SetParentBridge(*this);
        _partsList.emplace_back(*part);
    }
}

void FallingBridgeObst::SetDefaultState() {
    for (const auto& part : _partsList) part->SetDefaultState();
    BaseObst::SetDefaultState();
}

Vec2 FallingBridgeObst::PartsCenter() const {
    // An empty list would lead to a division by zero, so the bridge's own position stands in.
    if (_partsList.empty()) return Vec2(Owner().Position());
    Vec2 sum{0};
    for (const auto& part : _partsList) sum += Vec2(part->Owner().Position());
    return sum / static_cast<float>(_partsList.size());
}

void FallingBridgeObst::PlayDemolitionSound() {
    if (_isDemolitionClipPlayed) return;
    const Vec3 centre(PartsCenter(), 0);
    _demolitionClip =
        OrvikAudio::Instance().PlayEffectWithManualStop(AudioClipTypes::Sfx3D, AudioClipsEnum::RockDemolition, centre);
    // With effects off no handle comes, and nothing would ever clear the flag: the bridge would stay silent for good.
    if (!_demolitionClip) return;
    _isDemolitionClipPlayed = true;
    _demolitionClip->SetGlobalPosition(centre).Play();
    _listeningToClip = _demolitionClip->OnStop.Subscribe([this] { OnDemolitionClipStop(); });
}

// Clearing the flag lets a slab touched later start a new rumble.
void FallingBridgeObst::OnDemolitionClipStop() {
    _isDemolitionClipPlayed = false;
    _demolitionClip = nullptr;
    _listeningToClip.End();
}

FallingBridgePartObst::FallingBridgePartObst(Body& body, Collider* collider, SpriteRenderer& picture, float shakeTime,
                                             Effects effects)
    : _rb(body), _collider(collider), _sr(picture), _shakeTime(shakeTime), _effects(std::move(effects)) {}

// A slab built without a collider is judged by its picture alone.
bool FallingBridgePartObst::IsIntact() const {
    return _sr->IsEnabled() && (!_collider || _collider->IsEnabled());
}

// Stores the pose to which each reset returns, so it must run before the slab has moved.
void FallingBridgePartObst::OnCreate() {
    _cachedPos = Vec2(Owner().Position());
    _cachedRot = Owner().Rotation();
    _rb->SetType(BodyType::Dynamic);
}

void FallingBridgePartObst::OnContactBegin(const Contact& contact) {
    const Object& other = contact.other.Owner();
    if (LayerHelper::IsRoverAndHero(other)) {
        // The flag stays set until the reset, so repeated contacts with the rover start one shake
        // and one fall.
        if (std::exchange(_isStarted, true)) return;
        _shake = ShakeRock(Owner(), _shakeTime);
        StartRoutine(EnableFalling());
        if (_parentBridge) _parentBridge->PlayDemolitionSound();
    } else if (LayerHelper::IsTerrain(other)) {
        PlayRockSound(AudioClipsEnum::RockFall, contact.point);
        CrackStone(contact.point);
    }
}

Routine FallingBridgePartObst::EnableFalling() {
    // The wait is as long as the shake, so the slab drops just as the shaking ends.
    co_await Seconds(_shakeTime);
    _isFalling = true;
    // Dust and stones belong to the resting slab and stop here, while the falling effect runs on
    // until the burst stops it.
    if (_effects.dust) _effects.dust->Stop();
    if (_effects.stones) _effects.stones->Stop();
    // Until now the body was static and gravity could not move it.
    _rb->SetType(BodyType::Dynamic);
    PlayRockSound(AudioClipsEnum::RockWhoosh, Vec2(Owner().Position()));
}

void FallingBridgePartObst::CrackStone(Vec2 point) {
    BurstStone(*_rb, _collider.Get(), *_sr, point, _effects.dustExplosion.Get(), _effects.stoneExplosion.Get(),
               _effects.falling.Get());
}

void FallingBridgePartObst::SetDefaultState() {
    _isStarted = false;
    _isFalling = false;
    // A shake still running would carry the slab off its place again.
    _shake.Kill();
    // The body is made static first, so that it does not fall again while it is put back.
    _rb->SetType(BodyType::Static);
    _sr->SetEnabled(true);
    if (_collider) _collider->SetEnabled(true);
    Owner().SetPosition(Vec3(_cachedPos, 0));
    Owner().SetRotation(_cachedRot);
    // No speed from the last fall may carry over into the next one.
    _rb->SetVelocity({0, 0});
    _rb->SetAngularVelocity(0);
    for (const auto& system : {_effects.dust, _effects.stones, _effects.falling}) {
        if (system) system->Play();
    }
    // This also stops an EnableFalling that is still waiting, which would otherwise drop the slab
    // after its reset.
    FallingBaseObst::SetDefaultState();
}

}  // namespace Quarn::GameObstacles
