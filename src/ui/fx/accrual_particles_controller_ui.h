#pragma once

#include "engine/draw/particle_system.h"
#include "engine/scene/object.h"

namespace Quarn::UI {

/// Bursts particles out of two systems, and after a moment draws them into a target, each just as its life ends.
/// The systems work in local space.
class AccrualParticlesControllerUI : public Engine::Component {
public:
    AccrualParticlesControllerUI(Engine::ParticleSystem& steered, Engine::ParticleSystem& underlay,
                                 Engine::Object& target)
        : ParticleSystemTarget(steered), ParticleSystemUnderlay(underlay), TargetTransform(target) {}

    /// Replaces the burst under way, unless `count` is below 1. With `oneToOne` the count skips the curve.
    virtual void CustomEmit(int count, bool oneToOne);
    virtual void StopAnimation();
    bool IsMoveOverride() const { return _isMoveOverride; }

    Engine::Ref<Engine::ParticleSystem> ParticleSystemTarget;
    Engine::Ref<Engine::ParticleSystem> ParticleSystemUnderlay;
    Engine::Ref<Engine::Object> TargetTransform;
    /// Both systems get one new seed for each burst, so that their particles lie on each other.
    bool RandomSeed = true;
    /// From the amount gained to the number of particles.
    Engine::Curve EmitCountConverterCurve = Engine::Curve::Linear({{1, 1}, {10, 10}, {200, 40}});
    float ParticlesEmitDuration = 0.225f;
    bool MoveUnderlayParticles = true;
    /// From the last emission to the start of the steering.
    float ParticlesMoveOverrideDelay = 0.85f;

protected:
    /// `playbackTime` is the part of the burst that is already out.
    virtual void Emit(float playbackTime, int count);
    virtual void ParticlesMoveOverride();

private:
    void OnLateUpdate() override;
    Engine::Routine EmitOverTime(int count);

    Engine::Vec2 _localTargetPosition;
    bool _isMoveOverride = false;
    Engine::RoutineHandle _emission;
};

}  // namespace Quarn::UI
