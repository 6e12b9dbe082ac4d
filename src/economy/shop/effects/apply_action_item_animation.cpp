/*
 * Copies size and colour between the two images and the list of styles: SetBackground applies a
 * style, and FillLast records the current look as the last one.
 */
#include "economy/shop/effects/apply_action_item_animation.h"

namespace Quarn::UI {

void ApplyActionItemAnimation::SetBackground(int backgroundIndex) {
    _index = backgroundIndex;
    // The index is already stored here: with three styles, an index of 3 is remembered and the
    // images keep their look.
    if (backgroundIndex < 0 || static_cast<std::size_t>(backgroundIndex) >= _imageColorArray.size()) return;
    const ShopItemUIStruct& style = _imageColorArray[static_cast<std::size_t>(backgroundIndex)];
    _imageBackground->Box().SetSizeDelta(style.MainBackground);
    _imageBackground->SetColor(style.MainColor);
    _imageShineBackground->Box().SetSizeDelta(style.ShineBackground);
    _imageShineBackground->SetColor(style.ShineColor);
}

void ApplyActionItemAnimation::FillLast() {
    // An empty list has no last element to write to.
    if (_imageColorArray.empty()) return;
    ShopItemUIStruct& last = _imageColorArray.back();
    last.MainBackground = _imageBackground->Box().SizeDelta();
    last.MainColor = _imageBackground->GetColor();
    last.ShineBackground = _imageShineBackground->Box().SizeDelta();
    last.ShineColor = _imageShineBackground->GetColor();
}

}  // namespace Quarn::UI
