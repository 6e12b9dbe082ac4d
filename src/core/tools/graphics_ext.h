#pragma once

#include "engine/draw/sprite.h"
#include "engine/ui/graphic.h"

namespace Quarn::GraphicsExt {

/// The sprite's place on its atlas page as a shader takes it: least u, greatest u, least v, greatest v.
inline Engine::Vec4 GetAtlasedUV(const Engine::Sprite& sprite) {
    const Engine::Vec2 low = glm::min(sprite.Uv().min, sprite.Uv().max);
    const Engine::Vec2 high = glm::max(sprite.Uv().min, sprite.Uv().max);
    return {low.x, high.x, low.y, high.y};
}

inline float GetAlpha(const Engine::Graphic& graphic) {
    return graphic.Alpha();
}
inline void SetAlpha(Engine::Graphic& graphic, float alpha) {
    graphic.SetAlpha(alpha);
}

}  // namespace Quarn::GraphicsExt
