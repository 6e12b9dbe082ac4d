#pragma once

#include "engine/base/curve.h"
#include "engine/scene/component.h"

namespace Engine {
class SpriteRenderer;
}

namespace Quarn::FX {

/// In each frame, lays its object's up axis from one point to another and stretches a sprite to span them: a spring, a
/// strut or a rope.
class SpriteRotatorBy2Points : public Engine::Component {
public:
    Engine::Ref<Engine::Object> targetObject1;
    Engine::Ref<Engine::Object> targetObject2;
    /// May be absent.
    Engine::Ref<Engine::SpriteRenderer> spriteForScale;
    /// Stretches the width instead of the height.
    bool xSize = false;
    /// Stretches the height, and shapes the width by `spriteSizeXDeformationCurve`.
    bool xySize = false;
    /// The sprite's length for each unit of distance.
    float scaleMultiplier = 1;
    /// Midway between the points, instead of at the first.
    bool translateObject = true;
    Engine::Vec3 positionOffset;
    /// In Euler degrees.
    Engine::Vec3 rotationOffset;
    /// The factor on the width, by distance.
    Engine::Curve spriteSizeXDeformationCurve = Engine::Curve::Constant(1);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    float _startSizeX = 0;
};

}  // namespace Quarn::FX
