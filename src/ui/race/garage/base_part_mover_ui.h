#pragma once

#include "engine/ui/pointer_events.h"

namespace Quarn::Data::DataItem {
class RoverModelElement;
}

namespace Quarn::UI {

/// Carries a part with the pointer and drops it. What a drop does is `RoverConstructor`'s affair.
class BasePartMoverUI : public Engine::Component,
                        public Engine::BeginDragHandler,
                        public Engine::DragHandler,
                        public Engine::EndDragHandler {
public:
    bool IsDragPart() const;

    void OnBeginDrag(const Engine::PointerEvent& /*event*/) override {}
    void OnDrag(const Engine::PointerEvent& event) override;
    void OnEndDrag(const Engine::PointerEvent& /*event*/) override { PutDraggablePart(); }
    /// Does nothing without a part.
    void PutDraggablePart();

protected:
    using RoverModelElement = Data::DataItem::RoverModelElement;

    /// False while the grid is busy, or another finger holds a part.
    static bool CanPickUp();
    /// A part of the grid, or a garage template.
    void PickUp(const RoverModelElement& part);

    // No release will come after either of these, so they drop the part.
    void OnFocusChanged(bool focused) override;
    void OnDisable() override;

    Engine::Ref<RoverModelElement> DraggableRme;
};

}  // namespace Quarn::UI
