#pragma once

#include <optional>

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Quarn::UI {

/// The one floating line of text, such as a notice that something is lacking. It rises and fades by itself.
class TooltipUI : public Engine::UiComponent {
public:
    TooltipUI(Engine::Text& text, Engine::Image& shadow) : _uiTextTooltip(text), _uiImageShadow(shadow) {}

    static TooltipUI& Create(Engine::Object& parent);

    /// In the middle of the screen, unless a world position is given; the line is kept whole on the screen. With a
    /// width, in world units, the words wrap, or shrink, to keep their dark plate within it.
    void Show(const std::string& text, std::optional<Engine::Vec3> overridePosition,
              std::optional<float> plateWidth = std::nullopt);
    void Close() { Owner().SetActive(false); }

private:
    void OnCreate() override;
    void OnDisable() override { _sequence.Kill(); }
    void KeepOnScreen();

    Engine::Ref<Engine::Text> _uiTextTooltip;
    Engine::Ref<Engine::Image> _uiImageShadow;
    Engine::Tween _sequence;
};

}  // namespace Quarn::UI
