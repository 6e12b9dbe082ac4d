/*
 * Describes a pickup whose collection runs in two stages, 0.4 seconds of flight and then 0.15 of
 * shrinking, with the state that lasts from one stage to the next. The path, the arrival and the
 * end are separate virtual methods, so a derived class can change one and keep the others.
 */
#pragma once

#include "world/loot/loot_obst.h"

namespace Quarn::GameObstacles {

/// A pickup whose model flies into the rover's cockpit and shrinks away there.
class BoundToRoverLootObst : public LootObst {
public:
    static constexpr float MoveToTargetTime = 0.4f;
    static constexpr float SizeBlimpTime = 0.15f;
    static constexpr float OnCollectSize = 1.1f;
    static constexpr float OnDisableSize = 0.3f;

    void SetDefaultState() override;

protected:
    using LootObst::LootObst;

    void OnCreate() override;
    void StartCollectAnimation() override;
    virtual Engine::Vec2 LerpPosition() const;
    virtual void MoveToTargetFinish();
    virtual void OnCollectFinish();

private:
    void OnUpdate() override;

    // The rover during the flight and the last shrink, otherwise null; OnUpdate takes it as the
    // sign that there is something to move.
    Engine::Ref<Engine::Object> TargetTransform;
    Engine::Quat DefaultModelRotation{1, 0, 0, 0};
    Engine::Vec2 DefaultModelScale{1};
    // Set on arrival and cleared at the next touch.
    bool _isAttachToTarget = false;
    Engine::Tween _scaleAnimation;
    float CurrentAnimationTime = 0;
    // From the rover to the model, in world units, as measured at the touch.
    Engine::Vec2 OffsetFromRover{0};
};

/// Fills the rover's batteries.
class EnergyLootObst : public BoundToRoverLootObst {
public:
    explicit EnergyLootObst(const Parts& parts)
        : BoundToRoverLootObst(parts, typeid(EnergyLootObst), "EnergyLootObst") {}

    void SetDefaultState() override;

private:
    Audio::AudioClipsEnum CollectAudioEffect() const override { return Audio::AudioClipsEnum::EnergyCollect; }
};

}  // namespace Quarn::GameObstacles
