/*
 * Fills a text from the language documents on each enabling, so a language changed meanwhile shows
 * then.
 */
#include "ui/widgets/ui_text_localization.h"

#include "core/texts/text_presets.h"
#include "core/texts/translate.h"

namespace Quarn::UI {

using namespace Engine;

void UITextLocalization::OnEnable() {
    if (_codeText) {
        _text->SetText(Translate(*_codeText));
    } else {
        SetTextEnum(_textEnum);
    }
}

void UITextLocalization::SetTextEnum(Presets::InGameText textEnum) {
    _textEnum = textEnum;
    // `OnEnable` prefers the fixed text, which would otherwise replace this tag's text at the next
    // enabling.
    _codeText.reset();
    _text->SetText(Presets::TextPresets::GetLocalization(textEnum));
}

}  // namespace Quarn::UI
