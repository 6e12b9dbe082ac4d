#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Quarn::UI {

/// An on/off switch whose knob slides along its own rectangle. It starts off. `Kit::AddSwitch` makes one.
class SwitcherUI : public Engine::UiComponent {
public:
    struct Parts {
        Engine::Ref<Engine::Button> button;
        /// Anchored at the left end of the track.
        Engine::Ref<Engine::UiRect> knob;
        Engine::Ref<Engine::Image> imageOn;
        Engine::Ref<Engine::Image> imageOff;
        Engine::Ref<Engine::Text> textOn;
        Engine::Ref<Engine::Text> textOff;
    };

    explicit SwitcherUI(Parts parts) : _parts(std::move(parts)) {}

    bool IsOn() const { return _isSwitcherOn; }
    /// Without sound or motion. Raises the event only when this changes the state.
    void Initialize(bool defaultStatus);
    void ChangeStatus(bool newStatus, bool withAnimation);

    /// Comes before `IsOn` changes.
    Engine::Event<bool> ChangeStatusEvent;

private:
    void OnEnable() override;
    void OnDisable() override { _onActiveSubscriber.Clear(); }
    void ShowTexts(bool isOn);

    Parts _parts;
    bool _isSwitcherOn = false;
    Engine::Tween _motion;
    Engine::Subscriptions _onActiveSubscriber;
};

}  // namespace Quarn::UI
