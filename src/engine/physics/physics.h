#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <vector>

#include "engine/base/math.h"
#include "engine/physics/layer_mask.h"

namespace Engine {

class Collider;

struct RayHit {
    Collider* collider = nullptr;
    Vec2 point;
    /// Out of the collider.
    Vec2 normal;
    float distance = 0;
    bool isTrigger = false;
};

/// The rules of the whole simulation, and questions to it. A question sees every change made so far, needs no step, and
/// finds triggers too.
namespace Physics {

inline constexpr float kEndless = std::numeric_limits<float>::infinity();
inline constexpr std::size_t kNoLimit = std::numeric_limits<std::size_t>::max();

/// (0, -9.81) at the start.
Vec2 Gravity();
void SetGravity(Vec2 gravity);

/// At the start every layer meets every other. Layers that do not meet raise no trigger either.
bool LayersCollide(int first, int second);
void SetLayersCollide(int first, int second, bool collide);
/// Lasts as long as the two do, whatever is switched off in between, and is cloned with them.
void IgnoreCollision(Collider& first, Collider& second, bool ignore = true);

/// Each collider once, nearest first. A ray does not hit the shape that it starts in.
std::vector<RayHit> RaycastAll(Vec2 origin, Vec2 direction, float distance = kEndless, LayerMask mask = kAllLayers);
std::optional<RayHit> Raycast(Vec2 origin, Vec2 direction, float distance = kEndless, LayerMask mask = kAllLayers);

// These give each collider once, oldest first, and ignore the layer matrix.
std::vector<Collider*> OverlapPoint(Vec2 point, LayerMask mask = kAllLayers);
std::vector<Collider*> OverlapBox(const Rect& box, LayerMask mask = kAllLayers, std::size_t limit = kNoLimit);
/// Without `collider` itself, and nothing while that is not running. Outlines count as 0.01 thicker all round.
std::vector<Collider*> OverlapCollider(const Collider& collider, LayerMask mask = kAllLayers,
                                       std::size_t limit = kNoLimit);

}  // namespace Physics
}  // namespace Engine
