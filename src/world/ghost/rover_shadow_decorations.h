#pragma once

#include <vector>

#include "engine/draw/line_renderer.h"

/// What moves on a ghost without being recorded.
namespace Quarn::ReplaySystem {

/// Keeps a saw's chain running at `speed` tiles a second, as a saw's own chain runs with its blade, since the chain's
/// speed is not recorded. The speed is also handed to the line's material as "_Speed", once; the line's texture is run
/// here, because no drawing of ours moves the links by that value alone.
class RoverShadowChainItem : public Engine::Component {
public:
    /// Forward, as a blade that rolls the rover forward turns.
    static constexpr int kDefaultSpeed = -8;

    explicit RoverShadowChainItem(Engine::LineRenderer& lineRenderer, int speed = kDefaultSpeed)
        : _lineRenderer(lineRenderer), _speed(speed) {}

private:
    void OnStart() override { _lineRenderer->EditMaterial().Set("_Speed", static_cast<float>(_speed)); }
    void OnUpdate() override;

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
