#pragma once

#include <vector>

#include "engine/draw/particle_system.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"

namespace Quarn::UI {

/// The look of a shop item chosen by a number in the design data: the size and colour of its background and of its
/// shine, and how many particles its burst throws. The item's particles play for as long as it is enabled.
class ShopItemEffect final : public Engine::Component {
public:
    struct EffectSetting {
        Engine::Vec2 MainBackground;
        Engine::Color MainColor;
        Engine::Vec2 ShineBackground;
        Engine::Color ShineColor;
        /// 0 leaves the burst as it is.
        int ParticlesCount = 0;
    };

    /// An index past the settings changes nothing.
    void ShowEffect(int index);
    void ApplyEffect(const EffectSetting& setting);
    /// Takes the images, particles and looks of a `ShopItemUIAnimation` on the same object, if there is one.
    void Load();

    /// Each may be absent.
    Engine::Ref<Engine::Image> ImgBackgroud;
    Engine::Ref<Engine::Image> ImgShine;
    Engine::Ref<Engine::ParticleSystem> VFX;
    std::vector<EffectSetting> Settings;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Quarn::UI
