#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Engine {
class ParticleSystem;
}

namespace Quarn {

/// The garage's dust and welding sparks. Places are in the world.
class ConstructorEffects : public Engine::Component {
public:
    static constexpr int WELDING_EMMIT_COUNT = 19;
    static constexpr int DUST_EMMIT_COUNT = 10;
    /// The depth of the sparks; the dust lies as far behind.
    static constexpr float CONSTRUCTOR_FX_OFFSET = -0.3f;

    void DustUnderParts(Engine::Vec2 position);
    void QueueWelding(Engine::Vec2 point) { _weldingFXPositionsQueue.push_back(point); }
    /// Welds the queued points, one a frame, with dust under the part. Without any it does nothing.
    void StartWelding(Engine::Vec2 partPosition);
    /// Also empties the queue.
    void StopWelding();

private:
    void OnAttach() override;
    Engine::Routine Weld();

    Engine::Ref<Engine::ParticleSystem> _weldingFX;
    Engine::Ref<Engine::ParticleSystem> _dustFX;
    std::vector<Engine::Vec2> _weldingFXPositionsQueue;
    Engine::RoutineHandle _welding;
};

}  // namespace Quarn
