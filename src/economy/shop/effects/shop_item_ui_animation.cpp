/*
 * Dresses a shop item in one of its looks and builds the tween that shows it off. SetBackground
 * remembers the index that GetSequence later uses to find the particle count, so it is to be
 * called before GetSequence. The label adds its own sweep to the end of that tween.
 */
#include "economy/shop/effects/shop_item_ui_animation.h"

#include "core/texts/translate.h"
#include "engine/tween/tweens.h"

namespace Quarn::UI {

using namespace Engine;

namespace {

constexpr float kParticlesPause = 0.5f;
constexpr float kLabelLightSeconds = 0.3f;

}  // namespace

void UIShopItemLabel::SetLabel(const std::string& tag) {
    Owner().SetActive(!tag.empty());
    if (_labelText) _labelText->SetText(tag.empty() ? std::string{} : Translate(tag));
}

Tween UIShopItemLabel::GetSequence(float duration) {
    // Both widths are measured when the tween is built. With a light 40 wide on a background 200
    // wide, x starts at -40 and ends at 240.
    UiRect& light = _labelLight->Box();
    const float lightWidth = light.SizeDelta().x;
    const float end = _labelBackground->Box().SizeDelta().x + lightWidth;
    return Tween::Sequence(*this)
        .AppendCallback([&light, lightWidth] { light.SetAnchoredPosition({-lightWidth, 0}); })
        .Append(Tweens::Value<float>(*this, -lightWidth, end, duration, [&light](float x) {
            light.SetAnchoredPosition({x, light.AnchoredPosition().y});
        }));
}

Tween ShopItemUIAnimation::GetSequence() {
    Tween sequence = Tween::Sequence(*this);
    if (_index >= 0 && static_cast<std::size_t>(_index) < _imageColorArray.size()) {
        // The count is captured here, so a later SetBackground does not change a sequence that is
        // already built.
        const int count = _imageColorArray[static_cast<std::size_t>(_index)].ParticlesCount;
        if (count > 0) {
            sequence = sequence.AppendCallback([this, count] { EmitParticles(count); }).AppendInterval(kParticlesPause);
        }
    }
    // Whether the label shows is read while building, so SetLabel has to come before GetSequence.
    if (_label && _label->Owner().IsActiveSelf()) sequence = sequence.Append(_label->GetSequence(kLabelLightSeconds));
    return sequence;
}

void ShopItemUIAnimation::SetBackground(int index) {
    // Stored before the range check: an index past the looks leaves the images as they were, and
    // GetSequence then adds no particles.
    _index = index;
    if (index < 0 || static_cast<std::size_t>(index) >= _imageColorArray.size()) return;
    const ShopItemUIStruct& look = _imageColorArray[static_cast<std::size_t>(index)];
    _imageBackground->Box().SetSizeDelta(look.MainBackground);
    _imageBackground->SetColor(look.MainColor);
    _imageShineBackground->Box().SetSizeDelta(look.ShineBackground);
    _imageShineBackground->SetColor(look.ShineColor);
}

void ShopItemUIAnimation::EmitParticles(int count) {
    if (count > 0 && _itemParticleSystem) _itemParticleSystem->Emit(count);
}

void ShopItemUIAnimation::SetLabel(const std::string& text) {
    if (_label) _label->SetLabel(text);
}

void ShopItemUIAnimation::FillLast() {
    if (_imageColorArray.empty()) return;
    ShopItemUIStruct& last = _imageColorArray.back();
    last.MainBackground = _imageBackground->Box().SizeDelta();
    last.MainColor = _imageBackground->GetColor();
    last.ShineBackground = _imageShineBackground->Box().SizeDelta();
    last.ShineColor = _imageShineBackground->GetColor();
}

}  // namespace Quarn::UI
