/*
 * Builds the kit's passive elements, each starting as a box made by AddBox under the given parent.
 * Images and icons look up their sprite and let pointers through; panels and plates switch the hit
 * target on again. Banners, ribbons, pills and badges put a text on such an image and size it from
 * the image's height, so their place has to provide a height at creation. All words go through
 * SetWords, which handles both localized and plain text.
 */
#include "ui/kit/elements.h"

#include "engine/ui/masks.h"
#include "ui/widgets/ui_text_localization.h"

namespace Quarn::UI::Kit {

using namespace Engine;

namespace {

// A name with a slash is taken as a whole path and an empty one is passed on unchanged: "panel"
// becomes "ui/kit/panel" in that folder, while "ui/kit/rays" stays as it is.
Sprite FindIn(const char* folder, const std::string& sprite) {
    return Sprite::Find(sprite.empty() || sprite.find('/') != std::string::npos ? sprite : folder + sprite);
}

// Undoes the pass-through that AddImage sets, so that a touch on the shape does not reach what
// lies behind it.
Image& Solid(Image& image) {
    image.SetHitTarget(true);
    return image;
}

/// The text's size and its margins are given as parts of the shape's height.
Text& AddTextOn(const Image& shape, const Words& words, float size, float leftMargin, float rightMargin,
                float lift = 0) {
    // Read once, so the text does not follow a later change of the shape's height.
    const float height = shape.Box().Height();
    return AddText(shape, "Text", At::Fill(height * leftMargin, height * lift, height * rightMargin, 0),
                   kLabel.Sized(height * size), words);
}

}  // namespace

UiRect& AddBox(Under parent, std::string name, const At& at) {
    UiRect& box = UiRect::Create(std::move(name), &parent.object);
    at.ApplyTo(box);
    return box;
}

UiRect& AddRow(Under parent, std::string name, const At& at, float spacing, Vec2 alignment) {
    return AddBox(parent, std::move(name), at)
        .Owner()
        .Add<RowLayout>(LineSettings{.spacing = spacing, .alignment = alignment})
        .Box();
}

UiRect& AddColumn(Under parent, std::string name, const At& at, float spacing, Vec2 alignment) {
    return AddBox(parent, std::move(name), at)
        .Owner()
        .Add<ColumnLayout>(LineSettings{.spacing = spacing, .alignment = alignment})
        .Box();
}

UiRect& AddGrid(Under parent, std::string name, const At& at, Vec2 cellSize, float spacing, Vec2 alignment) {
    const GridSettings settings{.cellSize = cellSize, .spacing = Vec2(spacing), .alignment = alignment};
    return AddBox(parent, std::move(name), at).Owner().Add<GridLayout>(settings).Box();
}

Image& AddImage(Under parent, std::string name, const At& at, const std::string& sprite, Color color) {
    Image& image = AddBox(parent, std::move(name), at).Owner().Add<Image>(FindIn("ui/kit/", sprite), color);
    image.SetHitTarget(false);
    const SpriteBorder& border = image.GetSprite().Border();
    // Picks sprites that are sliced at the sides only, such as bars and pills. Their end caps must
    // scale with the height to stay round: a sprite 96 high in a box 48 high gets a scale of 0.5.
    // A box with no height yet keeps the default scale.
    if (border.left > 0 && border.top + border.bottom == 0 && image.Box().Height() > 0) {
        image.SetPixelScale(image.Box().Height() / image.GetSprite().Size().y);
    }
    return image;
}

Image& AddIcon(Under parent, std::string name, const At& at, const std::string& sprite) {
    Image& icon = AddBox(parent, std::move(name), at.Pivoted()).Owner().Add<Image>(FindIn("ui/icons/", sprite));
    icon.SetHitTarget(false);
    icon.SetKeepsAspect(true);
    return icon;
}

Text& AddText(Under parent, std::string name, const At& at, const Font& font, const Words& words) {
    Text& text = AddBox(parent, std::move(name), at).Owner().Add<Text>("", font.Style());
    SetWords(text, words);
    return text;
}

void SetWords(Text& text, const Words& words) {
    // Removed at once, before a new one is added; otherwise the old localization would stay
    // attached to a text that now says something else.
    if (auto* former = text.Owner().Get<UITextLocalization>()) former->DestroyComponentNow();
    if (const auto* tag = std::get_if<InGameText>(&words.value)) {
        text.Owner().Add<UITextLocalization>(text, *tag);
    } else if (const auto* code = std::get_if<CodeText>(&words.value)) {
        text.Owner().Add<UITextLocalization>(text, code->text);
    } else {
        // Takes whatever the two tests above left over. A further kind of words needs its own
        // branch before this one, because std::get throws when the value is not a string.
        text.SetText(std::get<std::string>(words.value));
    }
}

Image& AddPanel(Under parent, std::string name, const At& at) {
    return Solid(AddImage(parent, std::move(name), at, "panel"));
}

Image& AddPlate(Under parent, std::string name, const At& at, Hue hue) {
    // A hue other than Teal or Brass gives the plain row.
    return Solid(AddImage(parent, std::move(name), at,
                          hue == Hue::Teal    ? "row_active"
                          : hue == Hue::Brass ? "row_brass"
                                              : "row"));
}

Image& AddInset(Under parent, std::string name, const At& at) {
    return AddImage(parent, std::move(name), at, "inset");
}

Image& AddShowcase(Under parent, std::string name, const At& at, Color light) {
    Image& well = AddInset(parent, std::move(name), at);
    // AddIcon would look in ui/icons/ for a bare name, hence the whole paths. Rays and glow are
    // the well's first children, so what the caller adds comes after them.
    AddIcon(well, "Rays", At::Fill(6), "ui/kit/rays").SetColor(light.WithAlpha(0.4f));
    AddIcon(well, "Glow", At::Fill(6), "ui/kit/glow").SetColor(light.WithAlpha(0.45f));
    return well;
}

Image& AddDivider(Under parent, const At& at) {
    return AddImage(parent, "Divider", at, "divider");
}

Text& AddBanner(Under parent, std::string name, const At& at, const Words& words, Hue hue) {
    const char* sprite = hue == Hue::Teal ? "banner_teal" : hue == Hue::Stop ? "banner_stop" : "banner";
    // At a height of 112 the letters are 56 high with about 62 free on each side. The last value
    // lifts the lower edge of the text's box by about 11.
    return AddTextOn(AddImage(parent, std::move(name), at, sprite), words, 0.5f, 0.55f, 0.55f, 0.1f);
}

Text& AddRibbon(Under parent, std::string name, const At& at, const Words& words, Hue hue) {
    // A hue without a ribbon of its own, Stop included, gets the red one.
    const std::string colour = hue == Hue::Go       ? "green"
                               : hue == Hue::Brass  ? "brass"
                               : hue == Hue::Purple ? "purple"
                                                    : "red";
    return AddTextOn(AddImage(parent, std::move(name), at, "ribbon_" + colour), words, 0.54f, 0.45f, 0.45f);
}

Text& AddPill(Under parent, std::string name, const At& at, const std::string& icon, const Words& words) {
    Image& pill = AddImage(parent, std::move(name), at, "pill");
    const float side = pill.Box().Height();
    if (!icon.empty()) AddIcon(pill, "Icon", At::Left(side, side), icon);
    // On a pill 72 high the icon fills the first 72 units and the text starts at 75.6, just past
    // it; without an icon it starts at 21.6.
    return AddTextOn(pill, words, 0.55f, icon.empty() ? 0.3f : 1.05f, 0.3f);
}

Text& AddLevelBadge(Under parent, std::string name, const At& at, const Words& words) {
    return AddTextOn(AddImage(parent, std::move(name), at, "badge_level"), words, 0.5f, 0.12f, 0.12f);
}

}  // namespace Quarn::UI::Kit
