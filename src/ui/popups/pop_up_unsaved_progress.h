#pragma once

#include <string>

#include "engine/storage/preferences.h"
#include "ui/popups/base_pop_ups.h"

namespace Quarn::UI {

/// Stands between the player and a quit that would lose progress which could not be saved. It says why, and lets them
/// try again once they have freed some room or closed the program that holds the saves, or quit all the same. Its
/// cross and the back key go back to the game.
class PopUpUnsavedProgress final : public BasePopUpSelect {
public:
    static void Build(PopUpUnsavedProgress& window);
    /// The quit guard: saves what waits, and holds the quit back with this window open while anything is left unsaved.
    /// Before the interface exists there is no one to ask, and the store's last word in the log is all there is.
    static bool MayQuit();

    void OnBackButton() override { Close(); }

private:
    void InitTextFields() override;
    void InitButtons() override;
    /// Try again.
    void OnApplyClick() override;
    /// Quit anyway.
    void OnCancelClick() override;
    void Explain(Engine::Preferences::SaveFailure failure, bool again);

    Engine::Ref<Kit::PushButton> _close;
};

/// Why the saves could not be written, in the player's language: "the disk is full".
std::string SaveFailureText(Engine::Preferences::SaveFailure failure);

}  // namespace Quarn::UI
