#pragma once

#include "data/currency/currency_item.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"
#include "ui/kit/elements.h"
#include "ui/widgets/grayscale_buttons.h"
#include "ui/widgets/switcher_ui.h"

namespace Quarn::UI::Kit {

/// The kit's button, which fits a field of any class of the button family. It moves on real time.
///
/// `SetInteractable(false)` dims it and stops its clicks; `SetInteractableState(false)` only turns it grey. Put extras,
/// such as a badge, under `Background()`, so that they move with it.
class PushButton : public ApplyAnimatedButtonWithGrayscale {
public:
    /// `family` is how the names of its sprites begin.
    PushButton(Engine::Image& face, Engine::Text& label, Engine::Image& icon, std::string family, Hue hue);

    Engine::Text& Label() const { return *_uiTextNeededCoins; }
    /// Switched off on a button that was made without one.
    Engine::Image& Icon() const { return *_icon; }
    void SetText(const Words& words) { SetWords(Label(), words); }
    /// The amount with its icon, after `caption`; in red when the player cannot pay it.
    void SetPrice(const GameCurrency::CurrencyItem& price, const std::string& caption = {});
    void SetHue(Hue hue);

protected:
    void ShowState(Engine::ControlState state, bool instant) override;

private:
    void ShowFace(bool isPressed);

    Engine::Ref<Engine::Image> _icon;
    std::string _family;
    Hue _hue;
};

/// At its best 120 high. `icon`, named as for `AddIcon`, stands left of the words.
PushButton& AddButton(Under parent, std::string name, const At& at, Hue hue, const Words& words = {},
                      const std::string& icon = {});
/// With an icon alone.
PushButton& AddIconButton(Under parent, std::string name, const At& at, Hue hue, const std::string& icon);
/// Not in `Blue`, `Purple` or `Locked`.
PushButton& AddRoundButton(Under parent, std::string name, const At& at, Hue hue, const std::string& icon);
/// The red cross, "Close", on the upper right corner of a panel.
PushButton& AddCloseButton(Under panel);
/// An invisible button.
CustomButton& AddHitArea(Under parent, std::string name, const At& at);
/// Makes a card, a plate or any other picture a button that dips when it is pressed.
AnimatedButtonWithGrayscale& MakeButton(Engine::Image& picture);

/// One of a row of tabs, which stand on the upper edge of a panel.
class Tab : public CustomButton {
public:
    explicit Tab(Engine::Text& label) : _label(label) {}

    Engine::Text& Label() const { return *_label; }
    void SetChosen(bool isChosen);

private:
    Engine::Ref<Engine::Text> _label;
};

/// At its best 104 high. It starts not chosen.
Tab& AddTab(Under parent, std::string name, const At& at, const Words& words = {});
/// At its best 200 by 80.
SwitcherUI& AddSwitch(Under parent, std::string name, const At& at);
/// With a knob to drag, from 0 to 1. At its best 72 high.
Engine::Slider& AddSlider(Under parent, std::string name, const At& at);
/// At its best 96 high.
Engine::TextField& AddTextField(Under parent, std::string name, const At& at, const Words& placeholder = {});

}  // namespace Quarn::UI::Kit
