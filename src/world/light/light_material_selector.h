#pragma once

#include "engine/draw/material.h"
#include "engine/scene/object.h"

namespace Engine {
class Renderer;
}

/// Gives one renderer the material of the track's light whenever it is switched on: unlit by day, so that it shows its
/// own colours, and lit by night, so that it lies in the dark but where a lamp shines on it.
class LightMaterialSelector : public Engine::Component {
public:
    explicit LightMaterialSelector(Engine::Renderer* targetRender) : targetRender(targetRender) {}

    Engine::Material spriteLitMaterial{Engine::Lighting::Full};
    Engine::Material spriteUnlitMaterial{Engine::Lighting::Unlit};
    Engine::Ref<Engine::Renderer> targetRender;

private:
    void OnEnable() override;
};
