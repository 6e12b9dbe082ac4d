#pragma once

#include "world/obstacles/base_obst.h"

namespace Engine {
class Camera;
}

namespace Quarn::GameObstacles {

/// A block of ice through which the scene behind shows, bent. A camera of its own looks at what the block covers.
class IceBlockObstacle : public BaseObst {
public:
    /// The picture is on a child, which is given the ice's material and a layer that the block's camera does not see.
    explicit IceBlockObstacle(Engine::SpriteRenderer& picture);

private:
    void OnAttach() override;
    void OnStart() override;
    void OnLateUpdate() override;

    Engine::Ref<Engine::Camera> _camera;
    Engine::Ref<Engine::SpriteRenderer> _sr;
};

}  // namespace Quarn::GameObstacles
