#pragma once

#include "engine/ui/text.h"
#include "ui/popups/base_pop_ups.h"

namespace Quarn::UI {

/// Tells the player that a newer version of the game is in the store. Its own buttons never dismiss it: the cross and
/// the backdrop are not bound, and the back key asks whether to quit the game instead, leaving this one open beneath.
class PopUpUpdateGameFromStore final : public BasePopUpApply {
public:
    static void Build(PopUpUpdateGameFromStore& window);

    void OnBackButton() override;
    /// What the update button does; it does nothing yet.
    void OnUpdateClick() {}

private:
    void InitTextFields() override;
    void InitButtons() override;

    Engine::Ref<Engine::Text> _uiTextDescription;
    Engine::Ref<Engine::Text> _uiTextButton;
    Engine::Ref<Kit::PushButton> _uiButtonUpdate;
};

}  // namespace Quarn::UI
