/*
 * Copies the images, particle system and looks of a `ShopItemUIAnimation` on the same object in
 * Load, then shows one of those looks by index. ShowEffect picks the look and ApplyEffect writes
 * it to whichever images are set. Until the settings are filled every index is out of range, so
 * ShowEffect does nothing.
 */
#include "economy/shop/effects/shop_item_effect.h"

#include "economy/shop/effects/shop_item_ui_animation.h"

namespace Quarn::UI {

void ShopItemEffect::ShowEffect(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= Settings.size()) return;
    ApplyEffect(Settings[static_cast<std::size_t>(index)]);
}

void ShopItemEffect::ApplyEffect(const EffectSetting& setting) {
    if (ImgBackgroud) {
        ImgBackgroud->Box().SetSizeDelta(setting.MainBackground);
        ImgBackgroud->SetColor(setting.MainColor);
    }
    if (ImgShine) {
        ImgShine->Box().SetSizeDelta(setting.ShineBackground);
        ImgShine->SetColor(setting.ShineColor);
    }
    if (setting.ParticlesCount > 0 && VFX) VFX->settings.burst = setting.ParticlesCount;
}

void ShopItemEffect::Load() {
    const ShopItemUIAnimation* animation = Owner().Get<ShopItemUIAnimation>();
    if (!animation) return;
    ImgBackgroud = animation->_imageBackground;
    ImgShine = animation->_imageShineBackground;
    VFX = animation->_itemParticleSystem;
    // Emptied first, so that a second Load replaces the looks instead of listing them twice.
    Settings.clear();
    for (const auto& look : animation->_imageColorArray) {
        Settings.push_back(
            {look.MainBackground, look.MainColor, look.ShineBackground, look.ShineColor, look.ParticlesCount});
    }
}

void ShopItemEffect::OnEnable() {
    if (VFX) VFX->Play();
}

void ShopItemEffect::OnDisable() {
    if (VFX) VFX->Stop();
}

}  // namespace Quarn::UI
