/*
 * Tries to write waiting progress before a quit and, if something stays unsaved, refuses the quit
 * and asks the player. MayQuit is the gate; the window it opens either retries the save or leaves
 * through QuitAnyway. Explain words the question, with text keys that end in the failure's tag.
 */
#include "ui/popups/pop_up_unsaved_progress.h"

#include "core/texts/text_presets.h"
#include "engine/base/log.h"
#include "engine/runtime.h"
#include "ui/windows/ui_manager.h"

namespace Quarn::UI {

using namespace Engine;

using Preferences::SaveFailure;
using Presets::InGameText;
using Presets::TextPresets::GetLocalization;

namespace {

/// The end of the tags of a failure's reason and advice.
std::string_view TagOf(SaveFailure failure) {
    switch (failure) {
        case SaveFailure::InUse: return "in_use";
        case SaveFailure::DiskFull: return "disk_full";
        case SaveFailure::ReadOnly: return "read_only";
        // Leaves the switch for the return below, which also catches a value outside the enum.
        case SaveFailure::Other: break;
    }
    return "other";
}

}  // namespace

std::string SaveFailureText(SaveFailure failure) {
    return GetLocalization("save_failure_" + std::string(TagOf(failure)));
}

bool PopUpUnsavedProgress::MayQuit() {
    // Comes first, so that IsSaved judges a fresh attempt to write.
    Preferences::Flush();
    if (Preferences::IsSaved()) return true;
    const Ref<UIManager> manager = UIManager::Find();
    if (!manager) return true;
    const WindowUI* window = manager->GetWindowByType(UiWindows::PopUpUnsavedProgress);
    // A second request to quit while the window is open is refused without opening it again.
    if (window && !window->IsActive()) manager->OpenWindow(UiWindows::PopUpUnsavedProgress);
    return false;
}

void PopUpUnsavedProgress::InitTextFields() {
    _uiTextHeader->SetText(GetLocalization("window_unsaved_header"));
    _uiTextApply->SetText(GetLocalization(InGameText::RETRY));
    _uiTextCancel->SetText(GetLocalization("window_unsaved_quit"));
    // WhyUnsaved may hold no reason by now, and the general one then stands in.
    Explain(Preferences::WhyUnsaved().value_or(SaveFailure::Other), false);
}

void PopUpUnsavedProgress::InitButtons() {
    BasePopUpSelect::InitButtons();
    // The base class binds only the two answers, so the cross needs its click here.
    BindClick(_close, [this] { Close(); });
}

void PopUpUnsavedProgress::OnApplyClick() {
    Preferences::Flush();
    // Another failure keeps the window open with the newest reason; only an empty answer goes on
    // to quit.
    if (const std::optional<SaveFailure> failure = Preferences::WhyUnsaved()) return Explain(*failure, true);
    Log::Info("The progress is saved after all, and the game quits");
    Runtime::Current().QuitAnyway();
}

void PopUpUnsavedProgress::OnCancelClick() {
    Log::Warning("The player quits with progress that could not be saved");
    Runtime::Current().QuitAnyway();
}

void PopUpUnsavedProgress::Explain(SaveFailure failure, bool again) {
    _uiTextPropose->SetText(GetLocalization(again ? "window_unsaved_still_descr" : "window_unsaved_descr",
                                            SaveFailureText(failure),
                                            GetLocalization("save_advice_" + std::string(TagOf(failure)))));
}

}  // namespace Quarn::UI
