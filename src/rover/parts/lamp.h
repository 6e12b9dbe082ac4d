#pragma once

#include <deque>

#include "rover/parts/part_behaviour.h"

namespace Engine {
class Light;
}

namespace Quarn::Physics {

/// A headlight at the node "lamp". It flickers after a hit, and goes out when its part is lost.
class RoverPartLampSpecialPhysics : public RoverPartBaseSpecialPhysics {
public:
    explicit RoverPartLampSpecialPhysics(const PartTemplate& part);

    /// A glow on the rover, and the cone ahead of it.
    Engine::Ref<Engine::Light> roverLight;
    Engine::Ref<Engine::Light> bgLight;
    float minIntensity = 0;
    float maxIntensity = 1;
    /// How many frames the flicker is averaged over: few give sparks, many a lantern.
    int smoothing = 25;
    int hitSmoothing = 5;
    /// How many seconds a hit makes it flicker.
    float hitDelay = 1;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { _whileEnabled.Clear(); }
    void OnUpdate() override;

    void Flicker();
    void DisableLamp();
    void ResetFlickering();

    Engine::Ref<Engine::SpriteRenderer> _beam;
    Engine::Ref<Engine::SpriteRenderer> _lens;
    std::deque<float> _smoothQueue;
    float _lastSum = 0;
    int _startSmoothing = 1;
    bool _enableBlinking = false;
    Engine::Subscriptions _whileEnabled;
};

}  // namespace Quarn::Physics
