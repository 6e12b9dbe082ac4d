#pragma once

#include "engine/physics/contact.h"
#include "engine/tween/tween.h"
#include "world/platforms/base_platform_obstacle.h"

namespace Engine {
class BoxCollider;
}

namespace Quarn::GameObstacles {

class CheckpointLamp;

/// Has the race saved when the rover's body drives in, and from then on runs its lamps.
class CheckpointObst : public BasePlatformObstacle, public Engine::TriggerListener {
public:
    static constexpr float AllLampDisableTime = 0.75f;
    static constexpr float AllLampEnableTime = 0.75f;
    static constexpr float LampEnableCycleTime = 1.5f;

    /// From where a checkpoint is reached to its middle. Zero until the first one is created.
    static Engine::Vec2 TriggerOffset();
    /// Not after a fail, and not with an empty battery.
    static bool IsSaveAllowed();

    void PlayActivateAnimation();
    /// Does nothing while the race has a checkpoint to continue from.
    void SetDefaultState() override;

private:
    std::vector<SchemeItem> ColorScheme() const override;
    std::vector<DecalItem> Decals() const override { return _biomeDecals; }
    void OnAttach() override;
    void OnCreate() override;
    void OnDisable() override { _activeAnimSequence.Kill(); }
    void OnTriggerEnter(Engine::Collider& other) override;

    void LightNextLamp();
    void SwitchLampsOff();

    Engine::Ref<Engine::BoxCollider> _checkpointTrigger;
    std::vector<Engine::Ref<CheckpointLamp>> _lamps;
    Renderers _fence;
    Renderers _plaform;
    Renderers _platformEdges;
    std::vector<DecalItem> _biomeDecals;
    /// The last one lit, or -1.
    int _currentLamp = -1;
    Engine::Tween _activeAnimSequence;
};

}  // namespace Quarn::GameObstacles
