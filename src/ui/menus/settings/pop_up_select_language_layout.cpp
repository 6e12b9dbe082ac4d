/*
 * Builds the language pop-up from a small table, one row for each entry. A row carries a
 * LanguageCollectionItemUI that knows its language and switches the row between its two looks. The
 * window reaches the rows through _uiButtons, to listen for a choice and to refresh them.
 */
#include "core/texts/text_presets.h"
#include "ui/kit/kit.h"
#include "ui/menus/settings/pop_up_select_language.h"

namespace Quarn::UI {

using namespace Engine;
using namespace Kit;

namespace {

/// Each language is named in itself, so that a player lost in the other one still finds their own.
struct LanguageName {
    // The row compares this with the current language and stores it as the player's choice, so it
    // must be the exact name of a language document.
    const char* language;
    // Only shown, never stored or compared.
    const char* name;
};
constexpr LanguageName kNames[] = {{Presets::TextPresets::kDefaultLanguage, "简体中文"}, {"English", "English"}};

}  // namespace

void PopUpSelectLanguage::Build(PopUpSelectLanguage& window) {
    const Dialog dialog = AddDialog(window, 1000, 620);
    window._uiTextHeader = dialog.title;
    window._uiButtonBack = dialog.close;
    window._uiButtonEmptyBack = dialog.backdrop;

    Image& well = AddInset(dialog.body, "Languages", At::Fill(0));
    UiRect& rows = AddColumn(well, "Rows", At::Fill(30), 30);
    for (const LanguageName& entry : kNames) {
        Image& plate = AddPlate(rows, entry.language, At::Size(760, 150));
        // The 160 kept free on the right holds the check mark: 90 wide and 40 from the edge, which
        // leaves 30 between them.
        AddText(plate, "Name", At::Fill(60, 0, 160, 0), kHeading.Left(), std::string(entry.name));
        Image& mark = AddIcon(plate, "Current", At::Right(90, 90, -40, 0), "check");
        // Covers the whole plate, so a tap on the name or the mark counts as well.
        CustomButton& hit = AddHitArea(plate, "Choose", At::Fill());
        window._uiButtons.push_back(plate.Owner().Add<LanguageCollectionItemUI>(LanguageCollectionItemUI::Parts{
            .background = plate,
            .button = hit,
            .language = entry.language,
            .spriteDefault = "ui/kit/row",
            .spriteSelected = "ui/kit/row_active",
            .mark = mark,
        }));
    }
    window.HideViewBelow = true;
}

}  // namespace Quarn::UI
