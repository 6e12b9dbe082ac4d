#include "core/texts/translate.h"
#include "ui/kit/kit.h"
#include "ui/race/windows/pop_up_refuel_energy.h"

namespace Quarn::UI {

using namespace Engine;
using namespace Kit;

namespace {

constexpr float kOfferWidth = 520;
/// From the middle to the centre of each offer.
constexpr float kOfferGap = 290;

/// A well with the battery and how much of it the offer fills, above the button that takes it.
Text& AddOffer(Under parent, std::string name, const At& at, Color light) {
    Image& well = AddShowcase(parent, std::move(name), at, light);
    AddIcon(well, "Battery", At::Top(170, 170, 0, -30), "energy");
    return AddText(well, "Factor", At::AlongBottom(96, 30, 30), kTitle.In(kGo));
}

}  // namespace

void PopUpRefuelEnergy::Build(PopUpRefuelEnergy& window) {
    const Dialog dialog = AddDialog(window, 1240, 700, CodeText{"补充能量"});
    window._uiTextHeader = dialog.title;
    window._uiButtonBack = dialog.close;
    window._uiButtonBackgroundBack = dialog.backdrop;
    window.BtnCancel = dialog.close;

    window.TxtAdFactor = AddOffer(dialog.body, "AdOffer", At::Top(kOfferWidth, 380, -kOfferGap, 0), kTeal);
    window.TxtCrystalFactor = AddOffer(dialog.body, "CrystalOffer", At::Top(kOfferWidth, 380, kOfferGap, 0), kBrass);

    window.BtnAd = AddButton(dialog.body, "Ad", At::Bottom(kOfferWidth, 120, -kOfferGap, 10), Hue::Blue,
                             InGameText::WATCH_ADS, "video");
    window.BtnCost = AddButton(dialog.body, "Cost", At::Bottom(kOfferWidth, 120, kOfferGap, 10), Hue::Go);
    window.TxtCost = window.BtnCost->Label();
    window._uiButtonApply = window.BtnCost;
    window._uiTextApply = window.TxtCost;

    // No band over the top of the race screen, and one counter, in the corner where the race shows its coins: the
    // crystals that the offer costs. The menus' band of four counters covered the race's distance and mission, and a
    // second counter beside the coins still reached the mission on a 4:3 screen.
    window._topPanelState.ShowBackground = false;
    window._topPanelState.CurrenciesToShow = std::vector{CurrencyTypes::CRYSTALS};
}

}  // namespace Quarn::UI
