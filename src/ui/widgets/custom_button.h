#pragma once

#include <vector>

#include "core/kinds/audio_kinds.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace Quarn::UI {

/// The game's button: it sounds when clicked, and can tint several graphics. Being selected does not show.
class CustomButton : public Engine::Button {
public:
    void OnPointerClick(const Engine::PointerEvent& event) override;
    void OnPointerDown(const Engine::PointerEvent& event) override;

    /// On every press, interactable or not.
    Engine::Event<const Engine::PointerEvent&> OnPointerDownEvt;
    /// Tinted in place of the target graphic, unless all are absent.
    std::vector<Engine::Ref<Engine::Graphic>> MultiGraphics;
    Audio::AudioClipsEnum OnClickAudioEffect = Audio::AudioClipsEnum::BaseClick;

protected:
    void OnDisable() override;
    void ShowState(Engine::ControlState state, bool instant) override;
};

/// A button that can look locked, and still be clicked. Its target graphic is an image.
class CustomButtonWithMainSpriteSwap : public CustomButton {
public:
    CustomButtonWithMainSpriteSwap(Engine::Sprite defaultSprite, Engine::Sprite replacementSprite)
        : _defaultSprite(std::move(defaultSprite)), _replacementSprite(std::move(replacementSprite)) {}

    void SetLocked(bool isLocked);

protected:
    void OnEnable() override;
    void ShowState(Engine::ControlState state, bool instant) override;

private:
    Engine::Sprite _defaultSprite;
    Engine::Sprite _replacementSprite;
    bool _isLocked = false;
};

/// Draws a picture without its colours, as far as its value "_IsGrayscale" says.
Engine::Material GrayMaterial(float isGrayscale = 1);

/// A silent button whose target graphic can turn grey.
class ButtonGray : public Engine::Button {
public:
    void SetGray(bool isOn) { TargetGraphic()->SetMaterial(isOn ? GrayMat : Engine::Material()); }

    Engine::Material GrayMat = GrayMaterial();
};

}  // namespace Quarn::UI
