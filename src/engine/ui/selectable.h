#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/pointer_events.h"

namespace Engine {

enum class ControlState { Normal, Highlighted, Pressed, Selected, Disabled };

/// The tints that a control lays over its target graphic.
struct StateTints {
    Color normal;
    Color highlighted{0.94f, 0.94f, 0.94f, 1};
    Color pressed{0.8f, 0.8f, 0.8f, 1};
    Color selected;
    Color disabled{0.7f, 0.7f, 0.7f, 0.6f};
    float multiplier = 1;
    /// Real seconds.
    float fadeTime = 0.08f;

    /// With the multiplier applied.
    Color Of(ControlState state) const;
};

/// What all controls share: they can be switched off, and show whether they are hovered or pressed. The control that
/// was pressed last is the selected one. An override of a callback calls this class's own.
class Selectable : public UiComponent,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler {
public:
    /// Its own flag, and that of every `CanvasGroup` above it.
    bool IsInteractable() const;
    void SetInteractable(bool interactable);

    /// At first the graphic that its object had when the control was added.
    Graphic* TargetGraphic() const { return _target; }
    void SetTargetGraphic(Graphic* graphic);
    const StateTints& Tints() const { return _tints; }
    void SetTints(const StateTints& tints);
    /// While off, the states do not show.
    bool UsesTints() const { return _usesTints; }
    void SetUsesTints(bool uses);

    ControlState State() const;
    /// Shows the state if it has changed.
    void RefreshState();

    static Selectable* Selected();
    /// Null selects nothing.
    static void Select(Selectable* control);
    bool IsSelected() const { return Selected() == this; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

protected:
    void OnAttach() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnObjectChanged(ObjectChange change) override;

    /// Fades the target graphic to the tint of the state.
    virtual void ShowState(ControlState state, bool instant);
    virtual void OnSelected() {}
    virtual void OnDeselected() {}

private:
    struct Live {
        bool pressed = false;
        bool hovered = false;
        ControlState shown = ControlState::Normal;
    };

    void ShowStateNow();

    Ref<Graphic> _target;
    StateTints _tints;
    bool _usesTints = true;
    bool _interactable = true;
    Transient<Live> _live;
};

}  // namespace Engine
