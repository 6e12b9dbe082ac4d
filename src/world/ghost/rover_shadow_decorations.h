#pragma once

#include <vector>

#include "engine/draw/line_renderer.h"

/// What moves on a ghost without being recorded.
namespace Quarn::ReplaySystem {

/// Keeps a saw's chain running.
class RoverShadowChainItem : public Engine::Component {
public:
    static constexpr int kDefaultSpeed = -8;

    explicit RoverShadowChainItem(Engine::LineRenderer& lineRenderer, int speed = kDefaultSpeed)
        : _lineRenderer(lineRenderer), _speed(speed) {}

private:
    void OnStart() override { _lineRenderer->EditMaterial().Set("_Speed", static_cast<float>(_speed)); }

    Engine::Ref<Engine::LineRenderer> _lineRenderer;
    int _speed;
};

}  // namespace Quarn::ReplaySystem

/// Lays a belt through some points, and runs it as a wheel turns.
class RoverShadowTrackItem : public Engine::Component {
public:
    using Points = std::vector<Engine::Ref<Engine::Object>>;
    static constexpr float kDefaultRotationMultiplier = 0.25f;

    RoverShadowTrackItem(Engine::LineRenderer* belt, Engine::Object* wheel, Points trackPoints,
                         float rotationMultiplier = kDefaultRotationMultiplier);

private:
    void OnLateUpdate() override;

    Engine::Ref<Engine::LineRenderer> _trackLineRenderer;
    Engine::Ref<Engine::Object> _wheel;
    Points _trackPoints;
    float _rotationMultiplier;
    float _oldRotationZ = 0;
};
