#pragma once

#include "ui/kit/controls.h"
#include "ui/windows/view_ui.h"

namespace Engine {
class CanvasGroup;
}

namespace Quarn::UI {

/// The race screen's offer to a rover that cannot go on. Stuck, it gives the race up; with an empty battery it accepts
/// that, or opens the refuel pop-up while the rover may still refuel.
///
/// The race screen makes one for each use with `Create`, calls `SetProposalState` and opens it with `Open(false)`; it
/// closes it with `Close()`.
class RestartProposalUI final : public ViewUI {
public:
    /// A button with the offer written on it, switched off.
    static RestartProposalUI& Create(Kit::Under parent, std::string name, const Kit::At& at);

    void SetProposalState(bool isFuelEmpty);
    void OnButtonRestart();
    /// The back key belongs to the race screen here.
    void OnBackButton() override {}

    bool IsFuelEmpty() const { return _isFuelEmpty; }
    /// Unseen and untouchable, yet still open: while the rover is mended the lower screen belongs to the repair.
    void SetHeldBack(bool isHeldBack);

private:
    void InitButtons() override;

    Engine::Ref<Engine::Text> _uiTextRestart;
    Engine::Ref<Kit::PushButton> _uiButtonRestart;
    Engine::Ref<Engine::CanvasGroup> _heldBack;
    bool _isFuelEmpty = false;
};

}  // namespace Quarn::UI
