#pragma once

#include "core/kinds/part_kinds.h"
#include "data/currency/currency_item.h"
#include "engine/ui/slider.h"
#include "ui/kit/elements.h"
#include "ui/widgets/custom_slider_ui.h"

namespace Quarn::UI::Kit {

/// A progress bar from 0 to 1 with a text on it. It takes no input, and is a `Slider` for tweens and widgets.
class Bar : public Engine::Slider {
public:
    Bar(Engine::Image& fill, Engine::Image& gain, Engine::Text& label) : _fillImage(fill), _gain(gain), _label(label) {}

    Engine::Image& FillImage() const { return *_fillImage; }
    Engine::Text& Label() const { return *_label; }
    /// Fills it, and writes "3/10".
    void SetCount(int count, int needed);
    /// Shows in green how far an upgrade would take it; 0 for not at all.
    void SetGain(float fraction);
    /// `Teal`, `Go`, `Brass` or `Stop`; `Steel` is white, for tinting.
    void SetHue(Hue hue);

private:
    Engine::Ref<Engine::Image> _fillImage;
    Engine::Ref<Engine::Image> _gain;
    Engine::Ref<Engine::Text> _label;
};

/// At its best 44 high with a text, and 30 without.
Bar& AddBar(Under parent, std::string name, const At& at, Hue hue = Hue::Teal);
/// The same look around a filled image, without a text.
CustomSliderUI& AddFillBar(Under parent, std::string name, const At& at, Hue hue = Hue::Teal);

/// The icon of the currency and the amount, as rich text.
std::string PriceText(const GameCurrency::CurrencyItem& amount);

/// An amount with the icon of its currency.
class Price : public Engine::Text {
public:
    using Text::Text;

    void Show(const GameCurrency::CurrencyItem& amount) { SetText(PriceText(amount)); }
};

Price& AddPrice(Under parent, std::string name, const At& at, const Font& font = kLabel);

/// A row of stars, which shine from the left.
class Stars : public Engine::Component {
public:
    void SetEarned(int count);
};

/// Each star is as large as the place is high.
Stars& AddStars(Under parent, std::string name, const At& at, int count = 3);

/// A card of a part or a prize. Its level, bar and caption are hidden until they are set.
class Card : public Engine::Component {
public:
    void Show(RarityType rarity, const Engine::Sprite& picture);
    /// 0 hides the badge.
    void SetLevel(int level);
    /// The cards toward the next level. The bar turns green when there are enough.
    void SetProgress(int count, int needed);
    /// In the place of the bar.
    void SetCaption(std::string text);

    /// Pass it to `MakeButton` for a card that can be clicked.
    Engine::Ref<Engine::Image> Face;
    Engine::Ref<Engine::Image> Picture;
    Engine::Ref<Engine::Text> Level;
    Engine::Ref<Bar> Progress;
    Engine::Ref<Engine::Text> Caption;
};

inline constexpr Engine::Vec2 kCardSize{232, 300};

/// Blue, purple, orange or gold.
Engine::Sprite CardSprite(RarityType rarity);
/// Of any size near the proportions of `kCardSize`. It is plain until it is shown something.
Card& AddCard(Under parent, std::string name, const At& at);

}  // namespace Quarn::UI::Kit
