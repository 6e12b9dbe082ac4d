#pragma once

#include <map>
#include <memory>

#include "world/effects/base_part_fx.h"
#include "world/effects/wheel_particle_system_holder.h"

namespace Quarn::Physics {
class RoverPartWheelComponentPhysics;
}

namespace Quarn::FX {

/// Throws up the ground under a wheel part's tyre and makes it skid audibly: on each step, from where the tyre touches
/// the ground, or from its lowest point while it is in a fluid.
class BasicWheelFX : public BasePartFX {
public:
    using WheelComponent = Physics::RoverPartWheelComponentPhysics;

    /// Whether one tyre touches the ground or is in a fluid, as its collider reports.
    class BasicWheelFXStateHandler {
    public:
        explicit BasicWheelFXStateHandler(WheelComponent& wheel);

        Engine::Ref<WheelComponent> PhysicsComponent;
        bool OnGround = false;
        bool InFluid = false;

    private:
        Engine::Subscriptions _subscriptions;
    };

    /// `forward` and `back` are the front and rear tyres of a part that has several.
    BasicWheelFX(Physics::RoverPhysicsElement& element, WheelParticleSystemHolder& holder, WheelComponent& main,
                 WheelComponent* forward = nullptr, WheelComponent* back = nullptr);
    BasicWheelFX(const BasicWheelFX& other);

    /// Of the last emission.
    float SkidFactor = 0;
    const BasicWheelFXStateHandler* HandlerOf(const WheelComponent& wheel) const;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;
    void OnFixedUpdate() override;
    virtual void EmitFx(WheelComponent& wheel);

    /// The tyre that throws: the front one while the part turns backwards, the rear one while it turns forwards, if
    /// the part has them, and otherwise the main one.
    WheelComponent* EmittingWheel() const;
    /// The point and normal to throw from, if the tyre touches anything.
    std::optional<std::pair<Engine::Vec3, Engine::Vec3>> Contact(const WheelComponent& wheel) const;

    Engine::Ref<WheelParticleSystemHolder> _particleSystemHolder;
    Engine::Ref<WheelComponent> _roverPartWheelComponentPhysics;
    Engine::Ref<WheelComponent> _roverPartWheelComponentPhysicsForward;
    Engine::Ref<WheelComponent> _roverPartWheelComponentPhysicsBack;
    std::map<const WheelComponent*, std::unique_ptr<BasicWheelFXStateHandler>> wheelStateHandlers;

private:
    /// Wheel effects that have woken and not been disabled; each new one sorts its sprays over the earlier ones.
    static inline int _countWheels = 0;
    int _currentWheelIndex = 0;
};

/// The same for a chain of rollers, which runs at a speed of its own and throws while its part is intact.
class ChainFX : public BasicWheelFX {
public:
    using BasicWheelFX::BasicWheelFX;

    float _chainParticlesVelocity = -10;

protected:
    void OnCreate() override {}
    void OnDisable() override {}
    void OnFixedUpdate() override;
    void EmitFx(WheelComponent& wheel) override;
};

}  // namespace Quarn::FX
