/*
 * Builds the sport pack's window: a frame, an inset well and a row that holds one template cell.
 * PopUpBuySportPack copies that cell once for each part.
 */
#include "core/texts/translate.h"
#include "economy/offer_packs/pop_up_buy_sport_pack.h"
#include "ui/kit/kit.h"

namespace Quarn::UI {

using namespace Engine;
using namespace Kit;

namespace {

constexpr float kPart = 200;

}  // namespace

void PopUpBuySportPack::Build(PopUpBuySportPack& window) {
    UiRect& content = window.BuildFrame(1500, 720);
    Image& well = AddInset(content, "Parts", At::Fill(0, 12, 0, 0));
    window.PartContainer = AddRow(well, "Row", At::Fill(20), 24);
    Image& plate = AddPlate(window.PartContainer, "Part", At::Size(kPart + 20, kPart + 100));
    auto& element = plate.Owner().Add<SportPackPartElementUI>();
    element.Icon = AddIcon(plate, "Icon", At::Top(kPart - 10, kPart - 10, 0, -14));
    UiRect& count = AddBox(plate, "CountGroup", At::AlongBottom(60, 10));
    element.CountCanvasGroup = count.Owner();
    element.TxtCount = AddText(count, "Count", At::Fill(), kLabel);
    // The parent of the returned element is kept, so that switching it hides more than the label.
    // Both ribbons take the same place on the plate.
    element.TipsMax = AddRibbon(plate, "Max", At::Bottom(170, 56, 0, 12), InGameText::MAX, Hue::Brass).Owner().Parent();
    element.TipsNewPart = AddRibbon(plate, "New", At::Bottom(170, 56, 0, 12), InGameText::NEW).Owner().Parent();
    // The template must be set here, since OnCreate hides it and CreateItem clones it.
    window.Prefab = element;
}

}  // namespace Quarn::UI
