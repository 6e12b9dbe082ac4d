#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/object.h"

namespace Engine {
class PolygonCollider;
class SpriteRenderer;
}  // namespace Engine

namespace Quarn::UI {

/// The cells behind the rover in the garage, and two marks on their rim that point at its centre of mass. It is drawn
/// in the world, on the constructor's own object, so it cannot slip against the parts.
class ConstructorBackgroundWindow final : public Engine::Component {
public:
    /// Builds it, switched off.
    static ConstructorBackgroundWindow& Create(Engine::Object& constructor, const Engine::Rect& grid);

    /// The marks move at the end of the frame.
    void SetCenterOfMass(Engine::Vec2 worldPos);
    /// Lights the cells that an outline covers, or that have a connection point on their edge.
    void UpdateCellsFilling(const std::vector<const Engine::PolygonCollider*>& colliders,
                            const std::vector<Engine::Vec2>& connectors);
    /// Collects the cells from `ConstructorGrid`.
    void UpdateCellsList();

    Engine::Object& ParentCanvas() const { return Owner(); }
    /// Its children are the cells, row by row from the lower left.
    Engine::Object& ConstructorGrid() const { return *_constructorGrid; }

private:
    Engine::Routine CoSetCenterOfMass(Engine::Vec2 worldPos);

    Engine::Ref<Engine::Object> _constructorGrid;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> _cells;
    Engine::Ref<Engine::Object> _centerOfMassMarkX;
    Engine::Ref<Engine::Object> _centerOfMassMarkY;
};

}  // namespace Quarn::UI
