#pragma once

#include "rover/parts/frame.h"

namespace Quarn::Physics {

/// A store of health for other parts. The black box decides which kit pays what.
class RoverPartRepairKitSpecialPhysics : public RoverPartFrameSpecialPhysics {
public:
    using RoverPartFrameSpecialPhysics::RoverPartFrameSpecialPhysics;

    void Initialize() override;
    void SetupProperties() override;

    const Engine::Observable<int>& RemainderHP() const { return _repairHp; }
    int MaxHP() const { return _maxHP; }
    /// Pays only what the part takes.
    void Repair(RoverPhysicsElement& rpe, int value) { _repairHp.Set(_repairHp.Value() - rpe.Heal(value)); }

private:
    Engine::Observable<int> _repairHp;
    int _maxHP = 0;
};

}  // namespace Quarn::Physics
