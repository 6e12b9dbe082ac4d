#pragma once

#include "engine/physics/contact.h"
#include "engine/tween/tween.h"
#include "world/platforms/base_platform_obstacle.h"

namespace Quarn::GameObstacles {

/// The gate at the end of the track. The race is won when the rover's body passes its object's x.
class FinishObst : public BasePlatformObstacle, public Engine::TriggerListener {
public:
    /// From the first pole, which stands on the object, to the second.
    static constexpr float kGateWidth = 5.8f;

    void FinishAnimation();
    void SetDefaultState() override;

private:
    std::vector<SchemeItem> ColorScheme() const override;
    std::vector<DecalItem> Decals() const override { return {}; }
    void OnAttach() override;
    void OnTriggerEnter(Engine::Collider& other) override;

    Renderers _platformItems;
    Renderers _otherItems;
    Engine::Ref<Engine::SpriteRenderer> _linesSR;
    Engine::Ref<Engine::SpriteRenderer> _checkerSR;
    /// One on each pole.
    Renderers _poleLines;
    Engine::Tween _finishSequence;
};

}  // namespace Quarn::GameObstacles
