#pragma once

#include "engine/scene/component.h"

namespace Engine {
class Light;
}

/// Lets a part's lamp shine only on the planets where it is always night.
class RoverLightObjectFX : public Engine::Component {
public:
    explicit RoverLightObjectFX(Engine::Light& light) : _light(light) {}

private:
    void OnEnable() override;

    Engine::Ref<Engine::Light> _light;
};
