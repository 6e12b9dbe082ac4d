#pragma once

#include "rover/wheels/wheel_part.h"

namespace Engine {
class LineRenderer;
}

namespace Quarn::Physics {

/// A caterpillar track: a main roller that the motor drives as a wheel's tyre, further rollers that take a share of the
/// torque and are made to turn with it, and a drawn band that runs round them. The rollers carry the rover; the band is
/// only drawn. Each roller rides its own spring, which the template sets once.
///
/// Settings beside a wheel's: "wheels" names the rollers, the main one first; "band" has "line", the node of the drawn
/// band, "scroll", its texture's tiles for each degree that the main roller turns, and "anchors", the objects that it
/// runs through, in order. An anchor that names a roller to "follow" carries its children round that roller as points
/// of the band; one that names an "aim" and a "hit" lays the hit on the ground below, at most "reach" away. With
/// "syncRollers" false the rollers turn each at their own speed.
class RoverPartTrackWheelSpecialPhysics : public RoverPartWheelSpecialPhysics {
public:
    /// One roller: its wheel, the hinge it turns on and the suspension it rides, with what it did in the last step.
    struct RollerComponent {
        Physics::Wheel Roller;
        Physics::Hub Hub;
        Physics::Spring Spring;
        /// Rounded, as the wheel component gives them.
        float RadianAngularVelocity = 0;
        /// Its RPM.
        float RealAngularVelocity = 0;
        float CenterVelocity = 0;

        void Refresh();
    };

    explicit RoverPartTrackWheelSpecialPhysics(const PartTemplate& part);

    void DisablePartPhysicsUntilInput() override;
    void EnablePartPhysicsOnInput() override;
    Wheel& MainWheel() override { return _mainRollerComponent.Roller; }
    Wheel& MainRoller() { return _mainRollerComponent.Roller; }
    /// The rollers besides the main one.
    const WheelComponents& AdditionalWheel() const override { return _otherRollerWheels; }
    const RollerComponent& MainRollerComponent() const { return _mainRollerComponent; }
    const std::vector<RollerComponent>& OtherRollerComponents() const { return _otherRollerComponents; }

    /// Gives the band one point for each that its anchors offer now, and lays it through them.
    void UpdateTrack();
    /// Where the band's texture has run to, in tiles.
    float BandOffset() const;

    // Of the last step, for inspection.
    float H_Force = 0;
    /// In RPM.
    float WeakestVelocity = 0;
    /// In degrees a second, positive when the main roller rolls the rover forward.
    float MainRollerVelocity = 0;

protected:
    void OnCreate() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void OnFixedUpdate() override;
    void AccelerateWheels(float hForce, float newTargetRPM) override;
    /// Its springs keep what the template gave them.
    void SpringUpdate() override {}

private:
    RollerComponent MakeRoller(const PartTemplate& part, RoverPartWheelComponentPhysics& wheel);
    void AddAnchor(const PartTemplate& part, const Engine::JsonReader& anchor);
    /// The slowest spin of the other rollers that touch the ground, within the main roller's limits; 0 when none does.
    float WeakestRollerVelocity();
    /// Moves the band's points onto its track points, keeping their number.
    void PlaceBand();

    RollerComponent _mainRollerComponent;
    std::vector<RollerComponent> _otherRollerComponents;
    WheelComponents _otherRollerWheels;
    std::vector<Engine::Ref<Engine::Object>> _visualPoints;
    Engine::Ref<Engine::LineRenderer> _trackLineRenderer;
    float _trackMaterialSpeedMultiply = 0.025f;
    bool _syncWheelsRotationSpeed = true;
    Engine::Transient<std::vector<Engine::Ref<Engine::Object>>> _trackPoints;
};

}  // namespace Quarn::Physics
