#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/base/curve.h"
#include "engine/draw/mesh_renderer.h"
#include "engine/physics/contact.h"
#include "world/obstacles/base_obst.h"

namespace Engine {
class BoxCollider;
class BuoyancyEffector;
class Collider;
class LineRenderer;
class ParticleSystem;
}  // namespace Engine

namespace Quarn::Physics {
class RoverPhysicsElement;
}

namespace Quarn::GameObstacles {

/// A pool of swamp water, quicksand or acid. It draws its own waving surface, floats what falls in, and, as set, sinks
/// a rover that rests in it and eats the parts that it holds. Its object's origin is the pool's lower left corner.
class FluidObject : public BaseObst, public Engine::TriggerListener {
public:
    /// What a designer tunes, in metres, seconds and newtons.
    struct Settings {
        bool enableGoUnder = false;
        /// How fast the sinking flow grows, and how far.
        float goUnderSpeed = 0;
        float goUnderMax = 0;
        /// How much the rover's speed holds the sinking back.
        float goUnderVelocityAffector = 1;
        bool enableDamage = false;
        float damageValue = 1;
        float damageTimeout = 0.5f;
        bool isAcid = false;
        float width = 4;
        /// The surface lies at one and a half times this.
        float height = 2;
        /// Mesh columns a metre.
        float resolution = 2;
        float waveLength = 2;
        float waveAmplitude = 0.05f;
        float waveFilledAmplitude = 0.15f;
        float waveSpeed = 0.5f;
        float noiseStrength = 0.05f;
        float noiseFilledStrength = 0.1f;
        /// The rate at which the waves grow once something is in, and calm down once it is out, per second.
        float fillChangeTime = 0.2f;
        float splashStrength = 0.3f;
        float splashWidth = 2;
        float splashDuration = 1.5f;
        /// Falloff over the distance in splash widths, and over the splash's lifetime.
        Engine::Curve splashDecayByDistance;
        Engine::Curve splashDecayByTime;
        /// The surface picture's flow at rest: the seconds that it takes to slide across the pool. 0 keeps it still.
        float idleFluidSpeed = 0;
        /// The part speed at which a part rises fully.
        float sinkSpeed = 3;
        /// How fast a part's rise follows its speed, per second.
        float sinkDamping = 3;
    };

    /// The particle systems are optional but the splash; all must be below the pool's object.
    struct Effects {
        Engine::Ref<Engine::ParticleSystem> splash;
        Engine::Ref<Engine::ParticleSystem> bubbles;
        Engine::Ref<Engine::ParticleSystem> regularBubbles;
        Engine::Ref<Engine::ParticleSystem> acidBubbles;
        Engine::Ref<Engine::ParticleSystem> acidGlow;
        /// The ink line along the surface, in the pool's own coordinates.
        Engine::Ref<Engine::LineRenderer> surfaceLine;
        /// Draws the body of the pool once more as plain coverage, on the layer of fluid masks.
        Engine::Ref<Engine::MeshRenderer> mask;
    };

    /// The renderer, the trigger and the effector are on the pool's own object.
    FluidObject(Settings settings, Effects effects, Engine::MeshRenderer& renderer, Engine::BoxCollider& collider,
                Engine::BuoyancyEffector& buoyancy);

    void SetDefaultState() override;

    void CreateSplash(float pos, float splashDir, float splashVelocity);
    float SplashWave(float startPos, float wavePos, float time) const;
    void PlayAcidParticles();
    void StopAcidParticles();

    const Settings& Values() const { return _settings; }
    const std::shared_ptr<Engine::Mesh>& GeneratedMesh() const { return _mesh; }
    const std::vector<int>& TopVertIds() const { return _topVertIDS; }
    float CurrentAmplitude() const { return _currentAmplitude; }
    float CurrentFluidSpeed() const { return _currentFluidSpeed; }
    float FluidUVOffset() const { return _fluidUVOffset; }
    int ObjectsInsideCount() const { return _objectsInsideCount; }
    bool IsSmthInside() const { return _isSmthInside; }
    /// Seconds since the last splash began.
    float SplashProgress() const { return _splashPrgs; }
    float SplashPosition() const { return _splashPos; }
    float TimeLeftToDamage() const { return _timeLeftToDamage; }
    /// The sinking flow, in newtons.
    float FlowMagnitude() const;

private:
    static constexpr std::size_t kOverlapLimit = 60;

    void OnStart() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    void BuildMesh();
    void SizeColliders();
    void MoveSurface();
    void FlowTexture();
    void EmitWave(const Engine::Collider& collider);
    Engine::Routine TurnAndEmitSplash(float splashVelocity);
    Engine::Routine Bubbles();
    void Bubble();
    void OverlapQuery();
    std::vector<Physics::RoverPhysicsElement*> PartsInside() const;
    void Sink(float dt);
    void Damage(float dt);

    Settings _settings;
    Effects _effects;
    Engine::Ref<Engine::MeshRenderer> _mr;
    Engine::Ref<Engine::BoxCollider> _collider;
    Engine::Ref<Engine::BuoyancyEffector> _buoyancyEffector;

    std::shared_ptr<Engine::Mesh> _mesh;
    std::vector<int> _topVertIDS;
    float _splashPrgs = 0;
    float _splashPos = 0;
    float _splashDir = 1;
    int _objectsInsideCount = 0;
    float _currentAmplitude = 0;
    float _currentNoiseStrength = 0;
    bool _isSmthInside = false;
    float _currentFluidSpeed = 0;
    float _fluidUVOffset = 0;
    std::array<Engine::Collider*, kOverlapLimit> _colliders{};
    float _timeLeftToDamage = 0;
};

/// The lowest of the four corners of `collider`'s world bounds turned about their centre by its object's angle.
Engine::Vec2 LowestCorner(const Engine::Collider& collider);

}  // namespace Quarn::GameObstacles
