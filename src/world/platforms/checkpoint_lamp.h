#pragma once

#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace Engine {
class Light;
class SpriteRenderer;
}  // namespace Engine

namespace Quarn::GameObstacles {

/// One lamp of a checkpoint, which fades on and off. It starts dark.
class CheckpointLamp : public Engine::Component {
public:
    void Enable();
    void Disable();

private:
    void OnAttach() override;

    /// Replaces the running fades.
    void FadeTo(float alpha, float intensity);

    Engine::Ref<Engine::SpriteRenderer> _disableLampRenderer;
    Engine::Ref<Engine::SpriteRenderer> _enableLampRenderer;
    Engine::Ref<Engine::Light> _pointLight;
    Engine::Tween _fadeTween;
    Engine::Tween _lightTween;
};

}  // namespace Quarn::GameObstacles
