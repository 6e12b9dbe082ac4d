/*
 * Binds the buttons of the two confirmation windows to virtual handlers that derived windows
 * override. The buttons must be built before InitButtons runs, since it uses them unchecked.
 */
#include "ui/popups/base_pop_ups.h"

namespace Quarn::UI {

using namespace Engine;

void BasePopUpApply::InitButtons() {
    WindowUI::InitButtons();
    BindClick(_uiButtonApply, [this] { OnApplyClick(); });
    BindClick(_uiButtonBack, [this] { Close(); });
    BindClick(_uiButtonBackgroundBack, [this] { Close(); });
    // A virtual call, so an override in a derived window already runs during set-up.
    SetInteractiveButton(true);
}

void BasePopUpApply::SetInteractiveButton(bool isInteractive) {
    _uiButtonApply->SetInteractable(isInteractive);
    _uiButtonApply->SetAnimate(isInteractive);
    _uiButtonBack->SetInteractable(isInteractive);
    _uiButtonBackgroundBack->SetInteractable(isInteractive);
}

void BasePopUpSelect::InitButtons() {
    WindowUI::InitButtons();
    BindClick(_uiButtonApply, [this] { OnApplyClick(); });
    BindClick(_uiButtonCancel, [this] { OnCancelClick(); });
}

}  // namespace Quarn::UI
