#pragma once

#include <limits>
#include <vector>

#include "rover/parts/boost_sound.h"
#include "rover/parts/part_behaviour.h"

namespace Engine {
class Joint;
class Light;
class ParticleSystem;
}  // namespace Engine

namespace Quarn::Physics {

class HingeJointMuscle;

/// A boost engine in the shape of a broom: while the driver holds the boost it pushes its part forward, throws flame
/// and stars out of its bristles, lights up, and pays for it. The broom hangs on a hinge over its stand, held at its
/// angle by a muscle; once the part is lost the broom lets go and falls away.
///
/// Its nodes: "broom", a body of its own that it hinges onto the part at the broom's origin, with the flame "flame"
/// and "nozzle", where the particles and the light are.
class RoverPartTurboBroomSpecialPhysics : public RoverPartBaseSpecialPhysics {
public:
    static constexpr float MIN_FORCE_SPEED = 2;
    static constexpr int FIRE_PARTICLE_EMIT = 1;

    explicit RoverPartTurboBroomSpecialPhysics(const PartTemplate& part);

    void SetupProperties() override;

    /// The catalogue's power over the engine constant.
    float Power() const { return _power; }
    void SetPower(float power) { _power = power; }
    /// Energy a second at full boost.
    float Consumption() const { return _consumption; }
    void SetConsumption(float consumption) { _consumption = consumption; }
    bool IsBroken() const { return _isBroken; }
    /// Flame, stars and light are on.
    bool IsActive() const { return _isActive; }
    bool IsLit() const;
    const HingeJointMuscle& Muscle() const { return *_broomMuscle; }

    /// The factor of the thrust law.
    float _broomForce = 300;

private:
    void OnCreate() override;
    void OnFixedUpdate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void Accelerate(float boost);
    void DisableBroom();
    void SetLit(bool lit);

    Engine::Ref<Engine::ParticleSystem> _boostParticles;
    Engine::Ref<Engine::ParticleSystem> _starsParticles;
    Engine::Ref<Engine::Light> _boostLight;
    Engine::Ref<Engine::Object> _flame;
    Engine::Ref<Engine::Body> _rb;
    std::vector<Engine::Ref<Engine::Joint>> _broomJoints;
    Engine::Ref<HingeJointMuscle> _broomMuscle;
    bool _isBroken = false;
    bool _isActive = false;
    float _power = std::numeric_limits<float>::quiet_NaN();
    float _consumption = std::numeric_limits<float>::quiet_NaN();
    BoostSound _boostSound;
};

}  // namespace Quarn::Physics
