/*
 * Builds the title picture from a table of sprites: first the sky, then the layers in the table's
 * order, then the bar and the text. The returned struct holds references to those last two, so it
 * is valid only as long as they exist.
 */
#include "flow/loading/loading_picture.h"

#include "ui/kit/kit.h"

namespace Quarn {

using namespace Engine;
using namespace UI::Kit;

namespace {

/// One layer of the picture, with its sprite's pivot at `position` from the screen's `anchor`.
struct Layer {
    const char* sprite;
    Vec2 anchor;
    Vec2 position;
    float scale;
    /// It is stretched to the screen's width.
    bool spans = false;
};

constexpr Layer kLayers[] = {
    {"splash/planet", Anchor::kTopRight, {-360, -640}, 1}, {"splash/cloud", Anchor::kLeft, {250, 130}, 1.3f},
    {"splash/cloud", Anchor::kCentre, {260, -30}, 0.9f},   {"splash/valley", Anchor::kBottom, {0, 130}, 1.1f, true},
    {"splash/hill", Anchor::kBottom, {0, 0}, 1, true},     {"splash/rover", Anchor::kBottom, {-60, 420}, 0.9f},
    {"splash/logo", Anchor::kTop, {0, -290}, 1.1f},
};

void AddLayer(Object& parent, const Layer& layer) {
    const Sprite sprite = Sprite::Find(layer.sprite);
    const Vec2 size = sprite.Size() * layer.scale;
    UiRect& rect = UiRect::Create("Layer", &parent).Place(layer.anchor, layer.position, size);
    // `Place` has made the pivot equal to the anchor. Changing it afterwards keeps the anchored
    // position, which now counts to the sprite's pivot.
    rect.SetPivot(sprite.Pivot());
    // `Dock` replaces only the vertical half of `Stretch`. The valley's lower edge thus lies 130
    // above the bottom, and its x position is not used.
    if (layer.spans) rect.Stretch().Dock(Edge::Bottom, layer.position.y, size.y);
    rect.Owner().Add<Image>(sprite);
}

}  // namespace

LoadingPicture LoadingPicture::Build(Object& parent) {
    AddImage(parent, "Sky", At::Fill(), "splash/sky");
    for (const Layer& layer : kLayers) AddLayer(parent, layer);

    return {AddBar(parent, "LoadingBar", At::Bottom(1000, 52, 0, 80), Hue::Brass),
            AddText(parent, "LoadingText", At::Bottom(1600, 70, 0, 145), kLabel)};
}

}  // namespace Quarn
