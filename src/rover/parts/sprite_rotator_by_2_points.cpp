#include "rover/parts/sprite_rotator_by_2_points.h"

#include "engine/draw/sprite_renderer.h"
#include "engine/scene/object.h"

namespace Quarn::FX {

using namespace Engine;

namespace {

/// Closer than this, the two points have no direction between them.
constexpr float kShortestSpan = 0.00001f;
/// Squared, the distance at which two directions count as one.
constexpr float kSameDirection = 1e-10f;

bool Same(Vec3 a, Vec3 b) {
    const Vec3 difference = a - b;
    return glm::dot(difference, difference) < kSameDirection;
}

}  // namespace

void SpriteRotatorBy2Points::OnCreate() {
    if (spriteSizeXDeformationCurve.Keys().empty())
        spriteSizeXDeformationCurve = Curve::Linear({{-1000, 1}, {1000, 1}});
}

void SpriteRotatorBy2Points::OnStart() {
    if (spriteForScale) _startSizeX = spriteForScale->Size().x;
}

void SpriteRotatorBy2Points::OnUpdate() {
    if (!targetObject1 || !targetObject2) return;
    const Vec3 start = targetObject1->Position();
    const Vec3 span = targetObject2->Position() - start;
    const Vec3 direction = glm::length(span) > kShortestSpan ? span / glm::length(span) : Vec3(0);
    // Straight down is half a turn about any axis, so the rotation that it has is kept.
    Quat rotation = Owner().Rotation();
    if (!Same(direction, {0, -1, 0})) {
        rotation =
            direction == Vec3(0) ? Quat(1, 0, 0, 0) : Quat(Vec3(0, 0, (AngleOf(Vec2(direction)) - 90) * kDegToRad));
    }
    if (!Same(rotationOffset, Vec3(0))) rotation = rotation * Quat(rotationOffset * kDegToRad);
    Vec3 position = translateObject ? start + span / 2.0f : start;
    if (!Same(positionOffset, Vec3(0))) position += positionOffset;
    Owner().SetPosition(position);
    Owner().SetRotation(rotation);

    if (!spriteForScale) return;
    const float distance = glm::length(span);
    Vec2 size = spriteForScale->Size();
    (xSize && !xySize ? size.x : size.y) = distance * scaleMultiplier;
    if (xySize) size.x = _startSizeX * spriteSizeXDeformationCurve.Evaluate(distance);
    spriteForScale->SetSize(size);
}

}  // namespace Quarn::FX
