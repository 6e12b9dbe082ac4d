#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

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
