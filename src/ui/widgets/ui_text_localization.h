#pragma once

#include "core/texts/in_game_text.h"
#include "engine/ui/text.h"

namespace Quarn::UI {

/// Shows a text of the language documents, looked up whenever it is enabled.
class UITextLocalization : public Engine::Component {
public:
    UITextLocalization(Engine::Text& text, Presets::InGameText textEnum) : _text(text), _textEnum(textEnum) {}

    Presets::InGameText TextEnum() const { return _textEnum; }
    void SetTextEnum(Presets::InGameText textEnum);

private:
    void OnEnable() override { SetTextEnum(_textEnum); }

    Engine::Ref<Engine::Text> _text;
    Presets::InGameText _textEnum;
};

}  // namespace Quarn::UI
