#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Quarn::UI {

/// The "checkpoint" banner that unrolls across the race screen when a checkpoint is reached.
class UiRaceTooltip final : public Engine::Component {
public:
    static constexpr float _scaleAnimationTime = 0.3f;

    UiRaceTooltip(Engine::Image& background, Engine::Text& header)
        : _uiImageBackground(background), _uiTextHeader(header) {}

    /// Writes the header in the current language.
    void Instance();
    /// From its first look again, also while it shows.
    void Show(bool autoClose);
    void Close();

    float TooltipActiveTime = 2;
    Engine::Vec2 _itemStartScale{10, 10};

private:
    Engine::Ref<Engine::Image> _uiImageBackground;
    Engine::Ref<Engine::Text> _uiTextHeader;
    Engine::Tween _openAnim;
};

}  // namespace Quarn::UI
