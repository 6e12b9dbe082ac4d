#include "ui/menus/settings/pop_up_select_language.h"

#include "core/texts/text_presets.h"
#include "data/documents/shipped_documents.h"
#include "data/game_state/game_mode_manager.h"
#include "data/progress/core_data.h"
#include "data/progress/user_profile.h"

namespace Quarn::UI {

using namespace Engine;

using GameModes::GameModeManager;
using GameModes::GameModeState;
using Presets::InGameText;
using Presets::TextPresets::GetLocalization;

namespace {

/// Every entry shares it. The choice is stored only when the menu may reload now, so that a refused reload leaves the
/// game in the language that it shows. The texts follow the choice at once: the reload's loading screen comes up before
/// the start-up reads them again, and would otherwise speak the old language. True when the choice is taken.
bool ChooseLanguage(const std::string& language) {
    GameModeManager& modes = *GameModeManager::Instance();
    const bool taken = modes.CanSetToMainMenuWithLanguageChange();
    if (taken) {
        Data::CoreData::BasicUserProfile().SetPrefLanguage(language);
        Data::ShippedDocuments::LoadTexts();
    }
    modes.SetGameState(GameModeState::TO_MAIN_MENU_WITH_LANGUAGE_CHANGE);
    return taken;
}

}  // namespace

LanguageCollectionItemUI::LanguageCollectionItemUI(Parts parts)
    : _uiBackgroundImage(parts.background),
      button(parts.button),
      language(std::move(parts.language)),
      _spriteDefault(std::move(parts.spriteDefault)),
      _spriteSelected(std::move(parts.spriteSelected)),
      _mark(parts.mark) {}

void LanguageCollectionItemUI::OnCreate() {
    // Ends with the entry.
    Keep(button->Clicked.Subscribe([this] {
        if (ChooseLanguage(language)) Chosen.Raise();
    }));
}

void LanguageCollectionItemUI::UpdateState() {
    const bool isCurrent = language == Data::ShippedDocuments::CurrentLanguage();
    _uiBackgroundImage->SetSprite(isCurrent ? _spriteSelected : _spriteDefault);
    if (_mark) _mark->Owner().SetActive(isCurrent);
}

void PopUpSelectLanguage::Open(bool isForce) {
    UpdateEntries();
    WindowUI::Open(isForce);
}

void PopUpSelectLanguage::InitTextFields() {
    WindowUI::InitTextFields();
    _uiTextHeader->SetText(GetLocalization(InGameText::LANGUAGE));
}

void PopUpSelectLanguage::InitButtons() {
    WindowUI::InitButtons();
    BindClick(_uiButtonBack, [this] { Close(); });
    BindClick(_uiButtonEmptyBack, [this] { Close(); });
    for (const Ref<LanguageCollectionItemUI>& entry : _uiButtons) {
        WindowActiveSubscriber += entry->Chosen.Subscribe([this] { OnLanguageChosen(); });
    }
    UpdateEntries();
}

void PopUpSelectLanguage::OnLanguageChosen() {
    InitTextFields();
    UpdateEntries();
}

void PopUpSelectLanguage::UpdateEntries() {
    for (const Ref<LanguageCollectionItemUI>& entry : _uiButtons) entry->UpdateState();
}

}  // namespace Quarn::UI
