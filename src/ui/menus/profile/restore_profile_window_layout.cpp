/*
 * Builds the window's widgets and stores references to them in the fields that the window's other
 * methods use. Build makes one dialog whose body holds three panels of the same full size: the
 * information panel, then two confirmations from a shared helper. They overlap, and nothing here
 * hides any of them, so the window relies on ShowPanel to leave one active. Several texts also
 * start empty and get their words in InitTextFields.
 */
#include "ui/kit/kit.h"
#include "ui/menus/profile/restore_profile_window.h"
#include "ui/top_panel/currency_slot.h"

namespace Quarn::UI {

using namespace Engine;
using namespace Kit;

namespace {

/// A row of the other account's progress: what is counted on the left, how many on the right.
void AddCount(UiRect& parent, std::string name, const At& at, const std::string& icon, Ref<Text>& label,
              Ref<Text>& value) {
    Image& plate = AddPlate(parent, std::move(name), at);
    AddIcon(plate, "Icon", At::Left(80, 80, 20), icon);
    // The label's margins clear its neighbours: the icon ends at 20 + 80 = 100, before the label's
    // 120, and the value takes 190 + 30 = 220 on the right.
    label = AddText(plate, "Label", At::Fill(120, 0, 220, 0), kLabel.Left());
    value = AddText(plate, "Value", At::Right(190, 80, -30), kHeading.Right().In(kBrass));
}

/// A confirmation: the consequence in running text, a way back and the green answer.
UiRect& AddConfirmation(UiRect& body, std::string name, const std::string& icon, Ref<Text>& informations,
                        Ref<PushButton>& back, Ref<PushButton>& confirm, Ref<Text>& confirmText) {
    UiRect& panel = AddBox(body, std::move(name), At::Fill());
    // The 160 margin keeps the message clear of the two buttons, which are 120 high.
    Image& showcase = AddInset(panel, "Message", At::Fill(0, 160, 0, 0));
    Image& picture = AddShowcase(showcase, "Picture", At::Left(260, 260, 30), kTeal);
    AddIcon(picture, "Icon", At::Centre(180, 180), icon);
    informations = AddText(showcase, "Text", At::Fill(330, 30, 50, 30), kBody.Left());
    back = AddButton(panel, "Back", At::BottomLeft(300, 120), Hue::Steel, InGameText::CANCEL, "back");
    // Made without words; the label is handed back through confirmText so that InitTextFields can
    // set them. The way back already has its text.
    confirm = AddButton(panel, "Confirm", At::BottomRight(380, 120), Hue::Go, {}, "check_white");
    confirmText = confirm->Label();
    return panel;
}

}  // namespace

void RestoreProfileWindow::Build(RestoreProfileWindow& window) {
    const Dialog dialog = AddDialog(window, 1500, 860);
    window._uiTextHeader = dialog.title;
    window._uiButtonClose = dialog.close;

    // What the other account holds: its pilot and name on the left, its progress and wallet on the right.
    UiRect& info = AddBox(dialog.body, "Informations", At::Fill());
    window._uiContainerWindowAnotherAccountInformations = info;
    Image& showcase = AddShowcase(info, "Pilot", At::AlongLeft(460), kTeal);
    AddIcon(showcase, "Helmet", At::Centre(260, 260, 0, 60), "helmet");
    window._uiTextUserName = AddText(showcase, "Name", At::AlongBottom(80, 40, 30), kHeading.In(kBrass));

    // Starts at 500, which leaves a gap of 40 beside the pilot's 460.
    UiRect& progress = AddBox(info, "Progress", At::Fill(500, 150, 0, 0));
    Image& stars = AddPlate(progress, "Stars", At::AlongTop(110));
    AddIcon(stars, "Icon", At::Left(92, 92, 14), "star");
    window._uiSliderLevelProgress = AddFillBar(stars, "Bar", At::Fill(130, 33, 230, 33), Hue::Brass);
    window._uiTextStarCount = AddText(stars, "Count", At::Right(190, 80, -30), kHeading.Right().In(kBrass));
    // Rows are 110 high and start 130 apart, at 0, 130 and 260, so 20 stays free between them. The
    // last ends at 370 and the wallet begins at 410; a change to one height shifts the offsets
    // below it.
    AddCount(progress, "Missions", At::AlongTop(110, 130), "flag", window._uiTextProgressMissions,
             window._uiTextProgressMissionsValue);
    AddCount(progress, "Parts", At::AlongTop(110, 260), "parts", window._uiTextProgressDiscoveryParts,
             window._uiTextProgressDiscoveryPartsValue);
    UiRect& wallet = AddRow(progress, "Wallet", At::AlongTop(80, 410), 30);
    window._uiCurrencyContainer = wallet;
    // The one slot built for this row; Open runs the instantiator over the container with one
    // model for each currency shown.
    CurrencySlot::Create(wallet, "Currency", At::Size(260, 72));

    window._uiButtonTrySwitchAccount = AddButton(info, "Upload", At::BottomRight(480, 120), Hue::Go, {}, "arrow_down");
    window._uiTextUploadAccount = window._uiButtonTrySwitchAccount->Label();

    window._uiContainerWindowAnotherAccountConfirm =
        AddConfirmation(dialog.body, "SwitchConfirm", "arrow_down", window._uiTextConfInformations,
                        window._uiButtonCloseConfirm, window._uiButtonSwitchAccount, window._uiTextConfirm);
    // Same shape as the panel above, but its buttons go to separate fields, because InitButtons
    // binds them to other handlers.
    window._uiContainerWindowThisAccountConfirm =
        AddConfirmation(dialog.body, "KeepConfirm", "shield", window._uiTextNotConfInformations,
                        window._uiButtonCloseNotConfirm, window._uiButtonNotSwitchAccount, window._uiTextNotConfirm);
}

}  // namespace Quarn::UI
