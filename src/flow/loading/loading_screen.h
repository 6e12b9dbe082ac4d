#pragma once

#include <string>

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
    /// In 0..1. The bar glides there.
    void SetLoadingProgress(float value);
    void SetBuildVersion(const std::string& text);

private:
    void OnAttach() override;
    void OnEnable() override;

    Engine::Ref<Engine::Slider> _loadingSlider;
    Engine::Ref<Engine::Text> _loadingText;
    Engine::Ref<Engine::Text> _buildVersionText;
    Engine::Tween _sliderMove;
};

/// Shows a fixed text, in the player's language, on the game manager's loading screen.
void ShowLoadingText(std::string_view text);
