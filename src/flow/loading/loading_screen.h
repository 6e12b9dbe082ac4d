#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace Engine {
class Slider;
class Text;
}  // namespace Engine

/// What the start-up steps report to. It lies on the default fader's cover, builds its picture on its own object, and
/// ignores every call while that is inactive.
class LoadingScreen final : public Engine::Component {
public:
    void SetLoadingText(std::string text);
    /// A fixed text of the code in the player's language. Unlike a given text, it is shown in the language of the
    /// moment each time the screen comes up again, so that a change of language does not bring back the old one.
    void SetFixedLoadingText(std::string_view text);
    /// In 0..1. The bar glides there.
    void SetLoadingProgress(float value);
    void SetBuildVersion(const std::string& text);

private:
    void OnAttach() override;
    void OnEnable() override;

    Engine::Ref<Engine::Slider> _loadingSlider;
    Engine::Ref<Engine::Text> _loadingText;
    /// Untranslated; empty while the loading text is a given one.
    std::string _fixedLoadingText;
    Engine::Ref<Engine::Text> _buildVersionText;
    Engine::Tween _sliderMove;
};

/// Shows a fixed text, in the player's language, on the game manager's loading screen.
void ShowLoadingText(std::string_view text);
