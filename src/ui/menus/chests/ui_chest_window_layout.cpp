/*
 * Builds the object tree of the chest window and hands the parts to the window, the chest
 * controller, the crate and the reward list. Children are added from back to front: backdrop,
 * crate, item card, reward list and last the tap area. The crate and the stage of the card sit in
 * boxes with scales of their own, so positions inside them are not in window units. The crate, the
 * card and the list start inactive, and the code that plays the chests switches them on.
 */
#include "core/texts/text_presets.h"
#include "ui/kit/kit.h"
#include "ui/menus/chests/chest_counter_component.h"
#include "ui/menus/chests/ui_chest_all_reward_controller.h"
#include "ui/menus/chests/ui_chest_component.h"
#include "ui/menus/chests/ui_chest_component_layout.h"
#include "ui/menus/chests/ui_chest_window.h"
#include "ui/menus/rewards/reward_item_cards.h"
#include "ui/widgets/custom_button.h"

namespace Quarn::UI {

using namespace Engine;
using namespace Kit;

using Presets::InGameText;

namespace {

/// The crate lands this far below the middle of the screen, and the item card stands over its open top.
constexpr float kLandingY = -515;
/// The crate is drawn larger than its art, to hold its own under the card.
constexpr float kCrateScale = 1.25f;
/// The stage of the item card, drawn smaller than its own size so that the crate shows under it.
constexpr float kStageScale = 0.85f;
// Measured inside the stage, so kStageScale applies: -250 * 0.85 puts the card 212.5 below the
// middle of the window.
constexpr float kCardMouthY = -250;
// Goes to the card as its reveal jump height.
constexpr float kCardRise = 350;

constexpr Vec2 kSmallCard{250, 320};
constexpr float kCardGap = 22;
constexpr int kCardsInARow = 6;

/// A small card of the all-rewards row, which fades down into its place.
void AddSmallCard(Under row) {
    // The outer box is the cell that the grid places, and the fade moves the inner one. With a
    // single box the grid and the animation would both set the same position.
    UiRect& box = AddBox(row, "Reward", At::Size(kSmallCard.x, kSmallCard.y));
    auto& card = box.Owner().Add<BaseRewardItemUI>();
    UiRect& moving = AddBox(box, "Card", At::Fill());
    card.Animator = box.Owner().Add<FadeFromPositionAnimationUI>(moving, moving.Owner().Add<CanvasGroup>());
    // Relative to the resting place: the card starts 60 units above it and arrives after a quarter
    // of a second.
    card.Animator->RelativeStartPosition = {0, 60};
    card.Animator->AnimationTime = 0.25f;

    card._uiImageMainBackground = AddImage(moving, "Face", At::Fill(), "ui/kit/card_neutral");
    card._backgroundPartSprite = Sprite::Find("ui/kit/card_blue");
    card._backgroundCurrencySprite = Sprite::Find("ui/kit/card_neutral");
    card._backgroundPartColor = kWhite;
    card._backgroundCurrencyColor = kWhite;
    // The negative inset makes the border 6 units larger than the face on each side, so it shows
    // around the card.
    card._rarityBorder = AddImage(moving, "Border", At::Fill(-6), "ui/kit/frame_blue");
    card._rarityBorderSprites = {Sprite::Find("ui/kit/frame_blue"), Sprite::Find("ui/kit/frame_purple"),
                                 Sprite::Find("ui/kit/frame_orange"), Sprite::Find("ui/kit/frame_gold")};

    // The four kinds of content below share these two places. They would overlap if more than one
    // were active, so a card should show one kind at a time.
    const At picture = At::Centre(170, 170, 0, 30);
    const At amount = At::Bottom(220, 70, 0, 18);

    auto& part = AddBox(moving, "Part", At::Fill()).Owner().Add<BasePartContainerUI>();
    part._uiImagePart = AddIcon(part, "Picture", picture);
    part._uiTextPartQuantity = AddText(part, "Quantity", amount, kTitle.Sized(48));
    card._partContainer = part;

    auto& currency = AddBox(moving, "Currency", At::Fill()).Owner().Add<BaseCurrencyContainerUI>();
    currency._uiImageCurrency = AddIcon(currency, "Picture", picture);
    currency._uiTextCurrencyQuantity = AddText(currency, "Amount", amount, kTitle.Sized(48));
    currency._paintTextToCurrencyColor = true;
    card._currencyContainer = currency;

    auto& skin = AddBox(moving, "Skin", At::Fill()).Owner().Add<BaseSkinPartContainerUI>();
    skin.SkinVariantSkinner = PilotSkinnerUI::Create(AddBox(skin, "Picture", picture), true);
    skin._uiTextSkinName = AddText(skin, "Name", amount, kLabel);
    card._skinContainer = skin;

    auto& location = AddBox(moving, "Location", At::Fill()).Owner().Add<BaseLocationContainerUI>();
    location._uiLocationIcon = AddIcon(location, "Picture", picture);
    location._uiLocationTitle = AddText(location, "Name", amount, kLabel.In(kBrass));
    card._locationContainer = location;

    card._legendaryParticleSystem = AddIcon(moving, "Legendary", At::TopRight(60, 60, -14, -14), "fx/star").Owner();
    Text& fresh = AddRibbon(moving, "IsNew", At::TopLeft(150, 56, -14, 10), InGameText::NEW);
    // The ribbon call returns its text, while the flag has to switch the whole ribbon; hence the
    // parent.
    card._uiContainerIsNewPart = fresh.Owner().Parent();
}

// The box keeps clear of the top panel by its height. The header and the grid hang from the top of
// this box, not of the window, so a change of panel height moves both.
UIChestAllRewardController& AddAllRewards(Under parent) {
    UiRect& box = AddBox(parent, "AllRewards", At::Fill(0, 0, 0, kTopPanelHeight));
    auto& list = box.Owner().Add<UIChestAllRewardController>();

    UiRect& header = AddBox(box, "Header", At::Top(900, 120, 0, -30));
    AddBanner(header, "Title", At::Fill(), InGameText::YOUR_REWARDS);
    auto& pop = header.Owner().Add<FadeScaleAnimationUI>(header, header.Owner().Add<CanvasGroup>());
    pop.StartScale = Vec2(0.6f);
    pop.AnimationTime = 0.25f;
    list._rewardHeaderAnimation = pop;

    // Six cards and the five gaps between them: 6 * 250 + 5 * 22 = 1610. The row height below
    // follows the same way for two rows, 2 * 320 + 22 = 662, which makes room for twelve cards.
    const float width = kCardsInARow * kSmallCard.x + (kCardsInARow - 1) * kCardGap;
    UiRect& row =
        AddGrid(box, "Cards", At::Top(width, 2 * kSmallCard.y + kCardGap, 0, -190), kSmallCard, kCardGap, Anchor::kTop);
    // Only one card is built here, and the list controller receives the row that holds it, not the
    // card itself.
    AddSmallCard(row);
    list._uiContainerRewardsItem = row;
    return list;
}

// The counter is a child of the crate, so it moves, scales and hides together with it.
ChestCounterComponent& AddCounter(Under crate) {
    UiRect& bubble = AddBox(crate, "Counter", At::Bottom(104, 104, 240, 60));
    auto& counter = bubble.Owner().Add<ChestCounterComponent>();
    AddImage(bubble, "Plate", At::Fill(), "badge_red");
    counter._counterText = AddText(bubble, "Count", At::Fill(10), kTitle);
    counter._counterCanvasGroup = bubble.Owner().Add<CanvasGroup>();
    // Invisible from the start, so no number shows before the counter's first fade.
    counter._counterCanvasGroup->SetAlpha(0);
    counter._initAlphaCurve = Curve::Linear({{0, 0}, {1, 1}});
    // A dip for a change of number: fully visible at 0, gone at 0.5, back at 1. A quarter of the
    // way through, the alpha is 0.5. The curve above only rises, for the first appearance.
    counter._counterAlphaCurve = Curve::Linear({{0, 1}, {0.5f, 0}, {1, 1}});
    return counter;
}

}  // namespace

void UIChestWindow::Build(UIChestWindow& window) {
    // Darker than most: the crate's light reads best on a plain night.
    AddBackdrop(window, 0.92f);
    auto& controller = window.Owner().Add<UIChestController>();
    window._uiChestController = controller;

    // This marker is a direct child of the window, outside the scaled boxes. OnEnable reads its
    // world position as the point where a chest finishes its fall.
    window._finishMarkerTransform = AddBox(window, "Landing", At::Centre(10, 10, 0, kLandingY));
    UiRect& crates = AddBox(window, "Crates", At::Fill());
    crates.Owner().SetLocalScale(kCrateScale);
    // The position is divided by the scale of the parent box so that the crate rests on the
    // landing marker: -515 / 1.25 = -412 inside the box, which the scale brings back to -515.
    // Change kCrateScale and both still agree.
    UIChestComponent& crate =
        AddCrate(crates, "Crate", At::Centre(420, 560, 0, kLandingY / kCrateScale), ChestType::Small);
    crate.Owner().SetActive(false);
    controller._smallCrate = crate;
    controller._counter = AddCounter(crate);

    UiRect& stage = AddBox(window, "Stage", At::Fill());
    stage.Owner().SetLocalScale(kStageScale);
    // The marker lies in the stage, not in the crate, at the same point as the card below. Both
    // carry the stage's scale, so they stay together when it changes.
    crate._cardPosition = AddBox(stage, "CardPosition", At::Centre(10, 10, 0, kCardMouthY));
    ChestRewardItemComponent& card =
        ChestRewardItemComponent::Create(stage, "Item", At::Centre(640, 800, 0, kCardMouthY));
    card._revealJumpHeight = kCardRise;
    card.Owner().SetActive(false);
    controller._rewardItemComponent = card;

    window._uiChestAllRewardController = AddAllRewards(window);
    // Hidden until SetState turns to AllRewards; SetChest hides it again for the following chest.
    window._uiChestAllRewardController->Owner().SetActive(false);

    // Above everything, so that a tap anywhere counts.
    CustomButton& tap = AddHitArea(window, "TapToContinue", At::Fill());
    window._fullscreenButton = tap;
    AddText(tap, "Hint", At::Bottom(900, 70, 0, 30), kLabel.In(kPale), InGameText::TAP_TO_CONTINUE);

    window._topPanelState.ShowBackground = false;
}

}  // namespace Quarn::UI
