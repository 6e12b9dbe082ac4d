/*
 * Turns hits and sawing into lost health, and lost health into cracks, sounds and finally a fade.
 * Contacts and Damage both end in Lose, which updates the crack shader and calls Destroy once
 * health reaches zero. The collider's enabled flag doubles as the record of whether the wall
 * stands. SetDefaultState undoes all of this for the next attempt.
 */
#include "world/obstacles/rover_track_obstacle.h"

#include "engine/base/random.h"
#include "engine/draw/particle_system.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "engine/tween/tweens.h"
#include "rover/race/rover_physics_element.h"
#include "world/audio/orvik_audio.h"
#include "world/decoration/snow_impact_particle_system.h"

using namespace Engine;

namespace Quarn::GameObstacles {
namespace {

constexpr char kSpriteUV[] = "_SpriteUV";
constexpr char kHitPos[] = "_HitPos";
constexpr char kBrokeFactor[] = "_BrokeFactor";
constexpr char kFill[] = "_Fill";
/// Where the picture lies in the wall's frame, for the shader to place the crack.
constexpr char kWallArea[] = "_WallArea";
/// A loss up to this is too slight to be heard.
constexpr float kAudibleLoss = 1;

void PlaySound(Audio::AudioClipsEnum clip) {
    OrvikAudio::Instance().PlayAudioEffect(Audio::AudioClipTypes::Sfx, clip);
}

}  // namespace

RoverTrackObstacle::RoverTrackObstacle(SpriteRenderer& sprite, Collider& collider, SnowImpactParticleSystem& shards,
                                       Settings settings)
    : _maxHealth(settings.maxHealth),
      _collisionMagnitudeDamageCoeff(settings.collisionMagnitudeDamageCoeff),
      _spriteRenderer(sprite),
      _collider(collider),
      _destroyParticleSystem(shards),
      _fadeDuration(settings.fadeDuration),
      _defaultSprite(sprite.GetSprite()),
      _health(settings.maxHealth) {
    // The two vectors are packed differently: the UVs as min and max per axis, the wall area as a
    // corner followed by a size.
    const Rect& uv = _defaultSprite.Uv();
    const Rect area = _defaultSprite.Bounds();
    sprite.EditMaterial()
        .Set(kSpriteUV, Vec4(uv.min.x, uv.max.x, uv.min.y, uv.max.y))
        .Set(kWallArea, Vec4(area.min, area.Size()));
}

bool RoverTrackObstacle::IsStanding() const {
    return _collider->IsEnabled();
}

void RoverTrackObstacle::OnContactBegin(const Contact& contact) {
    // Bodies without a RoverPhysicsElement above them leave no trace: neither loss, nor crack, nor
    // a stored contact.
    const auto* part = contact.other.Owner().GetInParents<Physics::RoverPhysicsElement>();
    if (!part) return;
    _lastCollisionPoint = contact.point;
    _lastCollisionVelocity = contact.relativeVelocity;
    // With the default coefficient of 10, a hit at 0.2 by a part of obstacle damage 1 costs 2 of
    // the 3 health, which puts the broke factor at about 0.67.
    const float loss = glm::length(contact.relativeVelocity) * _collisionMagnitudeDamageCoeff * part->ObstacleDamage();
    if (_isFirstHit) {
        // The crack starts where the wall was first hit, at an angle of its own.
        const Vec2 local(Owner().InverseTransformPoint(Vec3(contact.point, 0)));
        _spriteRenderer->EditMaterial().Set(kHitPos, Vec4(local, CosmeticRandom().Range(0.0f, 360.0f), 0));
        _isFirstHit = false;
    }
    _destroyParticleSystem->PlayCenterShards(contact);
    Lose(loss);
}

// Lasting contact throws shards but costs no health; that takes a new hit or a call to Damage.
void RoverTrackObstacle::OnContactStay(const Contact& contact) {
    _destroyParticleSystem->PlayCenterShards(contact);
}

// A saw's damage is scaled like a hit: 0.05 becomes a loss of 0.5 by default, which stays silent
// because it is not above kAudibleLoss.
void RoverTrackObstacle::Damage(float damage) {
    Lose(_collisionMagnitudeDamageCoeff * damage);
}

void RoverTrackObstacle::Lose(float loss) {
    _health -= loss;
    _spriteRenderer->EditMaterial().Set(kBrokeFactor, 1 - _health / _maxHealth);
    if (_health <= 0) {
        // The breaking blow plays the destroy sound alone, not the hit sound as well.
        Destroy();
    } else if (loss > kAudibleLoss) {
        PlaySound(_onHitAudioEffect);
    }
}

// Rebuilds a contact for the shards from the stored point and velocity, with the wall's own
// collider in both collider slots. After sawing, these are still the values of the last rover hit,
// or zero if there was none.
Contact RoverTrackObstacle::LastContact() const {
    return {*_collider, *_collider, _lastCollisionPoint, {0, 0}, _lastCollisionVelocity};
}

void RoverTrackObstacle::Destroy() {
    // Switched off before the fade starts, so the rover can pass while the ice is still visible.
    _collider->SetEnabled(false);
    destroySequence.Kill();
    SpriteRenderer& sprite = *_spriteRenderer;
    // The shards come first, then alpha and fill run side by side over the same duration, each
    // starting from its current value.
    destroySequence =
        Tween::Sequence(*this)
            .AppendCallback([this] { _destroyParticleSystem->Play(LastContact()); })
            .Append(Tweens::Value(*this, sprite.Tint().a, 0.0f, _fadeDuration,
                                  [this](float alpha) { _spriteRenderer->SetAlpha(alpha); }))
            .Join(Tweens::Value(*this, sprite.GetMaterial().GetFloat(kFill), 1.0f, _fadeDuration,
                                [this](float fill) { _spriteRenderer->EditMaterial().Set(kFill, fill); }));
    PlaySound(_onDestroyAudioEffect);
}

void RoverTrackObstacle::SetDefaultState() {
    _health = _maxHealth;
    _spriteRenderer->SetSprite(_defaultSprite);
    _collider->SetEnabled(true);
    _isFirstHit = true;
    // The fade has to stop before the tint and fill are restored, or its next step would overwrite
    // them.
    destroySequence.Kill();
    _destroyParticleSystem->RemoveParticles();
    _spriteRenderer->SetTint(Color::Hex(0xffffff));
    _spriteRenderer->EditMaterial().Set(kFill, 0.0f).Set(kBrokeFactor, 0.0f);
    BaseObst::SetDefaultState();
}

// Changes the collider and with it IsStanding, but neither health nor looks.
void RoverTrackObstacle::ToggleState(bool isEnable) {
    _collider->SetEnabled(isEnable);
}

}  // namespace Quarn::GameObstacles
