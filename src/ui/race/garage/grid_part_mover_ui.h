#pragma once

#include "ui/race/garage/base_part_mover_ui.h"

namespace Quarn::UI {

/// Lies over the grid: a drag picks up the part under it, and a tap turns or flips that part.
class GridPartMoverUI final : public BasePartMoverUI, public Engine::PointerClickHandler {
public:
    /// Null over an empty cell.
    static RoverModelElement* GetPartOnScreen(Engine::Vec2 position);

    void OnBeginDrag(const Engine::PointerEvent& event) override;
    void OnPointerClick(const Engine::PointerEvent& event) override;
};

}  // namespace Quarn::UI
