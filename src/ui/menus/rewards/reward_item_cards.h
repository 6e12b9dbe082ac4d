#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/kinds/part_kinds.h"
#include "data/reward_windows/reward_adapters.h"
#include "engine/scene/ref.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/menus/wardrobe/pilot_skinner_ui.h"

namespace Quarn::Data::DataItem {
class GameLocationDataItem;
class RoverPartDataItem;
}  // namespace Quarn::Data::DataItem

namespace Quarn::Data::ProfileItems {
struct UserPart;
}

namespace Quarn::UI {

class CardSliderAnimationUI;
class FadeFromPositionAnimationUI;
class TextFieldAnimationUI;

// What a small card of one reward holds: an amount, a part's cards, an outfit piece or a planet. The cards and the big
// chest item switch between them, and other windows reuse them. Texts are white unless said otherwise.

/// An amount of one currency with its picture.
class BaseCurrencyContainerUI : public Engine::Component {
public:
    struct CustomCurrencySprite {
        CurrencyTypes type{};
        Engine::Sprite sprite;
    };

    /// The small pack's picture, or this container's own one for the kind.
    virtual void SetCurrencyData(const CurrencyUIAdapter& currency);
    virtual void SetCurrencyData(const GameCurrency::CurrencyItem& currency, const Engine::Sprite& currencySprite);
    void SetCurrencyData(const GameCurrency::CurrencyItem& currency, bool isSmallPack);
    void SetQuantityData(const GameCurrency::CurrencyItem& currency);

    Engine::Ref<Engine::Image> _uiImageCurrency;
    Engine::Ref<Engine::Text> _uiTextCurrencyQuantity;
    bool _paintTextToCurrencyColor = false;
    bool _showCurrencyIconInText = false;
    std::vector<CustomCurrencySprite> _customSprites;
};

/// An amount, and the player's own balance counting up as it arrives.
class RewardCurrencyContainerUI : public BaseCurrencyContainerUI {
public:
    void SetCurrencyData(const CurrencyUIAdapter& currency) override;
    using BaseCurrencyContainerUI::SetCurrencyData;

    std::string CurrnencyName() const { return _uiTextYourCurrency ? _uiTextYourCurrency->GetText() : std::string(); }
    Engine::Ref<Engine::UiRect> CurrencyContainer() const { return _uiAnimationContainerUserCurrency; }
    Engine::Ref<Engine::Text> YourCurrencyText() const { return _uiTextYourCurrency; }

    /// The balance rises from `startPosition` below its place and fades in.
    Engine::Tween GetCurrencyJump(float startPosition, float duration);
    /// The line "Your coins" slides in from `nameStartPosition`.
    Engine::Tween GetCurrencyFieldJump(float nameStartPosition, float duration);
    /// The amount pops up from nothing.
    Engine::Tween GetCurrencyQuantityJump(Engine::Easing quantity, float duration);
    /// The balance pulses while it counts up by the amount. Saving, a later count goes on from the new balance.
    Engine::Tween GetCurrencyAccrualAnimation(const GameCurrency::CurrencyItem& addingCurrency, bool isSavingValue);

    Engine::Ref<Engine::Text> _uiTextCurrencyName;
    Engine::Ref<Engine::Text> _uiTextYourCurrency;
    Engine::Ref<TextFieldAnimationUI> _uiTextUserCurrencyValue;
    Engine::Ref<Engine::UiRect> _uiAnimationContainerUserCurrency;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;

private:
    GameCurrency::CurrencyItem _currencyBeforeIncrement;
};

/// The cards of a part: its picture, name and how many.
class BasePartContainerUI : public Engine::Component {
public:
    void SetPartData(const Data::DataItem::RoverPartDataItem& partDataItem, int partQuantity,
                     const std::string& formatString);
    Engine::Tween GetNameFieldJump(float nameStartPosition, float duration);
    Engine::Tween GetQuantityFieldJump(Engine::Easing quantity, float duration);

    Engine::Ref<Engine::Text> _uiTextPartName;
    Engine::Ref<Engine::Text> _uiTextPartQuantity;
    Engine::Ref<Engine::Image> _uiImagePart;
    Engine::Ref<Engine::Image> _uiPartRarityBorder;
};

/// The same with the bar of the part's cards toward its next level.
class BasePartContainerWithSliderUI : public BasePartContainerUI {
public:
    void SetPartData(const Data::ProfileItems::UserPart& part, const PartCardUIAdapter& partCard);
    using BasePartContainerUI::SetPartData;

    /// The cards that the next level takes; -1 at the top level.
    int NextLvlCardsCount() const;
    int MaxCardsCount() const;
    Engine::Ref<CardSliderAnimationUI> SliderContainer() const { return _cardSlider; }

    /// Shows the bar, unless the part is new, and fills it by the cards.
    Engine::Tween GetIncrementCardsAnimation(int incrementValue);
    /// The bar rises from `startPosition` and fades in, unless the part is new.
    Engine::Tween GetSliderJump(float startPosition, float duration);

    Engine::Ref<CardSliderAnimationUI> _cardSlider;

private:
    const Data::ProfileItems::UserPart* _partProgress = nullptr;
    std::string _partId;
    int _cardCountBeforeUpdate = 0;
    bool _cardSliderNeedDisable = false;
};

/// A piece of the pilot's outfit.
class BaseSkinPartContainerUI : public Engine::Component {
public:
    virtual void SetSkinPartData(const Data::DataItem::RoverPilotSkinDataItem& item);
    Engine::Tween GetTitleJump(float positionOffset, float duration);

    Engine::Ref<Engine::Text> _uiTextSkinName;
    Engine::Ref<Engine::Text> _uiTextQuanity;
    /// A pilot that shows only what it is given, dressed in the piece.
    Engine::Ref<PilotSkinnerUI> SkinVariantSkinner;
};

/// The same with a mark of where the piece is worn.
class RewardSkinPartContainerUI : public BaseSkinPartContainerUI {
public:
    void SetSkinPartData(const Data::DataItem::RoverPilotSkinDataItem& item) override;

    Engine::Ref<Engine::Object> _uiContainerHelmet;
    Engine::Ref<Engine::Object> _uiContainerChest;
    Engine::Ref<Engine::Object> _uiContainerPants;
};

/// A planet that the reward opens.
class BaseLocationContainerUI : public Engine::Component {
public:
    void SetData(const Data::DataItem::GameLocationDataItem& location);

    Engine::Ref<Engine::Image> _uiLocationIcon;
    Engine::Ref<Engine::Text> _uiLocationTitle;
    Engine::Ref<Engine::Text> _uiTextQuanity;
};

/// A daily deal's goods: a product or a currency, with the bar of a part's cards.
class DailyDealsContainerUI : public Engine::Component {
public:
    void InitBaseData(const Engine::Sprite& productSprite, const std::string& nameAndQuantity,
                      Engine::Color colorShadow);
    void SwitchToCurrency(bool isCurrency);
    void DisableSlider(bool isPurchased);
    void UpdateSlider(int cardCountBeforeUpdate, int nextLvlCardsCount, RarityType rarity);
    Engine::Ref<CardSliderAnimationUI> SliderContainer() const { return _cardSlider; }

    Engine::Ref<Engine::Text> _uiTextProductQuantity;
    Engine::Ref<Engine::Image> _uiImageProduct;
    Engine::Ref<Engine::Image> _uiImageCurrency;
    Engine::Ref<Engine::Image> _uiProductShine;
    Engine::Ref<CardSliderAnimationUI> _cardSlider;
};

/// A card that shows one reward of any kind, switching between the four containers.
class BaseRewardItemUI : public Engine::Component {
public:
    virtual void SetReward(const CurrencyUIAdapter& currency);
    /// Nothing changes for a part that the player does not own.
    virtual void SetReward(const PartCardUIAdapter& cards);
    virtual void SetReward(const Data::DataItem::RoverPilotSkinDataItem& skin);
    virtual void SetReward(const Data::DataItem::GameLocationDataItem& location);
    void SetBorderVisibility(bool visibility);

    Engine::Ref<BasePartContainerUI> _partContainer;
    Engine::Ref<BaseCurrencyContainerUI> _currencyContainer;
    Engine::Ref<BaseSkinPartContainerUI> _skinContainer;
    Engine::Ref<BaseLocationContainerUI> _locationContainer;
    Engine::Ref<Engine::Image> _uiImageMainBackground;
    Engine::Sprite _backgroundPartSprite;
    Engine::Sprite _backgroundCurrencySprite;
    Engine::Color _backgroundPartColor;
    Engine::Color _backgroundCurrencyColor;
    Engine::Ref<Engine::Object> _uiContainerIsNewPart;
    Engine::Ref<Engine::Image> _rarityBorder;
    /// By rarity: common, rare, epic, legendary. An empty one hides the border.
    std::array<Engine::Sprite, 4> _rarityBorderSprites;
    Engine::Ref<Engine::Object> _legendaryParticleSystem;
    /// The card's entrance, which the list that holds it plays.
    Engine::Ref<FadeFromPositionAnimationUI> Animator;
    /// The player's progress of the part shown last.
    const Data::ProfileItems::UserPart* UserPartReward = nullptr;

protected:
    /// Shows one container and hides the others.
    void ShowOnly(const Engine::Component* container);
    void SetBackground(bool isCurrency);
    void ShowBorder(RarityType rarity);
    void HideBorder();
};

}  // namespace Quarn::UI
