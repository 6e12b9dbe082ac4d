#pragma once

#include "engine/tween/tween.h"
#include "rover/wheels/wheel_part.h"

namespace Quarn::Physics {

class ChainRenderer;

/// A driven saw blade. It rolls, pays and brakes as a wheel does, and wears down the obstacles that it grinds against.
/// One catalogue power gives both: as a wheel it drives with ten times that power, and it cuts with 15 thousandths of
/// it in every step of contact.
///
/// Its nodes: the blade, the main tyre of the setting "wheels"; "chain", a line that runs with the blade; and "body",
/// which buzzes while the saw runs. A saw that is cut off no longer runs, but still cuts what it touches.
class RoverPartChainSawSpecialPhysics : public RoverPartWheelSpecialPhysics {
public:
    explicit RoverPartChainSawSpecialPhysics(const PartTemplate& part);

    float Power() const override { return _wheelPower; }
    void SetPower(float power) override;
    /// What an obstacle is given in each step of contact.
    float DamagePower() const { return _damagePower; }
    /// Whether the chain is drawn and the body buzzes.
    bool IsRunning() const;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void Cut(const Engine::Collider& other) const;

    Engine::Ref<Engine::Object> _body;
    Engine::Tween _doTweenAnimation;
    Engine::Ref<ChainRenderer> _chainRenderer;
    float _damagePower = 0;
    float _wheelPower = 0;
};

}  // namespace Quarn::Physics
