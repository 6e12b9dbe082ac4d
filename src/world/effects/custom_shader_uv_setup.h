#pragma once

#include "engine/scene/component.h"

namespace Engine {
class SpriteRenderer;
}

/// Hands a sprite's place on its atlas page to the renderer's own shader as "_SpriteUV", so that the shader can tell
/// where on the picture a pixel lies.
class CustomShaderUVSetup : public Engine::Component {
public:
    explicit CustomShaderUVSetup(Engine::SpriteRenderer& sprite) : _sr(sprite) {}

private:
    void OnStart() override;

    Engine::Ref<Engine::SpriteRenderer> _sr;
};
