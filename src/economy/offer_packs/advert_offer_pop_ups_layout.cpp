/*
 * Lays out the four advert offers on one shared frame. BuildOffer makes the dialog, the picture
 * and the apply button, stores the controls that the pop-up's base works with, and returns the box
 * where each Build puts its own contents. Currency lines are placed by row number, and the gift
 * notes reckon with the same constants, so a change to kLine or kLineGap moves both.
 */
#include "core/texts/translate.h"
#include "economy/offer_packs/advert_offer_pop_ups.h"
#include "engine/ui/text.h"
#include "ui/kit/kit.h"
#include "ui/text/inline_sprites.h"

namespace Quarn::UI {

using namespace Engine;
using namespace Kit;

namespace {

constexpr float kWidth = 1400;
constexpr float kHeight = 780;
constexpr float kShowcase = 500;
constexpr float kLine = 92;
constexpr float kLineGap = 14;
constexpr float kPart = 170;
constexpr float kProtoPart = 140;
/// Between the contents' right edge and what stands against it.
constexpr float kEdge = 30;
constexpr float kCardTop = 24;
// The 60 beyond the icon's size makes room for the count along the bottom edge.
constexpr float kCardHeight = kPart + 60;
/// How far the part card's ribbon hangs below it.
constexpr float kRibbonDrop = 16;

}  // namespace

UiRect& AdvertOfferPopUp::BuildOffer(const Words& title, const std::string& picture) {
    const Dialog dialog = AddDialog(*this, kWidth, kHeight, title);
    _uiTextHeader = dialog.title;
    _uiButtonBack = dialog.close;
    _uiButtonBackgroundBack = dialog.backdrop;
    Image& showcase = AddShowcase(dialog.body, "Showcase", At::AlongLeft(kShowcase), kTeal);
    AddIcon(showcase, "Picture", At::Fill(30), picture);
    // Centres the button in the space right of the showcase: 1400 - 120 - 500 - 560 leaves 220,
    // and half of it, 110, is kept free at the right edge.
    _uiButtonApply =
        AddButton(dialog.body, "Apply", At::BottomRight(560, 120, -(kWidth - 120 - kShowcase - 560) / 2), Hue::Blue);
    _uiTextApply = _uiButtonApply->Label();
    // The advert count is the button's own label, so the base's UpdateUI writes straight onto the
    // button.
    TxtAdCount = _uiTextApply;
    TxtAdCount->SetSpriteSheet(AdvertSpriteSheet());
    return AddInset(dialog.body, "Contents", At::Fill(kShowcase + 40, 150, 0, 0)).Box();
}

Text& AdvertOfferPopUp::AddLine(UiRect& contents, std::string name, int row) {
    // Row 0 starts 24 from the top and each further row 106 lower, so row 2 starts at 24 + 2 * (92
    // + 14) = 236.
    const float gap = 24 + static_cast<float>(row) * (kLine + kLineGap);
    return AddText(contents, std::move(name), At::AlongTop(kLine, gap, 40), kTitle.Left());
}

namespace {

constexpr float kGiftHeight = 72;

/// On the right, `fromTop` down: the currency lines beside it come free with what the offer is for, and it says so.
void AddGiftNote(UiRect& contents, float fromTop) {
    // The distance is negated because this offset counts upwards. The new-player pack passes 24 +
    // 230 + 16 + 14 = 284, just below its card's ribbon.
    AddPill(contents, "Gift", At::TopRight(300, kGiftHeight, -kEdge, -fromTop), "gift", CodeText{"赠品"});
}

/// Level with the middle of the two currency lines from `row` on.
void AddGiftNoteBesideTwo(UiRect& contents, int row) {
    // For row 2 this is 24 + 3 * 106 - 7 = 335, halfway between the top of that line at 236 and
    // the bottom of the next at 434. The note, 72 high, then starts at 299.
    const float middle = 24 + (static_cast<float>(row) + 1) * (kLine + kLineGap) - kLineGap / 2;
    AddGiftNote(contents, middle - kGiftHeight / 2);
}

}  // namespace

void PopUpApplyBuyStarPass::Build(PopUpApplyBuyStarPass& window) {
    UiRect& contents = window.BuildOffer(InGameText::STAR_PASS, "shop/offer_star_pass");
    // The text ends at 24 + 180 = 204, which is why the currency lines begin with row 2, at 236.
    AddText(contents, "Includes", At::AlongTop(180, 24, 40), kBody.Left().In(kBrass), InGameText::STAR_PASS_INCLUDES);
    window.TxtExtraCoin = AddLine(contents, "Coins", 2);
    window.TxtExtraCrystals = AddLine(contents, "Crystals", 3);
    AddGiftNoteBesideTwo(contents, 2);
}

void PopUpApplyBuyFirstPack::Build(PopUpApplyBuyFirstPack& window) {
    UiRect& contents = window.BuildOffer({}, "shop/offer_first_pack");
    window.TxtExtraCrystals = AddLine(contents, "Crystals", 0);
    window.TxtExtraKeyCard = AddLine(contents, "Keycards", 1);
    window.TxtExtraCoin = AddLine(contents, "Coins", 2);
}

void PopUpApplyNewPeoplePack::Build(PopUpApplyNewPeoplePack& window) {
    // No title yet: UpdateUI sets it from the product name in the row.
    UiRect& contents = window.BuildOffer({}, "shop/offer_new_player_pack");
    Image& card = AddPlate(contents, "Part", At::TopRight(kPart + 40, kCardHeight, -kEdge, -kCardTop));
    window.Icon = AddIcon(card, "Icon", At::Top(kPart, kPart, 0, -10));
    window.TxtPartCount = AddText(card, "Count", At::AlongBottom(50, 6), kLabel);
    // Keeps the parent object, so that UpdateUI hides the ribbon as a whole and not just its text.
    window.NewPartTips = AddRibbon(card, "New", At::Bottom(150, 56, 0, -kRibbonDrop), InGameText::NEW).Owner().Parent();
    window.TxtExtraCrystals = AddLine(contents, "Crystals", 0);
    window.TxtExtraKeyCard = AddLine(contents, "Keycards", 1);
    window.TxtExtraCoin = AddLine(contents, "Coins", 2);
    // Under the part's card, which the currencies come with, and beside the last of their lines.
    AddGiftNote(contents, kCardTop + kCardHeight + kRibbonDrop + kLineGap);
    window.TxtTimer = AddPill(contents, "Timer", At::BottomLeft(420, 72, 40, 20), "clock");
}

void PopUpBuyProtoPack::Build(PopUpBuyProtoPack& window) {
    UiRect& contents = window.BuildOffer(CodeText{"原型礼包"}, "shop/offer_proto_pack");
    // The row of parts ends at 24 + 200 = 224, just above the first currency line at 236.
    window.PartContainer = AddRow(contents, "Parts", At::AlongTop(kProtoPart + 60, 24, 20), 24);
    Image& plate = AddPlate(window.PartContainer, "Part", At::Size(kProtoPart + 20, kProtoPart + 60));
    auto& element = plate.Owner().Add<ProtoPackPartElementUI>();
    element.Icon = AddIcon(plate, "Icon", At::Top(kProtoPart - 10, kProtoPart - 10, 0, -10));
    element.TxtCount = AddText(plate, "Count", At::AlongBottom(50, 6), kLabel);
    // The pattern stands in the row itself, so OnCreate has to hide it, or it would show as a part
    // without a picture.
    window.Prefab = element;
    window.TxtCoin = AddLine(contents, "Coins", 2);
    window.TxtDiamond = AddLine(contents, "Crystals", 3);
    AddGiftNoteBesideTwo(contents, 2);
}

}  // namespace Quarn::UI
