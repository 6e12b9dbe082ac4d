#pragma once

#include <optional>
#include <variant>
#include <vector>

#include "engine/base/curve.h"
#include "ui/kit/place.h"
#include "ui/menus/rewards/reward_item_cards.h"

namespace Quarn::UI {

class BackgroundShineAnimationUI;
class UIRaysShaderComponent;

/// The big card of one reward, as the chest window, the single reward window and the pop-up reward window show it.
class BaseRewardItemComponent : public BaseRewardItemUI {
public:
    using BaseRewardItemUI::SetReward;
    void SetReward(const Data::DataItem::RoverPilotSkinDataItem& skin) override;
    void SetReward(const Data::DataItem::GameLocationDataItem& location) override;
};

/// What the big card can show. An empty pointer is refused.
using ChestRewardObject =
    std::variant<CurrencyUIAdapter, PartCardUIAdapter, SkinUIAdapter, const Data::DataItem::RoverPilotSkinDataItem*,
                 const Data::DataItem::GameLocationDataItem*>;

/// The next item of `chest`, taken out of it in the order that the cards show them: currencies, part cards, outfit
/// pieces (as their catalogue items), then planets (likewise). None when the chest is empty.
std::optional<ChestRewardObject> TakeNextItem(ChestRewardUIAdapter& chest);
/// Whether the card greets the item with the flash of a new one.
bool IsNewInChest(const ChestRewardObject& item);

/// The big card that springs up, flashes when the item is new to the player, slides its texts in and counts up.
class ChestRewardItemComponent : public BaseRewardItemComponent {
public:
    /// A card of the chest reward kind, laid out in `at`.
    static ChestRewardItemComponent& Create(Kit::Under parent, std::string name, const Kit::At& at);

    /// Puts the item on the card, which is hidden until its show. Throws "Unhandled type" for an empty item.
    void SetRewardItem(const ChestRewardObject& rewardItem);
    /// The show of the item set last. Throws "Unhandled reward" for an empty item.
    Engine::Tween GetItemSequence(const ChestRewardObject& rewardItem, bool isNewItem);
    /// The card's jump out of a chest: `startPosition` plus `jumpVector` along the jump.
    Engine::Tween GetJumpSequence(float duration, const Engine::UiRect& startPosition, Engine::Vec2 jumpVector,
                                  bool isNew);
    Engine::Tween GetNewRevealSequence();
    Engine::Tween GetNewPunchSequence();
    Engine::Tween GetNewTextSequence();
    /// The graphic's colour runs from the first colour to the second.
    static Engine::Tween DOColorGradient(Engine::Graphic& graphic,
                                         std::pair<Engine::Color, Engine::Color> colorGradient, float duration);

    Engine::Ref<Engine::CanvasGroup> _overlayCanvasGroup;
    Engine::Curve _revealAlphaCurve;
    Engine::Curve _revealScaleCurve;
    Engine::Curve _newRevealScaleCurve;
    Engine::Curve _revealRotationCurve;
    Engine::Curve _revealJumpCurve;
    float _revealJumpHeight = 1;
    float _newRevelDuration = 0.25f;
    Engine::Curve _newRevealOverlayAlphaCurve;
    /// Sparks that burst when a new item flashes.
    std::vector<Engine::Ref<Engine::Object>> _flashNewParticleSystems;
    /// The rays behind the card.
    Engine::Ref<Engine::UiRect> _flashGlowImage;
    float _newPunchDuration = 0.15f;
    Engine::Curve _newPunchScaleCurve;
    float _newTextDuration = 0.25f;
    float _newTextInterval = 0.1f;
    Engine::Ref<Engine::Text> _newText;
    float _newTextStartScale = 3;
    std::pair<Engine::Color, Engine::Color> _newTextGradient;
    float _sliderStartPositionOffset = -20;
    float _nameStartPositionOffset = 20;
    float _moveDuration = 0.1f;
    float _transitionDuration = 0.4f;
    float _transitionDelayDuration = 0.6f;
    Engine::Curve _quantityTextScaleCurve;
    float _quantityTextScaleDuration = 0.3f;
    Engine::Ease _textFieldEasing = Engine::Ease::OutQuad;
    /// The sparkle behind a part's card.
    Engine::Ref<Engine::Object> _shineParticleSystem;
    /// The light that bursts behind each revealed item and then shimmers while it stays.
    Engine::Ref<BackgroundShineAnimationUI> _backgroundShine;

private:
    void OnDisable() override;
    BasePartContainerWithSliderUI* PartContainer() const;
    RewardCurrencyContainerUI* CurrencyContainer() const;
    Engine::Tween PartContent(const PartCardUIAdapter& cards);
    Engine::Tween CurrencyContent(const CurrencyUIAdapter& currency);
    Engine::Tween TitleContent();
    void ShowGlow(bool shown);
    Engine::Tween SparksBurst();
};

}  // namespace Quarn::UI
