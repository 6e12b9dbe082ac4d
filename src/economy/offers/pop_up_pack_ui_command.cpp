/*
 * Opens the new-player offer when a chain of conditions holds, cheapest first, and otherwise does
 * nothing.
 */
#include "economy/offers/pop_up_pack_ui_command.h"

#include "data/config/game_config.h"
#include "engine/base/log.h"
#include "flow/tutorial/tutorial_manager.h"
#include "ui/windows/ui_manager.h"

namespace Quarn {

void PopUpPackUICommand::Execute(const std::any& /*data*/) {
    // Only a count of exactly 1 passes, so the counter must already include the current opening
    // when this runs.
    if (GameConfig::BackMenuCount() != 1) return;
    if (!CanTryPopUp()) {
        Engine::Log::Info("引导中，不可弹窗");
        return;
    }
    if (!GameConfig::NewPeoplePackIsValid() || !GameConfig::NewPeoplePackInDiscountedTime()) return;
    if (const auto ui = UI::UIManager::Find()) ui->OpenWindow(UI::UiWindows::PopUpNewPeoplePack, nullptr, false, false);
}

// Having no tutorial manager counts as having no tutorial.
bool PopUpPackUICommand::CanTryPopUp() {
    const auto tutorial = Tutorial::TutorialManager::Find();
    return !tutorial || tutorial->CurrentActiveStep() == Tutorial::TutorialStep::None;
}

}  // namespace Quarn
