#pragma once

#include "engine/scene/object.h"

namespace Engine {
class Body;
}

/// One branch of a bush that the rover pushes aside. It sits on a light handle body at the branch's tip: the branch's
/// bone points at the handle, which creeps back to its place, and snaps back when pushed too far.
class BushesBoneController : public Engine::Component {
public:
    BushesBoneController(Engine::Object& bone, Engine::Body& handle) : _bone(bone), _rb(handle) {}

    /// Pushed this far or farther, the handle is put straight back.
    static constexpr float kSnapDistance = 2;

private:
    void OnStart() override;
    void OnFixedUpdate() override;

    Engine::Ref<Engine::Object> _bone;
    Engine::Ref<Engine::Body> _rb;
    Engine::Vec3 _startPosition{0};
    float _sqrDistance = 0;
    Engine::Vec3 _targetPosition{0};
};
