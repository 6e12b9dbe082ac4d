// How the shop's items look. Each `Create` makes an inactive template for its section to copy.

#include "core/texts/translate.h"
#include "economy/shop/effects/shop_item_ui_animation.h"
#include "economy/shop/items/ad_item_ui.h"
#include "economy/shop/items/bells_iap_item.h"
#include "economy/shop/items/crystals_iap_item.h"
#include "economy/shop/items/daily_sale_item_ui.h"
#include "economy/shop/items/exchange_items.h"
#include "economy/shop/items/part_pack_sale_item_ui.h"
#include "economy/shop/items/special_offer_items.h"
#include "engine/ui/masks.h"
#include "engine/ui/ui_particles.h"
#include "ui/kit/kit.h"
#include "ui/text/inline_sprites.h"

namespace Quarn::UI {

using namespace Engine;
using namespace Kit;

namespace {

// The heights above the button are sums on these two. The button fills 20 to 124 from the card's
// foot, a line at `kButtonHeight + 24` that is 72 high fills 128 to 200, and the well of
// `AddFrame` begins at 104 + 96 = 200. Change one number and the others must follow, or the line
// runs into the button or the picture.
constexpr float kButtonHeight = 104;
constexpr float kPad = 20;

// Adds the component to a box that is already switched off. The parts that it refers to are
// assigned by `Create` only after this returns, while an `OnCreate` such as that of the special
// offers already needs `BtnBuy`. So the component must not start here, but on a copy that is
// switched on when complete.
template <class T>
T& AddItem(Under parent, std::string name, const At& at) {
    Object& root = AddBox(parent, std::move(name), at).Owner();
    root.SetActive(false);
    return root.Add<T>();
}

/// The card that an item stands on, and its picture's well: the upper part of the card.
struct ItemFrame {
    // References to parts that live in the item's tree, so the frame may be returned by value and
    // dropped once `Create` has hung its pieces on them.
    Image& card;
    Image& well;
};

// The card fills the whole item and the well is its child, so whatever hangs on the well is placed
// from the well's edges and not from the card's.
ItemFrame AddFrame(Under item, const At& at, const std::string& cardSprite = "card_neutral") {
    const float height = at.sizeDelta.y;
    Image& card = AddImage(item, "Card", At::Fill(), cardSprite);
    // 104 + 96 = 200 stay free below the well for the line of text and the button; the other three
    // sides keep 20.
    Image& well = AddShowcase(card, "Well", At::Fill(kPad, kButtonHeight + 96, kPad, kPad));
    (void)height;
    return {card, well};
}

// `width` is that of the card, not of the button: a card 300 wide gets a button of 300 - 2 * 20 =
// 260. The button starts without words, as each item writes its price or advert count into the
// label later.
PushButton& AddItemButton(Image& card, float width, Hue hue, const std::string& icon = {}) {
    return AddButton(card, "Buy", At::Bottom(width - 2 * kPad, kButtonHeight, 0, kPad), hue, {}, icon);
}

/// Motes that rise from behind a pack's picture; their number is a burst that the item's look sets.
ParticleSystem& AddSparks(Under parent) {
    // The opacity runs from 0 up to 0.9 at three tenths of a mote's life and back to 0 at its end,
    // so that no mote pops in or vanishes at once. They start 40 below the middle, spread over a
    // box 160 wide.
    const ParticleSettings sparks{.sprites = {Sprite::Find("fx/sparkle")},
                                  .rate = 3,
                                  .burst = 6,
                                  .duration = 2,
                                  .loop = true,
                                  .shape = {.position = {0, -40}, .angle = 90, .arc = 50, .box = {160, 30}},
                                  .lifetime = {1.2f, 2.0f},
                                  .speed = {30, 70},
                                  .size = {14, 26},
                                  .alphaOverLife = Curve::Smooth({{0, 0}, {0.3f, 0.9f}, {1, 0}})};
    // Callers get the particle system and not its box, as that is what an item's look has to
    // reach.
    return AddBox(parent, "Sparks", At::Fill()).Owner().Add<UiParticles>(sparks).System();
}

/// Three looks of growing worth, chosen by the rows' effect numbers.
std::vector<ShopItemEffect::EffectSetting> WorthLooks(Color colour) {
    // The order of the looks is their meaning, so a new one cannot be put between them without
    // changing which rows get which. Everything grows from one to the next: the first size from
    // 170 to 230, the opacity of `colour` from 0.35 to 0.8, and the last number from 4 to 14. Only
    // the third look turns its second colour from white to brass.
    return {{{170, 170}, colour.WithAlpha(0.35f), {110, 110}, kWhite.WithAlpha(0.15f), 4},
            {{200, 200}, colour.WithAlpha(0.55f), {140, 140}, kWhite.WithAlpha(0.3f), 8},
            {{230, 230}, colour.WithAlpha(0.8f), {170, 170}, kBrass.WithAlpha(0.45f), 14}};
}

// The component sits on the item while its pictures hang in the well. Call this before adding the
// item's icon: glow, shine and sparks are then earlier children of the well and are drawn behind
// it.
ShopItemEffect& AddEffect(Object& item, Image& well, Color colour) {
    auto& effect = item.Add<ShopItemEffect>();
    effect.ImgBackgroud = AddImage(well, "Glow", At::Centre(200, 200), "glow", colour);
    effect.ImgShine = AddImage(well, "Shine", At::Centre(150, 150), "shine");
    effect.VFX = AddSparks(well);
    effect.Settings = WorthLooks(colour);
    return effect;
}

// The pictures are numbered from 1 but stored from 0: `Pictures("coins", 6)` looks up
// `shop/coins_1` to `shop/coins_6`, and `coins_1` lands at index 0. A `count` of 0 gives an empty
// list.
SpritesData Pictures(const std::string& kind, int count) {
    SpritesData data;
    data.Folders = {"shop"};
    for (int i = 1; i <= count; ++i) data.Sprite.push_back(Sprite::Find("shop/" + kind + "_" + std::to_string(i)));
    return data;
}

/// The corner sticker with its sweeping light.
UIShopItemLabel& AddCornerLabel(Image& card, Text*& text) {
    // `AddRibbon` hands back the words, and the ribbon itself is their parent, which is why the
    // code below climbs one step up. `text` is an output: whatever the caller had in it is
    // replaced.
    Text& words = AddRibbon(card, "Lab", At::TopLeft(230, 56, -12, 12));
    text = &words;
    Object& ribbon = *words.Owner().Parent();
    auto& label = ribbon.Add<UIShopItemLabel>();
    label._labelBackground = *ribbon.Get<Image>();
    // The light waits outside the sticker's edge, where the mask hides it, until it sweeps.
    UiRect& window = AddBox(ribbon, "LightWindow", At::Fill());
    // The mask sits on a window of its own inside the ribbon, so it cuts the light alone and
    // leaves the ribbon and its words whole.
    window.Owner().Add<RectMask>();
    // The offset of -60 equals the light's width, so at rest its right edge just touches the
    // sticker's left one.
    label._labelLight = AddImage(window, "Light", At::Left(60, 56, -60, 0), "shine", kWhite.WithAlpha(0.5f));
    label._labelText = words;
    // The window was added after the words and would be drawn over them. Moving the words to the
    // end lets the light pass behind them.
    words.Owner().SetAsLastSibling();
    return label;
}

}  // namespace

// The icon gets no sprite here. The seven pictures go into `Icons`, for the component to choose
// from once it knows its row.
CrystalsIAPItem& CrystalsIAPItem::Create(Under parent, std::string name, const At& at) {
    auto& item = AddItem<CrystalsIAPItem>(parent, std::move(name), at);
    const ItemFrame frame = AddFrame(item, at, "card_purple");
    item.Effect = AddEffect(item.Owner(), frame.well, Color::Hex(0xe98cff));
    item.Icon = AddIcon(frame.well, "Icon", At::Fill(30));
    item.Icons = Pictures("crystals", 7);
    item.TxtDesc = AddText(frame.card, "Amount", At::Bottom(at.sizeDelta.x - 2 * kPad, 72, 0, kButtonHeight + 24),
                           kHeading.In(Color::Hex(0xf7c9ff)));
    // Filled by `AddCornerLabel`, so that call has to come before the two lines that follow the
    // pointer.
    Text* lab = nullptr;
    AddCornerLabel(frame.card, lab);
    item.TxtLab = *lab;
    // Refers to the whole ribbon and not to its words, so that switching it off takes the
    // background and the light along.
    item.Lab = *lab->Owner().Parent();
    item.BtnBuy = AddItemButton(frame.card, at.sizeDelta.x, Hue::Go);
    item.TxtBtnBuy = item.BtnBuy->Label();
    // Inline tags such as `<sprite=0>` in the label draw from this sheet, so it must be set on any
    // label whose text holds an advert icon.
    item.TxtBtnBuy->SetSpriteSheet(AdvertSpriteSheet());
    return item;
}

// This item has one fixed picture, so it needs neither a list of pictures nor a `ShopItemEffect`.
BellsIAPItem& BellsIAPItem::Create(Under parent, std::string name, const At& at) {
    auto& item = AddItem<BellsIAPItem>(parent, std::move(name), at);
    const ItemFrame frame = AddFrame(item, at, "card_gold");
    AddIcon(frame.well, "Icon", At::Fill(30)).SetSprite(Sprite::Find("shop/bells_2"));
    item.BtnBuy = AddItemButton(frame.card, at.sizeDelta.x, Hue::Go);
    item.TextDes = item.BtnBuy->Label();
    // This box covers the whole face of the button, so its text shares the place of `TextDes`. The
    // two are held apart so that each can be shown without the other.
    item.WatchAd = AddBox(*item.BtnBuy, "WatchAd", At::Fill()).Owner();
    item.TextWatchAd = AddText(*item.WatchAd, "Text", At::Fill(16, 8, 16, 8), kLabel);
    item.TextWatchAd->SetSpriteSheet(AdvertSpriteSheet());
    return item;
}

// Built like the crystals' card, but without the corner sticker. The label keeps its plain sprite
// settings, as this item is paid for and not earned by adverts.
ExchangedCoinItem& ExchangedCoinItem::Create(Under parent, std::string name, const At& at) {
    auto& item = AddItem<ExchangedCoinItem>(parent, std::move(name), at);
    const ItemFrame frame = AddFrame(item, at, "card_gold");
    item.Effect = AddEffect(item.Owner(), frame.well, kBrass);
    item.Icon = AddIcon(frame.well, "Icon", At::Fill(30));
    item.IconData = Pictures("coins", 6);
    item.TxtCount = AddText(frame.card, "Count", At::Bottom(at.sizeDelta.x - 2 * kPad, 72, 0, kButtonHeight + 24),
                            kHeading.In(kBrass));
    item.BtnBuy = AddItemButton(frame.card, at.sizeDelta.x, Hue::Go);
    item.TxtCost = item.BtnBuy->Label();
    return item;
}

// The glow is one fixed image here, not a `ShopItemEffect`, so it looks the same for every row.
ExchangeKeycardItem& ExchangeKeycardItem::Create(Under parent, std::string name, const At& at) {
    auto& item = AddItem<ExchangeKeycardItem>(parent, std::move(name), at);
    const ItemFrame frame = AddFrame(item, at, "card_blue");
    AddImage(frame.well, "Glow", At::Centre(240, 240), "glow", kTeal.WithAlpha(0.6f));
    // The icon leaves 60 free at the top against 30 at the bottom, which gives the header's strip
    // of 56 its room.
    item.Icon = AddIcon(frame.well, "Icon", At::Fill(36, 30, 36, 60));
    item.IconData = Pictures("keycards", 3);
    item.TxtHeader = AddText(frame.well, "Header", At::AlongTop(56, 0, 10), kSmall.Sized(34));
    item.TxtCount = AddText(frame.card, "Count", At::Bottom(at.sizeDelta.x - 2 * kPad, 72, 0, kButtonHeight + 24),
                            kHeading.In(kTeal));
    item.BtnBuy = AddItemButton(frame.card, at.sizeDelta.x, Hue::Go);
    item.TxtCost = item.BtnBuy->Label();
    return item;
}

// Does not use `AddFrame`, as the card's sprite changes with the look and the name needs a strip
// of its own above the well. `ImgBg`, `Glow` and `Bottom` are kept as members because each look
// brings its own sprite or colour for them.
PartPackSaleItemUI& PartPackSaleItemUI::Create(Under parent, std::string name, const At& at) {
    auto& item = AddItem<PartPackSaleItemUI>(parent, std::move(name), at);
    item.ImgBg = AddImage(item, "Card", At::Fill(), "card_blue");
    item.TxtHeader = AddText(*item.ImgBg, "Header", At::AlongTop(56, 0, kPad), kLabel.Sized(36));
    // 104 + 20 + 14 = 138 from the card's foot, so the well ends 14 above the button. With no line
    // of text between them, it can reach lower than the wells of the other items. The 84 at the
    // top leaves room for the header.
    Image& well = AddInset(*item.ImgBg, "Well", At::Fill(kPad, kButtonHeight + kPad + 14, kPad, 84));
    item.Glow = AddImage(well, "Glow", At::Centre(300, 300), "glow");
    // The box stands on a lit floor: it fills the well above it and rests with its foot on the floor's middle,
    // whatever the shape of its picture, so that no bare band shows beneath it.
    constexpr float kFloor = 40;
    // The chest's foot below is at `kFloor / 2` = 20, so a change of the floor's height moves both
    // together.
    item.Bottom = AddImage(well, "Bottom", At::AlongBottom(kFloor, 0, 8), "rounded");
    item.Shine = AddImage(well, "Shine", At::Bottom(260, 60, 0, 0), "glow");
    // The pivot at the bottom decides where the height goes that a picture of another shape leaves
    // unused. One twice as wide as high, in a space of 200 by 200, is drawn 200 by 100, and the
    // spare 100 lies above it and not under its foot.
    Image& chest = AddBox(well, "Chest", At::Fill(16, kFloor / 2, 16, 8).Pivoted(Anchor::kBottom)).Owner().Add<Image>();
    // The chest covers most of the well, so it is kept from catching taps itself.
    chest.SetHitTarget(false);
    chest.SetKeepsAspect(true);
    item.IconChest = chest;
    item.BtnBuy = AddItemButton(*item.ImgBg, at.sizeDelta.x, Hue::Go);
    item.TxtPrice = item.BtnBuy->Label();
    // The count of boxes the keycards pay for sits on the picture's corner, inside the card: on the card's own corner
    // it covered the end of a long name and stood out against the panel's edge.
    Image& tips = AddImage(well, "RedTips", At::TopRight(60, 60, 10, 10), "badge_red");
    item.TxtCount = AddText(tips, "Count", At::Fill(8), kSmall);
    // The badge holds the count as its child, so one switch hides both.
    item.RedTips = tips.Owner();

    // The braces fill `PackItemUIBinding` by position, so this order must match the order of its
    // fields. Card sprites and chest sprites come from different folders, and the arguments name
    // just the last part of each path.
    const auto look = [](const char* name, const char* card, const char* chest, Color bottom, Color glow) {
        return PackItemUIBinding{name, Sprite::Find(std::string("ui/kit/") + card),
                                 Sprite::Find(std::string("ui/rewards/") + chest), bottom, glow};
    };
    // The names are what `GetBinding` searches by, and it throws for one that is not here, so a
    // new `Binding` in the pack rows needs a look in this list first. `Preview` goes by position
    // instead. The last four share one chest and are told apart by card and colours.
    item.Bindings = {look("small", "card_blue", "chest_small", Color::Hex(0x2f6fd6), Color::Hex(0x8fc3ff)),
                     look("medium", "card_purple", "chest_medium", Color::Hex(0x7a3fc4), Color::Hex(0xd3a6ff)),
                     look("sand", "card_purple", "chest_big", Color::Hex(0xb8742a), Color::Hex(0xffc56b)),
                     look("cave", "card_purple", "chest_big", Color::Hex(0x6b2fa8), Color::Hex(0xc77dff)),
                     look("ice", "card_orange", "chest_big", Color::Hex(0x3d8fb5), Color::Hex(0xbff3ff)),
                     look("acid", "card_orange", "chest_big", Color::Hex(0x6e9a1e), Color::Hex(0xd8ff5c))};
    return item;
}

// The watch button, the mark for claimed, the lock and the progress bar all take the same place at
// the card's foot, each made over the one before. None is switched off here, so the component has
// to show just the one that fits its state.
AdItemUI& AdItemUI::Create(Under parent, std::string name, const At& at) {
    auto& item = AddItem<AdItemUI>(parent, std::move(name), at);
    const ItemFrame frame = AddFrame(item, at, "card_neutral");
    item.BackLight = AddImage(frame.well, "BackLight", At::Centre(260, 260), "glow", kWhite.WithAlpha(0.7f));
    item.Particle = AddSparks(frame.well);
    item.Icon = AddIcon(frame.well, "Icon", At::Fill(40));
    item.TxtCount =
        AddText(frame.card, "Count", At::Bottom(at.sizeDelta.x - 2 * kPad, 72, 0, kButtonHeight + 24), kHeading);
    const float width = at.sizeDelta.x - 2 * kPad;
    // The button's only words are the first picture of the sheet that is set on the next line.
    item.BtnWatch =
        AddButton(frame.card, "Watch", At::Bottom(width, kButtonHeight, 0, kPad), Hue::Go, "<sprite=0>", {});
    item.BtnWatch->Label().SetSpriteSheet(AdvertSpriteSheet());

    // The check ends at 14 + 70 = 84 and the words begin at 90, so a long translation stays clear
    // of it. The locked state below uses the same measures.
    Image& done = AddImage(frame.card, "TipsComplete", At::Bottom(width, kButtonHeight, 0, kPad), "rounded",
                           kInk.WithAlpha(0.7f));
    AddIcon(done, "Check", At::Left(70, 70, 14, 0), "check");
    AddText(done, "Text", At::Fill(90, 6, 14, 6), kLabel.In(kGo), InGameText::CLAIMED);
    item.TipsComplete = done.Owner();

    Image& locked =
        AddImage(frame.card, "StateLocked", At::Bottom(width, kButtonHeight, 0, kPad), "rounded", kInk.WithAlpha(0.7f));
    AddIcon(locked, "Lock", At::Left(70, 70, 14, 0), "lock");
    AddText(locked, "Text", At::Fill(90, 6, 14, 6), kLabel.In(kMuted), InGameText::LOCKED);
    item.StateLocked = locked.Owner();

    // A bare box without a background, so whatever stays active behind it shows through. The lock
    // ends at 64 and the bar begins at 76; 30 off its top and bottom leave the bar 104 - 60 = 44
    // high.
    UiRect& progress = AddBox(frame.card, "ProgressInfo", At::Bottom(width, kButtonHeight, 0, kPad));
    AddIcon(progress, "Lock", At::Left(64, 64, 0, 0), "lock");
    item.Slider = AddBar(progress, "Slider", At::Fill(76, 30, 0, 30));
    item.ProgressInfo = progress.Owner();
    return item;
}

// One card serves both kinds of goods. The currency's picture and the part's picture each have a
// box of their own in the same well, so that the component can show either.
DailySaleItemUI& DailySaleItemUI::Create(Under parent, std::string name, const At& at) {
    auto& item = AddItem<DailySaleItemUI>(parent, std::move(name), at);
    const ItemFrame frame = AddFrame(item, at, "card_neutral");
    const float width = at.sizeDelta.x - 2 * kPad;
    item.ImgShine = AddImage(frame.well, "Shine", At::Centre(260, 260), "glow");
    UiRect& currency = AddBox(frame.well, "Currency", At::Fill(30));
    item.CurrencyIcon = AddIcon(currency, "Icon", At::Fill());
    item.CurrencyIconCanvasGroup = currency.Owner();
    // The 60 left free below the part clears the card slider, whose strip is 44 high. The currency
    // has no slider and fills the well more evenly.
    UiRect& part = AddBox(frame.well, "Part", At::Fill(40, 60, 40, 20));
    item.PartIcon = AddIcon(part, "Icon", At::Fill());
    item.PartIconCanvasGroup = part.Owner();
    UiRect& slider = AddBox(frame.well, "CardSlider", At::AlongBottom(44, 0, 10));
    item.CardSliderAnimation = CardSliderAnimationUI::Create(slider, CardSliderAnimationUI::Header::None, true);
    // `AddRibbon` returns the words, so their parent is taken here and for `TipsFull`: hiding the
    // words alone would leave an empty ribbon.
    item.TipsNewPart =
        *AddRibbon(frame.well, "TipsNewPart", At::TopRight(160, 56, 6, 6), InGameText::NEW, Hue::Go).Owner().Parent();
    item.TipsFull =
        *AddRibbon(frame.well, "TipsFull", At::Top(220, 56, 0, -6), CodeText{"已全收集"}, Hue::Brass).Owner().Parent();
    UiRect& cost = AddBox(frame.card, "TipsCostInfo", At::Bottom(width, 72, 0, kButtonHeight + 24));
    item.TipsCostInfo = cost.Owner();
    item.TxtCount = AddText(cost, "Count", At::Fill(), kHeading);
    item.BtnBuy = AddItemButton(frame.card, at.sizeDelta.x, Hue::Go);
    item.TxtPrice = item.BtnBuy->Label();
    // Bought: the button gives way to a mark, and the picture dims.
    Image& locked = AddImage(frame.well, "TipsLocked", At::Fill(), "rounded", kInk.WithAlpha(0.55f));
    // Lies exactly over the buy button and is made after it. It drops the 0.7 opacity used on the
    // advert item, so the price does not show through. The dimming sheet is likewise the last
    // child of the well, and so covers the pictures, the slider and the ribbons.
    Image& done = AddImage(frame.card, "TipsComplete", At::Bottom(width, kButtonHeight, 0, kPad), "rounded", kInk);
    AddIcon(done, "Check", At::Left(70, 70, 14, 0), "check");
    AddText(done, "Text", At::Fill(90, 6, 14, 6), kLabel.In(kGo), InGameText::SOLD);
    item.TipsComplete = done.Owner();
    item.TipsLocked = locked.Owner();
    return item;
}

// The special offers stand in tall cards, their picture above, their words and button below.

namespace {

struct OfferFrame {
    Image& card;
    Text& title;
    Image& well;
};

// `title` may be empty: of the offers below only the star pass gives its words here, and the
// others keep the returned text and write it when they are shown.
OfferFrame AddOfferFrame(Under item, const At& at, const std::string& picture, const Words& title) {
    Image& card = AddImage(item, "Card", At::Fill(), "card_orange");
    Text& header = AddText(card, "Header", At::AlongTop(70, 0, kPad), kLabel, title);
    // The well begins at 104 + 130 = 234 from the card's foot. A caption fills 136 to 220 and a
    // timer or goods row 140 to 212, so either fits between button and picture.
    Image& well = AddShowcase(card, "Well", At::Fill(kPad, kButtonHeight + 130, kPad, kPad + 80));
    AddIcon(well, "Picture", At::Fill(20), picture);
    (void)at;
    return {card, header, well};
}

/// A line on what the offer holds, between its picture and its button: white and outlined, as pale words do not read
/// on the orange card.
void AddOfferCaption(Image& card, float width, InGameText caption) {
    // `width` is the card's, as with the button; the padding comes off here.
    AddText(card, "Caption", At::Bottom(width - 2 * kPad, 84, 0, kButtonHeight + 32), kSmall.Sized(34).Wrapped(),
            caption);
}

// `label` is an output only, and callers pass a null pointer that is set before they read it.
PushButton& AddAdvertButton(Image& card, float width, Text*& label) {
    PushButton& button = AddItemButton(card, width, Hue::Go);
    label = &button.Label();
    label->SetSpriteSheet(AdvertSpriteSheet());
    return button;
}

}  // namespace

// Has no member for its title, since that is fixed by the frame.
StarPassIAPItem& StarPassIAPItem::Create(Under parent, std::string name, const At& at) {
    auto& item = AddItem<StarPassIAPItem>(parent, std::move(name), at);
    const OfferFrame frame = AddOfferFrame(item, at, "shop/offer_star_pass", InGameText::STAR_PASS);
    AddOfferCaption(frame.card, at.sizeDelta.x, InGameText::STAR_PASS_INCLUDES);
    Text* label = nullptr;
    item.BtnBuy = AddAdvertButton(frame.card, at.sizeDelta.x, label);
    item.TxtAdCount = *label;
    return item;
}

// Takes the plain button, as this offer shows a price and not a count of adverts.
SportPackIAPItem& SportPackIAPItem::Create(Under parent, std::string name, const At& at) {
    auto& item = AddItem<SportPackIAPItem>(parent, std::move(name), at);
    const OfferFrame frame = AddOfferFrame(item, at, "shop/offer_sport_pack", {});
    AddOfferCaption(frame.card, at.sizeDelta.x, InGameText::SPEED_OFFER_DESCRIPTION);
    item.TxtHeader = frame.title;
    item.BtnBuy = AddItemButton(frame.card, at.sizeDelta.x, Hue::Go);
    item.TxtPrice = item.BtnBuy->Label();
    return item;
}

// The picture and caption are fixed here, while title and advert count wait for `SwitchOn`.
FirstPackIAPItem& FirstPackIAPItem::Create(Under parent, std::string name, const At& at) {
    auto& item = AddItem<FirstPackIAPItem>(parent, std::move(name), at);
    const OfferFrame frame = AddOfferFrame(item, at, "shop/offer_first_pack", {});
    AddOfferCaption(frame.card, at.sizeDelta.x, InGameText::STARTER_PACK_OFFER_DESCRIPTION);
    item.TxtHeader = frame.title;
    Text* label = nullptr;
    item.BtnBuy = AddAdvertButton(frame.card, at.sizeDelta.x, label);
    item.TxtAdCount = *label;
    return item;
}

// The timer takes the place where other offers have their caption, so adding one would put the two
// on top of each other.
NewPeoplePackIAPItem& NewPeoplePackIAPItem::Create(Under parent, std::string name, const At& at) {
    auto& item = AddItem<NewPeoplePackIAPItem>(parent, std::move(name), at);
    const OfferFrame frame = AddOfferFrame(item, at, "shop/offer_new_player_pack", {});
    item.TxtHeader = frame.title;
    Text& time =
        AddPill(frame.card, "Timer", At::Bottom(at.sizeDelta.x - 2 * kPad, 72, 0, kButtonHeight + 36), "clock");
    item.TxtTime = time;
    // The pill around the time, so that hiding it removes the clock as well.
    item.TimerInfo = *time.Owner().Parent();
    Text* label = nullptr;
    item.BtnBuy = AddAdvertButton(frame.card, at.sizeDelta.x, label);
    item.TxtAdCount = *label;
    return item;
}

PrototypeIAPItem& PrototypeIAPItem::Create(Under parent, std::string name, const At& at) {
    auto& item = AddItem<PrototypeIAPItem>(parent, std::move(name), at);
    const OfferFrame frame = AddOfferFrame(item, at, "shop/offer_proto_pack", {});
    item.TxtHeader = frame.title;
    // The five entries have fixed widths, 54 + 54 + 104 + 54 + 76 = 342 before the spacing. The
    // row is 40 narrower than the card, so a card under 382 could not hold them.
    UiRect& goods = AddRow(frame.card, "Goods", At::Bottom(at.sizeDelta.x - 2 * kPad, 72, 0, kButtonHeight + 36), 8);
    // The coins and crystals come free with the parts.
    AddIcon(goods, "Gift", At::Size(54, 54), "gift");
    AddIcon(goods, "CoinIcon", At::Size(54, 54), "coin");
    item.TxtCoin = AddText(goods, "Coins", At::Size(104, 64), kLabel.Left().In(kBrass));
    AddIcon(goods, "CrystalIcon", At::Size(54, 54), "crystal");
    item.TxtDiamond = AddText(goods, "Crystals", At::Size(76, 64), kLabel.Left().In(Color::Hex(0xf7c9ff)));
    Text* label = nullptr;
    item.BtnBuy = AddAdvertButton(frame.card, at.sizeDelta.x, label);
    item.TxtAdCount = *label;
    return item;
}

}  // namespace Quarn::UI
