#pragma once

#include "rover/parts/part_behaviour.h"

// Small components that a part's document can put on any of its nodes.
namespace Quarn::Physics {

/// Shows its object only with the part's extra upgrade, or only without it.
class RoverPartExtraSpecialPhysics : public RoverPartBaseSpecialPhysics {
public:
    RoverPartExtraSpecialPhysics(const PartTemplate& part, bool enabledOnExtra)
        : RoverPartBaseSpecialPhysics(part), _enabledOnExtra(enabledOnExtra) {}

    bool EnabledOnExtra() const { return _enabledOnExtra; }
    void SetupProperties() override;

private:
    bool _enabledOnExtra;
};

/// Lets some colliders of a part pass through each other.
class PhysicsSelfIgnorableColliders : public RoverPartBaseSpecialPhysics {
public:
    explicit PhysicsSelfIgnorableColliders(const PartTemplate& part) : RoverPartBaseSpecialPhysics(part) {}

    /// Fills the list with the colliders on its object and on the active ones below.
    void InitChildrenColliders();

    std::vector<Engine::Ref<Engine::Collider>> selfIgnorableColliders;

private:
    void OnCreate() override;
};

/// Makes each collider of the list ignore each other one. Absent ones are passed over.
void IgnoreEachOther(const std::vector<Engine::Ref<Engine::Collider>>& colliders);

}  // namespace Quarn::Physics

/// Puts the centre of mass of the body on its object at a point in that body's frame.
class CenterOfMassChanger : public Engine::Component {
public:
    void UpdateCOM() { UpdateCenterOfMass({CenterOfMassPosition, 0}); }
    void UpdateCenterOfMass(Engine::Vec3 newCenterOfMass);

    Engine::Vec2 CenterOfMassPosition;
    bool setOnStart = false;

private:
    void OnStart() override;
};
