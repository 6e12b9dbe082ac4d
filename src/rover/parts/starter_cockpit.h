#pragma once

#include <array>

#include "engine/tween/tween.h"
#include "rover/parts/part_behaviour.h"

namespace Engine {
class Light;
}

namespace Quarn::Physics {

/// A cockpit with a beacon at its node "lamp", which blinks and turns at night.
class RoverPartStarterCockpitSpecialPhysics : public RoverPartBaseSpecialPhysics {
public:
    explicit RoverPartStarterCockpitSpecialPhysics(const PartTemplate& part);

private:
    void OnCreate() override;

    void StartLamp();
    void SwitchLampOff();
    void SetBrightness(float brightness);

    Engine::Ref<Engine::SpriteRenderer> _lampSprite;
    /// The glow at the centre, and two cones back to back.
    std::array<Engine::Ref<Engine::Light>, 3> _lights;
    float _lampAnimationTime;
    Engine::Tween _lampLightSequence;
};

}  // namespace Quarn::Physics
