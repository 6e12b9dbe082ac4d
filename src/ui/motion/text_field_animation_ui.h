#pragma once

#include <string>
#include <vector>

#include "engine/base/format.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"

namespace Quarn::UI {

/// A text with a number in it that counts up or down.
class TextFieldAnimationUI final : public Engine::Component {
public:
    explicit TextFieldAnimationUI(Engine::Text& text) : _uiTargetText(text) {}

    void SetText(std::string text) { _uiTargetText->SetText(std::move(text)); }
    /// Fills `formattedString` from `stringParams`, of which the first is the whole number that the count starts from:
    /// `AnimateText("{0}/{1}", 5, {10, 20})` ends on "15/20".
    Engine::Tween AnimateText(std::string formattedString, float addingValue,
                              std::vector<Engine::FormatArgument> stringParams);
    /// The ticking that goes with a count: never more ticks than units.
    Engine::Tween PlayAnimateTextAudio(int addingValue);

    /// Read when a tween is made.
    float TextAnimationTime = 0.25f;

private:
    Engine::Ref<Engine::Text> _uiTargetText;
};

}  // namespace Quarn::UI
