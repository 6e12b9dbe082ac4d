#pragma once

#include <string>
#include <vector>

#include "engine/draw/particle_system.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Quarn::UI {

/// The corner label of a shop item, such as "Best Value", with a light that sweeps across it.
class UIShopItemLabel final : public Engine::Component {
public:
    /// An empty tag hides the label.
    void SetLabel(const std::string& tag);
    /// The light crosses once from outside the left edge to outside the right edge.
    Engine::Tween GetSequence(float duration);

    Engine::Ref<Engine::Image> _labelLight;
    Engine::Ref<Engine::Image> _labelBackground;
    Engine::Ref<Engine::Text> _labelText;
};

/// The look of a shop item by index, its particle burst and its label's light, for a sequence that shows the item off.
class ShopItemUIAnimation final : public Engine::Component {
public:
    struct ShopItemUIStruct {
        Engine::Vec2 MainBackground;
        Engine::Color MainColor;
        Engine::Vec2 ShineBackground;
        Engine::Color ShineColor;
        int ParticlesCount = 0;
    };

    /// Particles of the current look and a pause, then the label's light when the label shows. Not played.
    Engine::Tween GetSequence();
    /// Sizes and colours of the images; an index past the looks only remembers it.
    void SetBackground(int index);
    void EmitParticles(int count);
    void SetLabel(const std::string& text);
    /// Writes the images' current sizes and colours into the last look, keeping its particle count.
    void FillLast();

    Engine::Ref<Engine::Image> _imageBackground;
    Engine::Ref<Engine::Image> _imageShineBackground;
    Engine::Ref<UIShopItemLabel> _label;
    Engine::Ref<Engine::ParticleSystem> _itemParticleSystem;
    std::vector<ShopItemUIStruct> _imageColorArray;

private:
    int _index = 0;
};

}  // namespace Quarn::UI
