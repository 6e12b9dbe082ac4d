#pragma once

#include <memory>
#include <vector>

#include "engine/physics/contact.h"
#include "engine/tween/tween.h"
#include "world/obstacles/falling_base_obst.h"

namespace Engine {
class Body;
class Collider;
class ParticleSystem;
class SpriteRenderer;
}  // namespace Engine

namespace Quarn::Audio {
class MBAudioClip;
}

namespace Quarn::GameObstacles {

class FallingBridgePartObst;

/// A row of stone slabs that give way under the rover, with one rumble for the whole bridge however many fall.
class FallingBridgeObst : public BaseObst {
public:
    /// Resets every slab.
    void SetDefaultState() override;

    /// The average world position of the slabs.
    Engine::Vec2 PartsCenter() const;
    /// Starts the rumble unless it is already sounding.
    void PlayDemolitionSound();
    void OnDemolitionClipStop();
    bool IsDemolitionClipPlayed() const { return _isDemolitionClipPlayed; }
    const std::vector<Engine::Ref<FallingBridgePartObst>>& Parts() const { return _partsList; }

private:
    void OnCreate() override;

    std::vector<Engine::Ref<FallingBridgePartObst>> _partsList;
    bool _isDemolitionClipPlayed = false;
    std::shared_ptr<Audio::MBAudioClip> _demolitionClip;
    Engine::Transient<Engine::Subscription> _listeningToClip;
};

/// One slab of a falling bridge: touched by the rover it shakes, then drops, and bursts on the ground below.
class FallingBridgePartObst : public FallingBaseObst, public Engine::ContactListener {
public:
    struct Effects {
        /// Run while the slab is intact.
        Engine::Ref<Engine::ParticleSystem> dust;
        Engine::Ref<Engine::ParticleSystem> stones;
        Engine::Ref<Engine::ParticleSystem> falling;
        /// The burst.
        Engine::Ref<Engine::ParticleSystem> dustExplosion;
        Engine::Ref<Engine::ParticleSystem> stoneExplosion;
    };

    /// The body and the collider are on the slab's own object; the collider may be absent.
    FallingBridgePartObst(Engine::Body& body, Engine::Collider* collider, Engine::SpriteRenderer& picture,
                          float shakeTime, Effects effects);

    /// Puts the slab back in place, whole and still.
    void SetDefaultState() override;
    void SetParentBridge(FallingBridgeObst& bridge) { _parentBridge = bridge; }
    void CrackStone(Engine::Vec2 point);

    bool IsStarted() const { return _isStarted; }
    bool IsFalling() const { return _isFalling; }
    /// Whole: seen and solid.
    bool IsIntact() const;

private:
    void OnCreate() override;
    void OnContactBegin(const Engine::Contact& contact) override;
    Engine::Routine EnableFalling();

    Engine::Vec2 _cachedPos{0};
    Engine::Quat _cachedRot{1, 0, 0, 0};
    Engine::Ref<Engine::Body> _rb;
    Engine::Ref<Engine::Collider> _collider;
    Engine::Ref<Engine::SpriteRenderer> _sr;
    float _shakeTime = 0;
    Effects _effects;
    Engine::Ref<FallingBridgeObst> _parentBridge;
    bool _isStarted = false;
    bool _isFalling = false;
    Engine::Tween _shake;
};

}  // namespace Quarn::GameObstacles
