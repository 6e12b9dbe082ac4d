#pragma once

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Engine {
class Body;
class BoxCollider;
class WorldText;
}  // namespace Engine

namespace Quarn {

/// A number that pops up, tumbles away from a damaged part, and destroys itself.
class DamageText : public Engine::Component {
public:
    /// The one to copy. Numbers bounce off the ground and each other, and pass through all else.
    static const DamageText& Template();

    /// Call it on an active copy, before that starts.
    void Init(Engine::Vec2 forceDirection, int value, Engine::Color color);

private:
    void OnAttach() override;
    void OnStart() override;

    Engine::Ref<Engine::Body> _rb2d;
    Engine::Ref<Engine::BoxCollider> _box;
    Engine::Ref<Engine::WorldText> _numbers;
    Engine::Color _startColor;
};

}  // namespace Quarn
