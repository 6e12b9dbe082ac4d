#pragma once

#include <optional>

#include "core/events/event_listener.h"
#include "engine/base/ordered_map.h"
#include "engine/physics/layer_mask.h"
#include "ui/windows/window_ui.h"

namespace Engine {
class Button;
class CanvasGroup;
class UiRect;
}  // namespace Engine

namespace Quarn::Physics {
class RoverPhysicsElement;
}

namespace Quarn::UI {

class RPEHealthUI;
class RPERepairRequestUI;

/// Repair mode, in `REPAIRING`, with the game stopped: a health bar over every part of the rover, and a tap on a
/// damaged part proposes to mend it with the repair kits' points. The throttle or the brake, or the back key, ends it
/// and the race goes on.
///
/// The bars show once the camera has ended its blend to the repair view, and the race screen's pedals pulse meanwhile.
/// The window covers nothing of that screen, so that the pedals stay within reach: a tap counts for the rover only
/// where it lands on no control.
class RepairWindow final : public WindowUI, public Corvane::Event::IHandleEvent {
public:
    static void Build(RepairWindow& window);

    void Open(bool isForce) override;
    void Close() override;
    /// Ends repair mode, as a pedal does; the race would otherwise stay frozen.
    void OnBackButton() override { RequestRepaired(); }

    /// A tap at this screen point: proposes the repair of the damaged part under it, if any and while points are left.
    void OnPointerClick(Engine::Vec2 screenPoint);
    std::vector<Corvane::Event::EventID> EventList() const override { return {Corvane::Event::EventID::Repair}; }
    void HandleEvent(Corvane::Event::EventID eventId, const std::any& data) override;

    /// The layers on which a part can be tapped. Broken and disabled parts lie on others.
    static Engine::LayerMask RepairableLayers();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;
    void FollowCameraBlend();
    void PlaceBars();
    static void RequestRepaired();
    /// The race screen's pedals: pulsing, and ending repair mode when pressed.
    void WatchPedals();
    static void SetPedalsPulsing(bool isPulsing);

    // The layout sets these.
    Engine::Ref<Engine::UiRect> _healthsContainer;
    Engine::Ref<RPEHealthUI> _healthUIPrototype;
    Engine::Ref<RPERepairRequestUI> _repairRequest;
    Engine::Ref<Engine::Button> BtnCancel;
    Engine::Ref<Engine::CanvasGroup> CancelView;

    Engine::Transient<std::optional<Corvane::Event::EventListener>> _listener;
    struct PartBar {
        Engine::Ref<Physics::RoverPhysicsElement> part;
        Engine::Ref<RPEHealthUI> bar;
    };
    /// The bars of this opening, by the part they stand over.
    Engine::OrderedMap<const Physics::RoverPhysicsElement*, PartBar> _pairs;
    Engine::LayerMask _layerMask = 0;
    /// A press that came down on no control, where it came down.
    std::optional<Engine::Vec2> _freePress;
    enum class BlendWatch { WaitingForStart, WaitingForEnd, Ended } _blend = BlendWatch::Ended;
};

}  // namespace Quarn::UI
