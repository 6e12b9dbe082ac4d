#pragma once

#include "engine/ui/ui_rect.h"

/// Small calculations for placing one thing by another.
namespace Quarn::UI {

namespace RectTransformHelper {
/// In the world; zero without a rectangle.
Engine::Vec3 GetRectTransformCenter(const Engine::UiRect* rect);
}  // namespace RectTransformHelper

namespace RectTransformUtil {
/// Where the child's centre lies in the parent: from (0, 0) at the top left to (1, 1) at the bottom right.
Engine::Vec2 CalculateRelativePercentPosition(const Engine::UiRect& parent, const Engine::UiRect& child);
}  // namespace RectTransformUtil

namespace TransformExtension {
/// Puts the object on its parent's origin, unturned and unscaled.
void ResetParam(Engine::Object& object);
}  // namespace TransformExtension

namespace Vector3Helper {
/// Between `range.x` and `range.y`, both included.
float GetRandomBetweenXY(Engine::Vec2 range);
}  // namespace Vector3Helper

}  // namespace Quarn::UI
