#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "ui/windows/view_ui.h"

namespace Quarn::UI {

/// A speech bubble that pops in and out. A click only makes it bounce.
class BubbleSpeechViewUI : public ViewUI {
public:
    /// `description` may be null.
    BubbleSpeechViewUI(Engine::Text& header, Engine::Text* description, Engine::Button& button)
        : _uiTextHeader(header), _uiTextDescription(description), _uiButtonClose(button) {}

    void SetInfo(std::string header, std::string description);
    void Open(bool isForce) override;
    void Close() override;

    /// Seconds before it grows.
    float OpenPrependInterval = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Tween RestartFrom(float scale);
    Engine::Tween Grow();
    Engine::Tween Shrink();

    Engine::Ref<Engine::Text> _uiTextHeader;
    Engine::Ref<Engine::Text> _uiTextDescription;
    Engine::Ref<Engine::Button> _uiButtonClose;
    Engine::Tween _sequence;
    Engine::Subscriptions _click;
};

}  // namespace Quarn::UI
