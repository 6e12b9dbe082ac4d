/*
 * Builds the big reward card's object tree once and hands its pieces, sprites, colours and curves
 * to the component that later fills and animates them. Create adds the light and rays first, then
 * the face and border, the four content containers, the badge for new items and last the overlay.
 * The containers lie over one another in the same space, so the card depends on SetReward leaving
 * just the one for the current item switched on.
 */
#include "ui/fx/ui_rays_shader_component.h"
#include "ui/kit/kit.h"
#include "ui/menus/chests/background_shine_animation_ui.h"
#include "ui/menus/rewards/chest_reward_item.h"
#include "ui/motion/text_field_animation_ui.h"
#include "ui/widgets/card_slider_animation_ui.h"

namespace Quarn::UI {

using namespace Engine;
using namespace Kit;

namespace {

// The card is 640 by 800; its containers share the middle and the band below the picture.
constexpr float kPictureSide = 380;
constexpr float kPlanetSide = 480;

/// The balance stands on the card itself, so that a part's spare cards can pay coins into it too.
RewardCurrencyContainerUI& AddCurrency(UiRect& card) {
    // The box fills the card, so its children are placed in card coordinates. The picture, 380
    // high and centred at 70, ends 120 below the middle, and the amount, 90 high and centred at
    // -170, begins 125 below it.
    UiRect& box = AddBox(card, "Currency", At::Fill());
    auto& currency = box.Owner().Add<RewardCurrencyContainerUI>();
    currency._uiTextCurrencyName = AddText(box, "Name", At::Top(560, 80, 0, -40), kTitle);
    currency._uiImageCurrency = AddIcon(box, "Picture", At::Centre(kPictureSide, kPictureSide, 0, 70));
    currency._uiTextCurrencyQuantity = AddText(box, "Amount", At::Centre(560, 90, 0, -170), kHuge.Sized(72));
    currency._showCurrencyIconInText = true;
    currency._paintTextToCurrencyColor = true;
    // ShowOnly switches whole containers on and off, so a balance inside the currency box would
    // vanish whenever a part is shown. It shares the bottom band with the part's card bar.
    UiRect& balance = AddBox(card, "Balance", At::Bottom(560, 150, 0, 30));
    currency._uiAnimationContainerUserCurrency = balance;
    currency._canvasGroup = balance.Owner().Add<CanvasGroup>();
    currency._uiTextYourCurrency = AddText(balance, "YourCurrency", At::Top(560, 56), kLabel.In(kPale));
    Text& value = AddPill(balance, "Value", At::Bottom(340, 72, 0, 6));
    // The animator sits on the same object as the pill's text, so the counting balance is written
    // into the text created just above.
    currency._uiTextUserCurrencyValue = value.Owner().Add<TextFieldAnimationUI>(value);
    return currency;
}

BasePartContainerWithSliderUI& AddPart(UiRect& card) {
    UiRect& box = AddBox(card, "Part", At::Fill());
    auto& part = box.Owner().Add<BasePartContainerWithSliderUI>();
    part._uiTextPartName = AddText(box, "Name", At::Top(560, 80, 0, -40), kTitle);
    part._uiImagePart = AddIcon(box, "Picture", At::Centre(kPictureSide, kPictureSide, 0, 70));
    part._uiTextPartQuantity = AddText(box, "Quantity", At::Centre(560, 90, 0, -170), kHuge.Sized(72));
    // The bar lies in the band that the balance also uses, so the two are meant to take turns
    // there.
    UiRect& bar = AddBox(box, "Cards", At::Bottom(480, 52, 24, 70));
    part._cardSlider = CardSliderAnimationUI::Create(bar, CardSliderAnimationUI::Header::Always);
    return part;
}

RewardSkinPartContainerUI& AddSkin(UiRect& card) {
    UiRect& box = AddBox(card, "Skin", At::Fill());
    auto& skin = box.Owner().Add<RewardSkinPartContainerUI>();
    skin._uiTextSkinName = AddText(box, "Name", At::Top(560, 80, 0, -40), kTitle);
    // The picture is centred at 40 here, lower than the 70 of currencies and parts. It ends 150
    // below the middle, just where the quantity line begins.
    skin.SkinVariantSkinner =
        PilotSkinnerUI::Create(AddBox(box, "Picture", At::Centre(kPictureSide, kPictureSide, 0, 40)), true);
    skin._uiTextQuanity = AddText(box, "Quantity", At::Centre(560, 80, 0, -190), kTitle);
    // RewardSkinPartContainerUI lights at most one of the three markers, so a row 120 wide is
    // enough for icons of 100.
    UiRect& slots = AddRow(box, "Slot", At::Bottom(120, 100, 0, 60), 0);
    skin._uiContainerHelmet = AddIcon(slots, "Helmet", At::Size(100, 100), "helmet").Owner();
    skin._uiContainerChest = AddIcon(slots, "Chest", At::Size(100, 100), "shield").Owner();
    skin._uiContainerPants = AddIcon(slots, "Pants", At::Size(100, 100), "move").Owner();
    return skin;
}

BaseLocationContainerUI& AddLocation(UiRect& card) {
    UiRect& box = AddBox(card, "Location", At::Fill());
    auto& location = box.Owner().Add<BaseLocationContainerUI>();
    location._uiLocationTitle = AddText(box, "Name", At::Top(560, 80, 0, -40), kTitle.In(kBrass));
    // A planet has no amount to show, so its picture takes the room below the name that the others share with theirs.
    location._uiLocationIcon = AddIcon(box, "Picture", At::Centre(kPlanetSide, kPlanetSide, 0, -40));
    // SetData blanks this text; the planet's picture and name carry the whole message.
    location._uiTextQuanity = AddText(box, "Quantity", At::Bottom(560, 80, 0, 30), kTitle);
    return location;
}

}  // namespace

ChestRewardItemComponent& ChestRewardItemComponent::Create(Under parent, std::string name, const At& at) {
    UiRect& root = AddBox(parent, std::move(name), at);
    auto& item = root.Owner().Add<ChestRewardItemComponent>();

    // At 1100 square the light is larger than the card of 640 by 800, so it still shows round the
    // edges once the face covers its middle.
    UiRect& light = AddBox(root, "Shine", At::Centre(1100, 1100));
    auto& shine = light.Owner().Add<BackgroundShineAnimationUI>();
    shine._uiImageBottom = AddImage(light, "Bottom", At::Fill(), "ui/kit/glow");
    shine._uiImageTop = AddImage(light, "Top", At::Fill(260), "ui/kit/glow");
    shine._bottomMaxScale = 1.25f;
    shine._topMaxScale = 1.4f;
    // Each layer's opacity steps down from burst to default to idle: the bottom goes 0.95, 0.45,
    // 0.25 and the top 0.95, 0.3, 0.12.
    shine._bottomMaxColor = kBrass.WithAlpha(0.95f);
    shine._topMaxColor = kWhite.WithAlpha(0.95f);
    shine._bottomDefaultColor = kBrass.WithAlpha(0.45f);
    shine._topDefaultColor = kWhite.WithAlpha(0.3f);
    shine._bottomIdleColor = kBrass.WithAlpha(0.25f);
    shine._topIdleColor = kWhite.WithAlpha(0.12f);
    item._backgroundShine = shine;
    // The light starts switched off, so no glow stands behind the card before an item is revealed.
    light.Owner().SetActive(false);

    UiRect& glow = AddBox(root, "Rays", At::Centre(1200, 1200));
    UIRaysShaderComponent::CreateSunburst(glow, kBrass.WithAlpha(0.8f));
    item._flashGlowImage = glow;

    Image& face = AddImage(root, "Face", At::Fill(), "ui/kit/card_neutral");
    item._uiImageMainBackground = face;
    item._backgroundPartSprite = Sprite::Find("ui/kit/card_blue");
    item._backgroundCurrencySprite = Sprite::Find("ui/kit/card_neutral");
    item._backgroundPartColor = kWhite;
    item._backgroundCurrencyColor = kWhite;
    item._rarityBorder = AddImage(root, "Border", At::Fill(-8), "ui/kit/frame_blue");
    // ShowBorder uses the rarity's number as the index here, so the order must follow RarityType,
    // and a rarity without an entry makes the lookup throw.
    item._rarityBorderSprites = {Sprite::Find("ui/kit/frame_blue"), Sprite::Find("ui/kit/frame_purple"),
                                 Sprite::Find("ui/kit/frame_orange"), Sprite::Find("ui/kit/frame_gold")};
    item._shineParticleSystem = AddIcon(root, "Sparkle", At::Centre(520, 520, 0, 70), "fx/sparkle").Owner();
    item._legendaryParticleSystem = AddIcon(root, "Legendary", At::TopRight(120, 120, 30, 30), "fx/star").Owner();

    item._currencyContainer = AddCurrency(root);
    item._partContainer = AddPart(root);
    item._skinContainer = AddSkin(root);
    item._locationContainer = AddLocation(root);

    // The box has no content of its own: SetReward switches it, while the visible word is the
    // separate text below.
    item._uiContainerIsNewPart = AddBox(root, "IsNew", At::Fill()).Owner();
    item._newText = AddText(root, "New", At::TopLeft(260, 100, -40, 50), kHuge.Sized(72).In(kStop),
                            Words(Presets::InGameText::NEW));
    item._newText->Owner().SetLocalAngle(14);
    item._newTextGradient = {kWhite, kBrass};
    // The sparks sit at 300 to either side, just inside the card's edges at 320.
    for (const float x : {-300.0f, 300.0f}) {
        item._flashNewParticleSystems.push_back(
            AddIcon(root, x < 0 ? "SparksLeft" : "SparksRight", At::Centre(140, 140, x, 260), "fx/sparkle").Owner());
    }

    Image& overlay = AddImage(root, "Overlay", At::Fill(), "ui/kit/rounded", Color::White());
    // The overlay covers the whole card, so it must let taps through to what lies beneath.
    overlay.SetHitTarget(false);
    item._overlayCanvasGroup = overlay.Owner().Add<CanvasGroup>();

    // The jump out of a chest: up and over, turning once.
    item._revealAlphaCurve = Curve::Linear({{0, 1}, {0.6f, 0}});
    // Grows past full size to 1.08 at 70% of the time, then settles at 1.
    item._revealScaleCurve = Curve::Smooth({{0, 0.2f}, {0.7f, 1.08f}, {1, 1}});
    // Ends at 1.1 and not at 1, because the punch curve below starts at 1.1. Change one end
    // without the other and the card jumps in size between the two steps.
    item._newRevealScaleCurve = Curve::Smooth({{0, 0.2f}, {0.7f, 1.15f}, {1, 1.1f}});
    item._revealRotationCurve = Curve::Linear({{0, 1}, {1, 0}});
    item._revealJumpCurve = Curve::Smooth({{0, 0}, {0.6f, 1.2f}, {1, 1}});
    item._revealJumpHeight = 1;
    item._newRevealOverlayAlphaCurve = Curve::Linear({{0, 1}, {1, 0}});
    item._newPunchScaleCurve = Curve::Smooth({{0, 1.1f}, {0.5f, 0.94f}, {1, 1}});
    item._quantityTextScaleCurve = Curve::Smooth({{0, 0}, {0.6f, 1.2f}, {1, 1}});
    return item;
}

}  // namespace Quarn::UI
