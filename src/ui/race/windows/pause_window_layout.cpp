/*
 * Assembles the pause dialog: two switch rows in an inset well, with the give-up and continue
 * buttons beneath. Each part the window needs later is stored in one of its fields; the wording is
 * set elsewhere.
 */
#include "ui/kit/kit.h"
#include "ui/race/windows/pause_window.h"

namespace Quarn::UI {

using namespace Engine;
using namespace Kit;

namespace {

/// A plate with an icon, a name and a switch.
SwitcherUI& AddSwitchRow(Under parent, std::string name, const std::string& icon, Ref<Text>& label) {
    Image& plate = AddPlate(parent, std::move(name), At::Size(860, 136));
    AddIcon(plate, "Icon", At::Left(88, 88, 36, 0), icon);
    // Starts at 150, past the icon's end at 36 + 88 = 124, and stops 270 from the right, where the
    // switch takes 200 + 40 = 240. The reference hands the label to the caller, which keeps it for
    // its text.
    label = AddText(plate, "Label", At::Fill(150, 0, 270, 0), kHeading.Left());
    return AddSwitch(plate, "Switch", At::Right(200, 80, -40, 0));
}

}  // namespace

void PauseWindow::Build(PauseWindow& window) {
    const Dialog dialog = AddDialog(window, 1080, 700);
    // The back key and "continue" resume; there is no cross to leave by.
    dialog.close.Owner().SetActive(false);
    window._uiTextHeader = dialog.title;

    // The 160 left free below holds the 120 high buttons and a gap of 40.
    Image& well = AddInset(dialog.body, "Settings", At::Fill(0, 160, 0, 0));
    UiRect& rows = AddColumn(well, "Rows", At::Fill(20), 24);
    window._uiSwitcherEffectsVolume = AddSwitchRow(rows, "Sound", "sound", window._uiTextEffectsSwitcher);
    window._uiSwitcherMusicVolume = AddSwitchRow(rows, "Music", "music", window._uiTextMusicSwitcher);

    window._uiButtonToMenu = AddButton(dialog.body, "ToMenu", At::BottomLeft(440, 120), Hue::Stop, {}, "flag_red");
    window._uiTextToMenu = window._uiButtonToMenu->Label();
    window._uiButtonContinue = AddButton(dialog.body, "Continue", At::BottomRight(440, 120), Hue::Go, {}, "play");
    window._uiTextContinue = window._uiButtonContinue->Label();
}

}  // namespace Quarn::UI
