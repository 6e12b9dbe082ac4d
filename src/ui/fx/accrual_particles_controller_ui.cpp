/*
 * Emits a burst of particles in two systems, then steers them to a target. `CustomEmit` resets
 * everything, fixes the target point and starts a routine that emits in batches; after a delay the
 * routine sets `_isMoveOverride`, and from then on each late update pulls the particles in.
 * `StopAnimation` clears the flag and stops the routine, so an older burst does not run on into a
 * new one.
 */
#include "ui/fx/accrual_particles_controller_ui.h"

#include <algorithm>
#include <limits>

#include "engine/base/random.h"
#include "engine/scene/time.h"

namespace Quarn::UI {

using namespace Engine;

void AccrualParticlesControllerUI::CustomEmit(int count, bool oneToOne) {
    // Returns before the reset, so a count below 1 leaves a running burst alone.
    if (count < 1) return;
    StopAnimation();
    // Taken once per burst, in the system's local space; a target that moves later is not
    // followed.
    _localTargetPosition = Vec2(ParticleSystemTarget->Owner().InverseTransformPoint(TargetTransform->Position()));
    if (RandomSeed) {
        const auto seed = static_cast<std::uint64_t>(CosmeticRandom().Range(0, std::numeric_limits<int>::max()));
        ParticleSystemTarget->SetSeed(seed);
        ParticleSystemUnderlay->SetSeed(seed);
    }
    if (!oneToOne) count = RoundToInt(EmitCountConverterCurve.Evaluate(static_cast<float>(count)));
    _emission = StartRoutine(EmitOverTime(count));
}

void AccrualParticlesControllerUI::StopAnimation() {
    _isMoveOverride = false;
    for (const Ref<ParticleSystem>& system : {ParticleSystemTarget, ParticleSystemUnderlay}) {
        system->Clear();
        system->Stop();
    }
    _emission.Stop();
}

Routine AccrualParticlesControllerUI::EmitOverTime(int count) {
    const float step = ParticlesEmitDuration / static_cast<float>(std::max(count, 1));
    for (int remaining = count; remaining > 0;) {
        // A short step calls for several particles a frame: 100 in 0.5 seconds give a step of
        // 0.005, and a frame of 0.0167 seconds then emits 3. A duration of zero emits all at once.
        const int batch = step > 0 ? std::max(1, FloorToInt(Time::Delta() / step)) : remaining;
        Emit(1 - static_cast<float>(remaining) / static_cast<float>(count), batch);
        remaining -= batch;
        if (remaining > 0) co_await Seconds(step);
    }
    co_await Seconds(ParticlesMoveOverrideDelay);
    _isMoveOverride = true;
}

void AccrualParticlesControllerUI::Emit(float /*playbackTime*/, int count) {
    ParticleSystemTarget->Emit(count);
    ParticleSystemUnderlay->Emit(count);
}

void AccrualParticlesControllerUI::OnLateUpdate() {
    if (_isMoveOverride) ParticlesMoveOverride();
}

void AccrualParticlesControllerUI::ParticlesMoveOverride() {
    for (Particle& particle : ParticleSystemTarget->EditParticles()) {
        const float left = particle.RemainingLifetime();
        // The share grows as the lifetime shrinks, so a particle arrives as its life ends: 100
        // away with 1 second left, frames of 0.1 move it 10, then 90 / 9 = 10 again. With no
        // lifetime left it lands at once.
        particle.position = Lerp(particle.position, _localTargetPosition, left > 0 ? Time::Delta() / left : 1);
    }
    if (MoveUnderlayParticles) ParticleSystemUnderlay->EditParticles() = ParticleSystemTarget->Particles();
}

}  // namespace Quarn::UI
