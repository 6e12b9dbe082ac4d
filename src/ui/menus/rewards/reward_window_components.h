#pragma once

#include <optional>
#include <string>
#include <variant>

#include "data/reward_windows/reward_adapters.h"
#include "engine/scene/ref.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "ui/fx/ui_pool.h"
#include "ui/kit/gauges.h"
#include "ui/motion/sequence_data.h"

namespace Quarn::GameCurrency {
class Currency;
}

namespace Quarn::UI {

class CardSliderAnimationUI;
class CurrencySlot;
class PilotSkinnerUI;
class UIMaterialPropertyHandler;
class UIRaysShaderComponent;

// The animated pieces of the reward window. Each builds a sequence and hands it back; the window plays it and waits.
// A piece whose optional part is missing gives an empty sequence in its place.

/// What every kind of reward shows: a title, the amount, and rays behind the picture.
class UIRewardWindowContainerComponent : public Engine::Component {
public:
    virtual void ResetAnimation();

    /// Writes the title, then pops it in.
    Engine::Tween HeaderSequence(std::string header);
    /// Writes "+" and the label, in `color` when one is given, then pops it in.
    Engine::Tween RewardValueSequence(std::string label, std::optional<Engine::Color> color);
    /// Shows the rays in the colour, keeping their own alpha, and grows them.
    Engine::Tween ShineImageSequence(Engine::Color color);

    /// The layout fills these.
    Engine::Ref<Engine::Text> _header;
    SequenceData<Engine::Vec3> _headerScaleSequence;
    Engine::Ref<Engine::Text> _rewardValue;
    SequenceData<Engine::Vec3> _rewardValueScaleSequence;
    Engine::Ref<Engine::UiRect> _shineContainer;
    Engine::Ref<UIRaysShaderComponent> _shineImage;
    SequenceData<Engine::Vec3> _shineImageScaleSequenceData;

protected:
    /// Stands in for a piece that is missing.
    Engine::Tween EmptySequence() const;
    /// Scales the object from the step's start value to its end value.
    Engine::Tween ScaleStep(const SequenceData<Engine::Vec3>& step, Engine::Object& target,
                            std::function<void()> before = {}) const;
};

/// A currency: its picture, the amount, and the player's counter counting up to the new balance.
class UIRewardWindowCurrencyComponent : public UIRewardWindowContainerComponent {
public:
    void ResetAnimation() override;
    Engine::Tween MainSequence(const CurrencyUIAdapter& reward);
    /// Shows the old balance of `currency`, then counts to the new one. `increment` is not needed for that.
    virtual Engine::Tween CurrencyBarSequence(GameCurrency::Currency& currency, int increment);

    Engine::Ref<Engine::Image> _currencyImage;
    SequenceData<Engine::Vec3> _currencyImageSequenceData;
    Engine::Ref<Engine::Text> _barHeader;
    Engine::Ref<CurrencySlot> _currencyBar;
    SequenceData<Engine::Vec3> _currencyBarSequenceData;

private:
    /// The counter binds to this, not to the live balance, so that the top panel keeps its old value.
    std::shared_ptr<GameCurrency::Currency> _shownCurrency;
};

/// The cards of a part: its card, how many came, the bar toward the next level, and coins for the spare cards.
class UIRewardWindowPartComponent : public UIRewardWindowContainerComponent {
public:
    void ResetAnimation() override;
    Engine::Tween MainSequence(const PartCardUIAdapter& reward);

    bool _checkAddedValueEqualsExtraValue = false;
    Engine::Ref<Engine::UiRect> _defaultShineContainer;
    Engine::Ref<Engine::UiRect> _newShineContainer;
    Engine::Ref<Engine::UiRect> _partContainer;
    Engine::Ref<Kit::Card> _partCard;
    SequenceData<Engine::Vec3> _partImageSequenceData;
    Engine::Ref<Engine::Object> _partImageNewBackground;
    Engine::Ref<Engine::Object> _partImageNewContainer;
    Engine::Ref<Engine::Text> _partImageNewText;
    /// Under the amount of a new part: the cards that went to unlocking it, which the amount leaves out.
    Engine::Ref<Engine::Text> _partUnlockedText;
    SequenceData<Engine::Vec3> _partImageNewTextSequenceData;
    Engine::Ref<Engine::UiRect> _partTransformNewShine;
    SequenceData<Engine::Vec2> _partImageNewShineSequenceData;
    Engine::Ref<Engine::UiRect> _partsBarContainer;
    Engine::Ref<Engine::Text> _partsBarHeader;
    Engine::Ref<CardSliderAnimationUI> _partsBarSlider;
    SequenceData<float> _partsBarFadeOutSequenceData;
    Engine::Ref<CurrencySlot> _currencySlot;
    SequenceData<float> _currencySlotFadeInSequenceData;
    SequenceData<Engine::Vec3> _partsBarSequenceData;

private:
    Engine::Tween PartsBarSequence(const PartCardUIAdapter& reward, RarityType rarity);
    Engine::Tween ExtraCardsSequence(const PartCardUIAdapter& reward);

    std::shared_ptr<GameCurrency::Currency> _shownCoins;
};

/// A piece of the pilot's outfit: a pilot dressed in it, with the place where it is worn lit, and a "new" flourish.
class UIRewardWindowPilotSkinComponent : public UIRewardWindowContainerComponent {
public:
    void ResetAnimation() override;
    /// Dresses the pilot in the piece, and reveals it.
    Engine::Tween MainSequence(const SkinUIAdapter& reward);

    Engine::Ref<Engine::UiRect> _newShineContainer;
    Engine::Ref<Engine::UiRect> _partContainer;
    SequenceData<Engine::Vec3> _partImageSequenceData;
    Engine::Ref<Engine::UiRect> _partImageNewBackground;
    /// Optional.
    Engine::Ref<Engine::UiRect> _partImageNewContainer;
    Engine::Ref<Engine::Text> _partImageNewText;
    SequenceData<Engine::Vec3> _partImageNewTextSequenceData;
    Engine::Ref<Engine::UiRect> _partTransformNewShine;
    SequenceData<Engine::Vec2> _partImageNewShineSequenceData;
    Engine::Ref<PilotSkinnerUI> _skinnerUI;
    /// The lights on the head, the torso and the legs; only the one of the piece shows.
    Engine::Ref<Engine::UiRect> _headContainer;
    Engine::Ref<Engine::UiRect> _torsoContainer;
    Engine::Ref<Engine::UiRect> _pantsContainer;
};

/// The star pass, which stamps itself in with a burst of stars.
class UIRewardWindowStarPassComponent : public UIRewardWindowContainerComponent {
public:
    void ResetAnimation() override;
    Engine::Tween MainSequence();

    bool _needAnimation = true;
    Engine::Ref<Engine::UiRect> _passContainer;
    Engine::Ref<Engine::Image> _passShineImageTop;
    Engine::Color _passImageStartColorAnimation;
    Engine::Color _passImageFinishColorAnimation;
    float _passImageAnimationDuration = 0.4f;
    SequenceData<Engine::Vec3> _passImageStartSequenceData;
    Engine::Vec3 _passImageFinishSequenceData{1};
    float _passImageFinishAnimationTime = 0.3f;
    Engine::Ease _passImageFinishAnimationEase = Engine::Ease::OutQuad;
    Engine::Ref<Engine::UiRect> _defaultShineContainer;
    Engine::Vec3 _shineStartSequenceData{0};
    Engine::Vec3 _shineStartEndValueSequenceData{1.3f};
    Engine::Ease _shineStartAnimationEase = Engine::Ease::OutBack;
    Engine::Vec3 _shineFinishEndValueSequenceData{1};
    Engine::Ease _shineFinishAnimationEase = Engine::Ease::OutQuad;
    Engine::Ref<Engine::CanvasGroup> _uiParticleBigStarAnimation;
    Engine::Ref<Engine::CanvasGroup> _uiParticleSmallStarAnimation;
    Engine::Ref<Engine::Object> _uiParticleBigStar;
    Engine::Ref<Engine::Object> _uiParticleSmallStar;
    Engine::Ref<Engine::Text> _barHeader;
    SequenceData<Engine::Vec3> _headerBarSequenceData;

private:
    Engine::Tween PassImageSequence();
    Engine::Tween FinishSequence();
};

/// Everything that a reward item can be; the window asks it for the show of one item.
using RewardShowItem =
    std::variant<CurrencyUIAdapter, PartCardUIAdapter, SkinUIAdapter, LocationUIAdapter, StarPassUIAdapter>;

/// The stage on which one reward item is shown, also used as a card of the summary.
class UIRewardWindowItemAnimation : public Engine::Component, public Fx::UIPool::IPoolObject {
public:
    /// A location has no show of its own: its sequence is empty.
    Engine::Tween GetItemSequence(const RewardShowItem& item);
    Engine::Tween CurrencyAnimationSequence(const CurrencyUIAdapter& reward);
    Engine::Tween PartAnimationSequence(const PartCardUIAdapter& reward);
    Engine::Tween SkinAnimationSequence(const SkinUIAdapter& reward);
    Engine::Tween StarPassAnimationSequence();
    void ResetAnimation();
    void ResetObject() override { ResetAnimation(); }

    Engine::Ref<Engine::Object> _fullscreenButton;
    Engine::Ref<UIRewardWindowCurrencyComponent> _currencyComponent;
    Engine::Ref<UIRewardWindowPartComponent> _partComponent;
    Engine::Ref<UIRewardWindowPilotSkinComponent> _skinComponent;
    Engine::Ref<UIRewardWindowStarPassComponent> _starPassComponent;
};

/// The full-screen glow that flares when a chest opens.
class UIRewardWindowFullscreenShineAnimation : public Engine::Component {
public:
    void ResetAnimation();
    Engine::Tween ShineInSequence();
    Engine::Tween ShineOutSequence();

    SequenceData<float> _fadeInSequenceData;
    Engine::Ref<UIMaterialPropertyHandler> _shinePower;
    SequenceData<float> _fadeOutSequenceData;
    Engine::Ref<Engine::Graphic> _shineGraphic;
};

/// How many cards are still to come.
class UIRewardWindowItemCounterAnimation : public Engine::Component {
public:
    void Setup(const std::string& initialValue, const Engine::Sprite& sprite);
    void Setup(int initialValue, CurrencyTypes currencyType);
    void ChangeText(const std::string& newValue);
    Engine::Tween ChangeTextSequence(std::string newValue);
    void ResetAnimation();

    Engine::Ref<Engine::Text> _counterLabel;
    Engine::Ref<Engine::Text> _counterText;
    Engine::Ref<Engine::Image> _counterImage;
    SequenceData<float> _fadeOutSequenceData;
    SequenceData<float> _fadeInSequenceData;
};

/// The crates that fly in and open before their rewards. A kind without a crate of its own opens nothing.
class UIRewardWindowBoxAnimation : public Engine::Component {
public:
    /// A crate's opening, for a kind that has one.
    using Opening = std::function<Engine::Tween(Engine::Vec3 finishPosition, bool isFirstFromRaceStat)>;

    /// Empty for `AsIs` and for a kind without a crate.
    Engine::Tween GetChestSequence(ChestType type);
    void Reset();
    /// Gives a kind its crate: the object to show, and how it opens.
    void SetCrate(ChestType type, Engine::Object& crate, Opening opening, std::function<void()> reset);

    Engine::Ref<Engine::UiRect> _finishPosition;

private:
    struct Crate {
        Engine::Ref<Engine::Object> object;
        Opening opening;
        std::function<void()> reset;
    };

    std::map<ChestType, Crate> _crates;
    /// The opening under way, which a reset stops where it is.
    Engine::Tween _opening;
};

/// A stage with a component for each kind of item. `scale` 1 fills the middle of the screen; a smaller one makes a card
/// of the summary.
UIRewardWindowItemAnimation& AddRewardStage(Kit::Under parent, std::string name, const Kit::At& at, float scale);

}  // namespace Quarn::UI
