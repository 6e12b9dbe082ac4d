#include "ui/widgets/ui_text_localization.h"

#include "core/texts/text_presets.h"

namespace Quarn::UI {

using namespace Engine;

void UITextLocalization::SetTextEnum(Presets::InGameText textEnum) {
    _textEnum = textEnum;
    _text->SetText(Presets::TextPresets::GetLocalization(textEnum));
}

}  // namespace Quarn::UI
