#pragma once

#include <vector>

#include "engine/ui/pointer_events.h"

namespace Quarn::UI {

/// Hands clicks and drags to the lowest object under the pointer, and to that object alone.
class UIRaycastForwarder : public Engine::Component,
                           public Engine::PointerClickHandler,
                           public Engine::BeginDragHandler,
                           public Engine::DragHandler,
                           public Engine::EndDragHandler {
public:
    void OnPointerClick(const Engine::PointerEvent& event) override;
    void OnBeginDrag(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override;
    void OnEndDrag(const Engine::PointerEvent& event) override;

    /// Never chosen, and neither is its own object.
    std::vector<Engine::Ref<Engine::Object>> IgnoreObjects;

private:
    Engine::Object* ChooseTarget(const Engine::PointerEvent& event);

    Engine::Ref<Engine::Object> _targetGO;
};

}  // namespace Quarn::UI
