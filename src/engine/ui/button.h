#pragma once

#include "engine/ui/selectable.h"

namespace Engine {

/// A control that is clicked. It needs a hit target on its object or below it.
class Button : public Selectable, public PointerClickHandler {
public:
    /// Raises `Clicked` when the button is running and interactable.
    void OnPointerClick(const PointerEvent& event) override;

    Event<> Clicked;
};

}  // namespace Engine
