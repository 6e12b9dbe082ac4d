#include "rover/parts/sprite_rotator_by_2_points.h"

#include "engine/draw/sprite_renderer.h"
#include "engine/scene/object.h"

namespace Quarn::FX {

using namespace Engine;

void SpriteRotatorBy2Points::OnStart() {
    if (spriteSizeXDeformationCurve.Keys().empty()) spriteSizeXDeformationCurve = Curve::Constant(1);
    if (spriteForScale) _startSizeX = spriteForScale->Size().x;
}

void SpriteRotatorBy2Points::OnUpdate() {
    if (!targetObject1 || !targetObject2) return;
    const Vec3 start = targetObject1->Position();
    const Vec3 span = targetObject2->Position() - start;
    const Vec2 direction = Normalized(Vec2(span));
    Owner().SetAngle(direction == Vec2(0) ? 0 : AngleOf(direction) - 90);
    if (rotationOffset != Vec3(0)) Owner().SetRotation(Owner().Rotation() * Quat(rotationOffset * kDegToRad));
    Owner().SetPosition((translateObject ? start + span / 2.0f : start) + positionOffset);

    if (!spriteForScale) return;
    const float distance = glm::length(span);
    Vec2 size = spriteForScale->Size();
    (xSize && !xySize ? size.x : size.y) = distance * scaleMultiplier;
    if (xySize) size.x = _startSizeX * spriteSizeXDeformationCurve.Evaluate(distance);
    spriteForScale->SetSize(size);
}

}  // namespace Quarn::FX
