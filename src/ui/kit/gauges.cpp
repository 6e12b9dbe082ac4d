/*
 * Builds bars, prices, star rows and cards, and changes what they show. The Add functions make the
 * children once and leave them with a component, whose setters then restyle, resize or switch
 * those same children. A card contains a bar, and its lower edge shows either that bar or a
 * caption.
 */
#include "ui/kit/gauges.h"

#include "data/currency/text_formatter.h"
#include "engine/base/format.h"

namespace Quarn::UI::Kit {

using namespace Engine;

namespace {

constexpr int kPriceIconPercent = 120;

std::string FillSprite(Hue hue) {
    // In the order of `Hue`, so a change there needs one here. `Blue` and `Purple` fall back to
    // teal, and `Locked` to white; a hue past the end throws.
    constexpr std::array kNames{"green", "red", "brass", "teal", "white", "teal", "teal", "white"};
    return std::string("ui/kit/bar_fill_") + kNames.at(static_cast<std::size_t>(hue));
}

/// The room inside the track's rim.
UiRect& AddGroove(const Image& track) {
    // A track 44 high gets a rim of 5.5 on all sides, which leaves a groove 33 high.
    return AddBox(track, "Groove", At::Fill(track.Box().Height() / 8));
}

}  // namespace

void Bar::SetCount(int count, int needed) {
    // With nothing needed the bar is full and its text is the bare count, which also avoids
    // dividing by zero. 3 of 10 gives 0.3.
    SetValue(needed > 0 ? static_cast<float>(count) / static_cast<float>(needed) : 1);
    _label->SetText(needed > 0 ? Format("{0}/{1}", count, needed) : std::to_string(count));
}

void Bar::SetGain(float fraction) {
    // The image has no margins in the groove, so its right anchor alone sets its width: 0.5 covers
    // half, and 0 leaves nothing to see.
    _gain->Box().SetAnchorMax({Clamp01(fraction), 1});
}

void Bar::SetHue(Hue hue) {
    _fillImage->SetSprite(FillSprite(hue));
}

Bar& AddBar(Under parent, std::string name, const At& at, Hue hue) {
    Image& track = AddImage(parent, std::move(name), at, "bar_track");
    UiRect& groove = AddGroove(track);
    // Made before the fill, which therefore covers it: with a value of 0.4 and a gain of 0.6,
    // green shows from 0.4 to 0.6.
    Image& gain = AddImage(groove, "Gain", At::Fill(), FillSprite(Hue::Go));
    Image& fill = AddImage(groove, "Fill", At::Fill(), FillSprite(hue));
    Text& label = AddText(track, "Label", At::Fill(10, -4, 10, -4), kSmall.Sized(track.Box().Height() * 0.68f));
    Bar& bar = track.Owner().Add<Bar>(fill, gain, label);
    bar.SetInteractable(false);
    bar.SetFill(&fill.Box());
    bar.SetGain(0);
    return bar;
}

CustomSliderUI& AddFillBar(Under parent, std::string name, const At& at, Hue hue) {
    Image& track = AddImage(parent, std::move(name), at, "bar_track");
    Image& fill = AddImage(AddGroove(track), "Fill", At::Fill(), FillSprite(hue));
    // The image keeps the full size of the groove, and the fill amount decides how much of it is
    // drawn.
    fill.SetFill(FillMethod::LeftToRight);
    fill.SetFillAmount(0);
    return track.Owner().Add<CustomSliderUI>(fill);
}

std::string PriceText(const GameCurrency::CurrencyItem& amount) {
    // A range is returned as the currency item formats it, without the enlarged icon put before a
    // single amount.
    if (amount.IsRange()) return amount.GetFormattedValue();
    return amount.GetFormattedType(kPriceIconPercent) + " " + TextFormatter::FormatNumber(amount.Price());
}

Price& AddPrice(Under parent, std::string name, const At& at, const Font& font) {
    return AddBox(parent, std::move(name), at).Owner().Add<Price>("", font.Style());
}

void Stars::SetEarned(int count) {
    for (Object* star : Owner().Children()) {
        // Sibling indices start at 0, so a count of 2 lights the stars 0 and 1. The row must hold
        // nothing but stars, as a further child would be counted and painted too.
        star->Get<Image>()->SetSprite(star->SiblingIndex() < count ? "ui/icons/star" : "ui/icons/star_empty");
    }
}

Stars& AddStars(Under parent, std::string name, const At& at, int count) {
    UiRect& row = AddRow(parent, std::move(name), at, 0);
    for (int i = 1; i <= count; ++i)
        AddIcon(row, Format("Star{0}", i), At::Size(row.Height(), row.Height()), "star_empty");
    return row.Owner().Add<Stars>();
}

void Card::Show(RarityType rarity, const Sprite& picture) {
    Face->SetSprite(CardSprite(rarity));
    Picture->SetSprite(picture);
    // An empty sprite switches the picture off, so that a reused card does not keep an empty image
    // on show.
    Picture->Owner().SetActive(static_cast<bool>(picture));
}

void Card::SetLevel(int level) {
    Level->SetText(std::to_string(level));
    // The text sits inside its badge, so its parent is switched to hide both.
    Level->Owner().Parent()->SetActive(level > 0);
}

void Card::SetProgress(int count, int needed) {
    // The bar and the caption share one place. This and `SetCaption` each undo the other, so they
    // can be called in any order and the last one shows.
    Caption->SetText("");
    Progress->Owner().SetActive(true);
    Progress->SetCount(count, needed);
    // The test for nothing needed comes first, or such a bar would turn green: 0 of 0 is brass, 5
    // of 10 teal, and 10 of 10 green.
    Progress->SetHue(needed <= 0 ? Hue::Brass : count >= needed ? Hue::Go : Hue::Teal);
}

void Card::SetCaption(std::string text) {
    Progress->Owner().SetActive(false);
    Caption->SetText(std::move(text));
}

Sprite CardSprite(RarityType rarity) {
    constexpr std::array kNames{"blue", "purple", "orange", "gold"};
    // Indexed by the value of the rarity, so the names must keep its order; a value past the
    // fourth throws.
    return Sprite::Find(std::string("ui/kit/card_") + kNames.at(static_cast<std::size_t>(rarity)));
}

Card& AddCard(Under parent, std::string name, const At& at) {
    Image& face = AddImage(parent, std::move(name), at.Pivoted(), "card_neutral");
    // The sizes below are written for a card 232 wide. At 116, `k` is 0.5 and the picture's side
    // margins shrink from 26 to 13.
    const float k = face.Box().Width() / kCardSize.x;
    face.SetPixelScale(k);
    Card& card = face.Owner().Add<Card>();
    card.Face = face;
    card.Picture = AddIcon(face, "Picture", At::Fill(26 * k, 80 * k, 26 * k, 30 * k));
    card.Progress = AddBar(face, "Progress", At::AlongBottom(44 * k, 32 * k, 20 * k));
    card.Caption = AddText(face, "Caption", At::AlongBottom(56 * k, 26 * k, 18 * k), kLabel.Sized(40 * k));
    card.Level = AddLevelBadge(face, "Level", At::TopLeft(76 * k, 76 * k, -12 * k, 12 * k));
    card.Picture->Owner().SetActive(false);
    card.Progress->Owner().SetActive(false);
    card.SetLevel(0);
    return card;
}

}  // namespace Quarn::UI::Kit
