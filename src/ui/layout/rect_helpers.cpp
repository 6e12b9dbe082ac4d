/*
 * Gives centres, relative positions, reset transforms and random values to code that places
 * objects.
 */
#include "ui/layout/rect_helpers.h"

#include "engine/base/random.h"

namespace Quarn::UI {

using namespace Engine;

Vec3 RectTransformHelper::GetRectTransformCenter(const UiRect* rect) {
    // Uses the middle of the rectangle and not the object's origin, which lies at the pivot.
    return rect ? rect->Owner().TransformPoint(Vec3(rect->LocalRect().Centre(), 0)) : Vec3(0);
}

Vec2 RectTransformUtil::CalculateRelativePercentPosition(const UiRect& parent, const UiRect& child) {
    const Rect area = parent.WorldBounds();
    const Vec2 centre = child.WorldCentre();
    // World y runs up but the result runs down: in a parent from 0 to 200, a centre at 150 gives
    // 0.25.
    return {InverseLerp(area.min.x, area.max.x, centre.x), 1 - InverseLerp(area.min.y, area.max.y, centre.y)};
}

void TransformExtension::ResetParam(Object& object) {
    object.SetLocalPosition(Vec3(0));
    object.SetLocalAngle(0);
    object.SetLocalScale(1.0f);
}

float Vector3Helper::GetRandomBetweenXY(Vec2 range) {
    return CosmeticRandom().Range(range.x, range.y);
}

}  // namespace Quarn::UI
