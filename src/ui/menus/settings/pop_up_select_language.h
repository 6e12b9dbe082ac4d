#pragma once

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/windows/window_ui.h"

namespace Quarn::UI {

/// One language of the language pop-up. Choosing it stores it as the player's language and reloads the menu in it; the
/// language that the game shows now has the selected look.
class LanguageCollectionItemUI final : public Engine::UiComponent {
public:
    struct Parts {
        Engine::Ref<Engine::Image> background;
        Engine::Ref<Engine::Button> button;
        /// The name of a language document, as in `TextPresets::kLanguages`.
        std::string language;
        std::string spriteDefault;
        std::string spriteSelected;
        /// Shown on the current language only.
        Engine::Ref<Engine::Image> mark;
    };

    explicit LanguageCollectionItemUI(Parts parts);

    const std::string& Language() const { return language; }
    /// The selected look when this is the language of the texts now shown, else the normal one.
    void UpdateState();

    /// The choice was taken: the texts are in the new language already, and the menu reloads in it.
    Engine::Event<> Chosen;

private:
    void OnCreate() override;

    Engine::Ref<Engine::Image> _uiBackgroundImage;
    Engine::Ref<Engine::Button> button;
    std::string language;
    std::string _spriteDefault;
    std::string _spriteSelected;
    Engine::Ref<Engine::Image> _mark;
};

/// Lists the languages that the game has texts for.
class PopUpSelectLanguage final : public WindowUI {
public:
    static void Build(PopUpSelectLanguage& window);

    void Open(bool isForce) override;

private:
    void InitTextFields() override;
    void InitButtons() override;
    void UpdateEntries();
    /// The pop-up stays in view while the screen fades out for the reload, so it speaks the chosen language by then.
    void OnLanguageChosen();

    Engine::Ref<Engine::Button> _uiButtonBack;
    Engine::Ref<Engine::Button> _uiButtonEmptyBack;
    std::vector<Engine::Ref<LanguageCollectionItemUI>> _uiButtons;
    Engine::Ref<Engine::Text> _uiTextHeader;
};

}  // namespace Quarn::UI
