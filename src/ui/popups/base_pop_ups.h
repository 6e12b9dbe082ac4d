#pragma once

#include "ui/kit/frames.h"
#include "ui/windows/window_ui.h"

namespace Quarn::UI {

/// A confirmation with an apply button. The cross and the area behind the window close it.
class BasePopUpApply : public WindowUI {
protected:
    /// Lays out the dialog with "Apply" along the bottom, and returns the room above that button.
    Engine::UiRect& BuildFrame(float width, float height, const Kit::Words& header = {}, const Kit::Words& apply = {});

    void InitButtons() override;
    virtual void OnApplyClick() {}
    /// False while a request runs.
    virtual void SetInteractiveButton(bool isInteractive);

    Engine::Ref<Kit::PushButton> _uiButtonApply;
    Engine::Ref<Engine::Button> _uiButtonBack;
    Engine::Ref<Engine::Button> _uiButtonBackgroundBack;
    Engine::Ref<Engine::Text> _uiTextHeader;
    Engine::Ref<Engine::Text> _uiTextApply;
};

/// A question with two answers, "Apply" and "Cancel".
class BasePopUpSelect : public WindowUI {
public:
    static void Build(BasePopUpSelect& window);

protected:
    void InitButtons() override;
    virtual void OnCancelClick() {}
    virtual void OnApplyClick() {}

    Engine::Ref<Kit::PushButton> _uiButtonApply;
    Engine::Ref<Kit::PushButton> _uiButtonCancel;
    Engine::Ref<Engine::Text> _uiTextHeader;
    Engine::Ref<Engine::Text> _uiTextPropose;
    Engine::Ref<Engine::Text> _uiTextApply;
    Engine::Ref<Engine::Text> _uiTextCancel;
};

}  // namespace Quarn::UI
