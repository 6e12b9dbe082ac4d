#pragma once

#include "core/events/event_id.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace Engine {
class Button;
class CanvasGroup;
class Text;
class UiRect;
}  // namespace Engine

namespace Quarn::Physics {
class RoverPhysicsElement;
}

namespace Quarn::UI {

/// The bubble's answer on the event bus: mend the part with the kits' points, or leave it.
struct RepairMessage {
    static constexpr Corvane::Event::EventID kEventId = Corvane::Event::EventID::Repair;
    bool Cancel = false;
    Engine::Ref<Physics::RoverPhysicsElement> Rpe;
};

/// The small bubble over a damaged part's bar that proposes its repair: its health, and how much is missing. While it
/// is shown, a cancel view over the rest of the screen takes the tap that leaves it.
class RPERepairRequestUI final : public Engine::Component {
public:
    RPERepairRequestUI(Engine::Text& currentHp, Engine::Text& hpToRepair, Engine::Button& buttonRepair)
        : _currentHp(currentHp), _hpToRepair(hpToRepair), _buttonRepair(buttonRepair) {}

    /// Its cancel view, and the button on it that cancels.
    void Initialize(Engine::CanvasGroup& cancelView, Engine::Button& btnCancel);
    /// Shows the bubble just above the part's bar.
    void Request(Physics::RoverPhysicsElement& rpe, Engine::UiRect& point);
    void CommitRepair();
    void CancelRepair();

    /// Above the bar's anchored position.
    static constexpr float kRiseOverBar = 10;

private:
    void OnCreate() override;
    void OnEnable() override { ShowCancelView(true); }
    void OnDisable() override { ShowCancelView(false); }
    void ShowCancelView(bool isShown);
    /// Hides the bubble and tells the window.
    void Answer(bool cancel);

    Engine::Ref<Engine::Text> _currentHp;
    Engine::Ref<Engine::Text> _hpToRepair;
    Engine::Ref<Engine::Button> _buttonRepair;
    Engine::Ref<Physics::RoverPhysicsElement> _rpe;
    Engine::Ref<Engine::UiRect> _point;
    Engine::Ref<Engine::CanvasGroup> _cancelView;
    Engine::Ref<Engine::Button> _btnCancel;
    Engine::Subscriptions _cancelClick;
};

}  // namespace Quarn::UI
