#include "ui/popups/pop_up_quit_game.h"

#include "core/texts/text_presets.h"
#include "engine/runtime.h"
#include "engine/ui/canvas.h"
#include "ui/kit/kit.h"

namespace Quarn::UI {

using namespace Engine;

using Presets::InGameText;
using Presets::TextPresets::GetLocalization;

void PopUpQuitGame::Build(PopUpQuitGame& window) {
    window.Owner().Add<Canvas>(Kit::CanvasOrder::kUrgent);
    BasePopUpSelect::Build(window);
}

void PopUpQuitGame::InitTextFields() {
    _uiTextApply->SetText(GetLocalization(InGameText::OK));
    _uiTextCancel->SetText(GetLocalization(InGameText::CANCEL));
    _uiTextHeader->SetText(GetLocalization(InGameText::WINDOW_QUIT_HEADER));
    _uiTextPropose->SetText(GetLocalization(InGameText::WINDOW_QUIT_DESCR));
}

void PopUpQuitGame::OnApplyClick() {
    // Out of the way of the window that holds back a quit which would lose progress.
    Close();
    Runtime::Current().RequestQuit();
}

}  // namespace Quarn::UI
