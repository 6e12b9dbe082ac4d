#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/image.h"

namespace Quarn::UI {

/// The look of the coin and keycard confirmation by the style of the pack that it confirms: the size and colour of its
/// background and of its shine.
class ApplyActionItemAnimation final : public Engine::Component {
public:
    struct ShopItemUIStruct {
        Engine::Vec3 MainBackgroundPos;
        Engine::Vec2 MainBackground;
        Engine::Color MainColor;
        Engine::Vec3 ShineBackgroundPos;
        Engine::Vec2 ShineBackground;
        Engine::Color ShineColor;
        int ParticlesCount = 0;
    };

    /// Positions and particles are not applied; an index past the styles only remembers it.
    void SetBackground(int backgroundIndex);
    /// Writes the images' current sizes and colours into the last style, keeping its positions and particles.
    void FillLast();
    int Index() const { return _index; }

    Engine::Ref<Engine::Image> _imageBackground;
    Engine::Ref<Engine::Image> _imageShineBackground;
    std::vector<ShopItemUIStruct> _imageColorArray;

private:
    int _index = 0;
};

}  // namespace Quarn::UI
