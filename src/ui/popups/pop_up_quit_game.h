#pragma once

#include "ui/popups/base_pop_ups.h"

namespace Quarn::UI {

/// Asks whether to leave the game. It stands above any lesson, whose shadow would otherwise leave it out of reach.
class PopUpQuitGame final : public BasePopUpSelect {
public:
    static void Build(PopUpQuitGame& window);
    void OnBackButton() override { OnCancelClick(); }

private:
    void InitTextFields() override;
    void OnApplyClick() override;
    void OnCancelClick() override { Close(); }
};

}  // namespace Quarn::UI
