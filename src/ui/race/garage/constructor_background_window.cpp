/*
 * Draws the garage grid as world sprites: a board, one cell per unit square and two marks on the
 * rim. Create builds them under a switched-off object, UpdateCellsFilling later sets the alpha of
 * each listed cell, and SetCenterOfMass slides the marks. The list of cells is a snapshot, so
 * UpdateCellsList has to run again whenever cells are added or removed.
 */
#include "ui/race/garage/constructor_background_window.h"

#include "core/presets/sorting_presets.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

namespace Quarn::UI {

using namespace Engine;

namespace {

constexpr int kSortingOrder = -20;
constexpr float kLitAlpha = 0.25f;
constexpr float kUnlitAlpha = 0.1f;
/// From the centre of a cell to just beyond its edge.
constexpr float kConnectorReach = 0.6f;
/// How far the board reaches beyond the cells.
constexpr float kRim = 0.2f;

SpriteRenderer& AddSprite(Object& parent, std::string name, const char* sprite, Vec2 position, int order) {
    Object& object = parent.AddChild(std::move(name));
    object.SetLocalPosition(position);
    auto& renderer = object.Add<SpriteRenderer>(Sprite::Find(sprite), Presets::SortingPresets::kConstructor, order);
    // Unlit, so the scene's lights do not alter the colours of the grid.
    renderer.SetMaterial(Material(Lighting::Unlit));
    return renderer;
}

}  // namespace

ConstructorBackgroundWindow& ConstructorBackgroundWindow::Create(Object& constructor, const Rect& grid) {
    Object& root = constructor.AddChild("GridBackground");
    root.SetActive(false);
    auto& window = root.Add<ConstructorBackgroundWindow>();
    // The rim is added on both sides, so a grid 10 wide gets a board 10.4 wide. The board's order
    // is -21, under the cells at -20 and the marks at -19.
    AddSprite(root, "Board", "parts/garage/board", grid.Centre(), kSortingOrder - 1).SetSize(grid.Size() + 2 * kRim);

    window._constructorGrid = root.AddChild("Cells");
    // Starting half a unit in puts each sprite on a cell's centre: a grid from -2 to 2 gives -1.5,
    // -0.5, 0.5 and 1.5.
    for (float y = grid.min.y + 0.5f; y < grid.max.y; ++y) {
        for (float x = grid.min.x + 0.5f; x < grid.max.x; ++x) {
            AddSprite(*window._constructorGrid, "Cell", "parts/garage/cell", {x, y}, kSortingOrder)
                .SetAlpha(kUnlitAlpha);
        }
    }
    window.UpdateCellsList();

    const auto addMark = [&](const char* name, Vec2 position, float angle) -> Object& {
        Object& mark = AddSprite(root, name, "parts/garage/balance_mark", position, kSortingOrder + 1).Owner();
        mark.SetLocalAngle(angle);
        return mark;
    };
    // Both marks sit 0.1 beyond the cells, in the middle of the rim, one above the grid and one to
    // its right, until a centre of mass is set.
    window._centerOfMassMarkX = addMark("CenterOfMassX", {grid.Centre().x, grid.max.y + kRim / 2}, 0);
    window._centerOfMassMarkY = addMark("CenterOfMassY", {grid.max.x + kRim / 2, grid.Centre().y}, -90);
    return window;
}

void ConstructorBackgroundWindow::UpdateCellsList() {
    _cells.clear();
    for (const Object* child : _constructorGrid->Children()) {
        if (auto* cell = child->Get<SpriteRenderer>()) _cells.emplace_back(cell);
    }
}

void ConstructorBackgroundWindow::SetCenterOfMass(Vec2 worldPos) {
    // While the window is not running, the position is dropped and not kept for later.
    if (IsRunning()) StartRoutine(CoSetCenterOfMass(worldPos));
}

Routine ConstructorBackgroundWindow::CoSetCenterOfMass(Vec2 worldPos) {
    co_await EndOfFrame();
    // Each mark takes one coordinate and keeps the other, so it slides along its own side of the
    // grid.
    _centerOfMassMarkX->SetPosition(Vec3(worldPos.x, _centerOfMassMarkX->Position().y, 0));
    _centerOfMassMarkY->SetPosition(Vec3(_centerOfMassMarkY->Position().x, worldPos.y, 0));
}

void ConstructorBackgroundWindow::UpdateCellsFilling(const std::vector<const PolygonCollider*>& colliders,
                                                     const std::vector<Vec2>& connectors) {
    for (SpriteRenderer* cell : _cells) {
        const Vec2 centre(cell->Owner().Position());
        // The reach of 0.6 goes 0.1 past an edge, which is 0.5 from the centre. A point in the
        // middle of a shared edge thus lights both cells, while one on a corner, about 0.71 away,
        // lights neither.
        const auto isNear = [centre](const Vec2& point) { return glm::distance(point, centre) < kConnectorReach; };
        // Only the centre is tested, so an outline that just clips a cell's corner does not light
        // it. Colliders other than the given outlines may lie here too, hence the match by
        // address.
        const std::vector<Collider*> covering = Engine::Physics::OverlapPoint(centre);
        const bool isCovered =
            std::ranges::find_first_of(covering, colliders,
                                       [](const Collider* a, const Collider* b) { return a == b; }) != covering.end();
        cell->SetAlpha(isCovered || std::ranges::any_of(connectors, isNear) ? kLitAlpha : kUnlitAlpha);
    }
}

}  // namespace Quarn::UI
