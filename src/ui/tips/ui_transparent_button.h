#pragma once

#include <optional>
#include <vector>

#include "engine/reactive/event.h"
#include "engine/ui/pointer_events.h"

namespace Quarn::UI {

/// Hears the touches on its graphic, and still passes them on to what lies below.
class UITransparentButton : public Engine::Component,
                            public Engine::PointerDownHandler,
                            public Engine::PointerUpHandler,
                            public Engine::PointerClickHandler,
                            public Engine::BeginDragHandler,
                            public Engine::DragHandler,
                            public Engine::EndDragHandler {
public:
    /// Switches its object on or off, but not before the running press or drag has ended. It comes on only once no
    /// pointer is held anywhere: a finger that came down on a control below would otherwise be lifted over it, and
    /// that control would lose its tap.
    void ScheduleStateChange(bool state);
    /// Makes the scheduled switch if nothing holds it back now; the owner asks once a frame.
    void ApplyScheduledState();

    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;
    void OnPointerClick(const Engine::PointerEvent& event) override;
    void OnBeginDrag(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override;
    void OnEndDrag(const Engine::PointerEvent& event) override;

    Engine::Event<const Engine::PointerEvent&> Clicked;
    Engine::Event<const Engine::PointerEvent&> DragStarted;
    /// A touch on or inside one of these raises neither event.
    std::vector<Engine::Ref<Engine::Object>> IgnoreObjects;

private:
    void OnDisable() override;
    Engine::Object* GetRaycastTarget(Engine::Vec2 point) const;
    bool IsIgnored(const Engine::Object* target) const;
    void EndTouch();

    Engine::Ref<Engine::Object> _pointerObject;
    Engine::Ref<Engine::Object> _dragObject;
    std::optional<bool> _pendingState;
};

}  // namespace Quarn::UI
