#pragma once

#include "ui/popups/base_pop_ups.h"

namespace Quarn::UI {

/// Asks whether to leave the game.
class PopUpQuitGame final : public BasePopUpSelect {
public:
    void OnBackButton() override { OnCancelClick(); }

private:
    void InitTextFields() override;
    void OnApplyClick() override;
    void OnCancelClick() override { Close(); }
};

}  // namespace Quarn::UI
