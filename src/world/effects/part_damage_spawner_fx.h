#pragma once

#include <vector>

#include "engine/base/math.h"
#include "world/effects/base_part_fx.h"

namespace Quarn {
class DamageText;
}

namespace Quarn::FX {

/// Shows the damage that the part on its object takes as flying numbers. Small hits in quick succession make one.
class AbstractPartDamageSpawnerFX : public BasePartFX {
public:
    Engine::Ref<const DamageText> Prototype;

protected:
    /// Which way a new number is pushed.
    virtual Engine::Vec2 NumbersDirection() const = 0;
    void OnCreate() override;

private:
    void OnDestroy() override;

    void Accumulate(int damage);
    Engine::Routine Combine();
    void Publish();

    std::vector<Engine::Ref<Engine::Object>> _spawnedTexts;
    int _damageAccomulator = 0;
    Engine::RoutineHandle _coCombine;
};

/// Its numbers fly away from what the part hit last.
class DefaultPartDamageSpawnerFX : public AbstractPartDamageSpawnerFX {
private:
    Engine::Vec2 NumbersDirection() const override { return _lastCollisionNormal; }
    void OnCreate() override;

    Engine::Vec2 _lastCollisionNormal{0};
};

/// Its numbers fly along the part's own up direction.
class WheelPartDamageSpawnerFX : public AbstractPartDamageSpawnerFX {
private:
    Engine::Vec2 NumbersDirection() const override;
};

}  // namespace Quarn::FX
