#pragma once

#include <memory>

#include <box2d/b2_shape.h>

#include "engine/physics/shape.h"

namespace Engine {

inline b2Vec2 ToBackend(Vec2 vector) {
    return {vector.x, vector.y};
}
inline Vec2 FromBackend(b2Vec2 vector) {
    return {vector.x, vector.y};
}

/// Null for a shape that is too small to simulate, on which Box2D would abort.
std::unique_ptr<b2Shape> ToBackend(const Shape& shape);

}  // namespace Engine
