/*
 * Creates the card's controls inside a dialog and stores them in the window's references, which
 * `InitTextFields`, `InitButtons` and `Open` rely on.
 */
#include "ui/kit/kit.h"
#include "ui/menus/wardrobe/pilot_stats_window.h"

namespace Quarn::UI {

using namespace Engine;
using namespace Kit;

namespace {

/// A statistic: its name on the left and its value on the right of one plate.
void AddStatistic(UiRect& parent, std::string name, float y, Ref<Text>& label, Ref<Text>& value) {
    Image& plate = AddPlate(parent, std::move(name), At::Top(0, 110, 0, y));
    // Replaces the placement's anchors so that the plate spans its parent's top edge. The zero
    // width in the size delta then means the parent's full width, and 110 is the height.
    plate.Owner().Get<UiRect>()->SetAnchors({0, 1}, {1, 1});
    plate.Owner().Get<UiRect>()->SetSizeDelta({0, 110});
    label = AddText(plate, "Label", At::Fill(30, 0, 300, 0), kLabel.Left());
    value = AddText(plate, "Value", At::Right(260, 80, -30, 0), kHeading.Right().In(kBrass));
}

}  // namespace

void PilotStatsWindow::Build(PilotStatsWindow& window) {
    const Dialog dialog = AddDialog(window, 1100, 660);
    window._backgroundCloseButton = &dialog.backdrop;
    window._closeButton = &dialog.close;
    window._header = &dialog.title;
    window._nameInput = AddTextField(dialog.body, "Name", At::AlongTop(96, 10));
    window._statisticsHeader = AddText(dialog.body, "Statistics", At::AlongTop(70, 140), kHeading);
    // The plates are 110 high and their offsets 130 apart, which leaves a gap of 20.
    AddStatistic(dialog.body, "Distance", -230, window._totalDistanceLabel, window._totalDistanceValue);
    AddStatistic(dialog.body, "Parts", -360, window._totalPartsLabel, window._totalPartsValue);
}

}  // namespace Quarn::UI
