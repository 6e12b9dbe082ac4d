#pragma once

#include <optional>
#include <string>

#include "core/texts/in_game_text.h"
#include "engine/ui/text.h"

namespace Quarn::UI {

/// Shows a text of the language documents, looked up whenever it is enabled: by its tag, or by a fixed text of the code
/// (which the documents hold under the text itself).
class UITextLocalization : public Engine::Component {
public:
    UITextLocalization(Engine::Text& text, Presets::InGameText textEnum) : _text(text), _textEnum(textEnum) {}
    UITextLocalization(Engine::Text& text, std::string codeText) : _text(text), _codeText(std::move(codeText)) {}

    Presets::InGameText TextEnum() const { return _textEnum; }
    void SetTextEnum(Presets::InGameText textEnum);

private:
    void OnEnable() override;

    Engine::Ref<Engine::Text> _text;
    Presets::InGameText _textEnum{};
    std::optional<std::string> _codeText;
};

}  // namespace Quarn::UI
