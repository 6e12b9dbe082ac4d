#pragma once

#include "ui/kit/controls.h"
#include "ui/windows/window_ui.h"

namespace Quarn::UI {

/// A window of the race with a header and a "continue" button: the pause and the results.
class BaseRaceWindow : public WindowUI {
protected:
    /// Writes "continue" on its button.
    void InitTextFields() override;
    /// Sends each click of "continue" to `OnContinueClick`, for as long as the window is open.
    void InitButtons() override;
    virtual void OnContinueClick() {}

    // The layout sets these.
    Engine::Ref<Engine::Text> _uiTextHeader;
    Engine::Ref<Kit::PushButton> _uiButtonContinue;
    Engine::Ref<Engine::Text> _uiTextContinue;
};

}  // namespace Quarn::UI
