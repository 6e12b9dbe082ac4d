/*
 * Builds the tweens that present a reward and returns them for the caller to play. The stage picks
 * a component by the reward's type, activates it and returns its main sequence, which chains small
 * steps such as a title, a picture, an amount and a bar. Part of the content is set while a
 * sequence is being built and part in callbacks of the sequence, so a reset has to come before a
 * component is used again: it hides or shrinks what the steps later bring in. The crate, the flash
 * and the counter follow the same pattern of a reset and a returned sequence.
 */
#include "ui/menus/rewards/reward_window_components.h"

#include <utility>

#include "core/texts/text_presets.h"
#include "data/catalogue/rover_parts_manager.h"
#include "data/catalogue/skins_manager.h"
#include "data/currency/currency.h"
#include "data/currency/text_formatter.h"
#include "data/progress/core_data.h"
#include "data/progress/user_part.h"
#include "data/progress/user_progress.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_tweens.h"
#include "ui/fx/ui_rays_shader_component.h"
#include "ui/menus/wardrobe/pilot_skinner_ui.h"
#include "ui/top_panel/currency_slot.h"
#include "ui/widgets/card_slider_animation_ui.h"
#include "ui/widgets/sprite_helper_ui.h"
#include "ui/widgets/ui_material_property_handler.h"

namespace Quarn::UI {

using namespace Engine;

using Data::RoverPartsManager;
using GameCurrency::Currency;
using GameCurrency::CurrencyItem;
using Presets::InGameText;
using Presets::TextPresets::GetLocalization;

namespace {

// Leaves the text at zero scale as well as empty, so setting new words is not enough to show it: a
// scale step has to bring it back. Sequences rely on this to write a text early without its being
// seen.
void ClearText(const Ref<Text>& text) {
    if (!text) return;
    text->SetText({});
    text->Owner().SetLocalScale(0.0f);
}

// The enumerator's name doubles as the localization key, so renaming a currency type also changes
// the key that is looked up.
std::string CurrencyName(CurrencyTypes type) {
    return GetLocalization(EnumName(type));
}

}  // namespace

// The container

Tween UIRewardWindowContainerComponent::EmptySequence() const {
    // A step that does nothing but still takes a place in the sequence. Callers can append it
    // without checking for an absent widget, and a Join that follows pairs with it instead of with
    // the step before.
    return Tween::Sequence(*this).AppendCallback([] {});
}

// Turns scale data into a step on the target: one callback takes the start scale, the other makes
// the tween to the end scale. The optional `before` goes into the start callback, where a caller
// puts the text, sprite or activation that belongs to that step.
Tween UIRewardWindowContainerComponent::ScaleStep(const SequenceData<Vec3>& step, Object& target,
                                                  std::function<void()> before) const {
    // The callbacks hold a Ref instead of the reference parameter, so the start callback can check
    // that the object is there before it scales it.
    Ref<Object> object = target;
    return step.GetSequence(
        *this,
        [object, before = std::move(before)](Vec3 start) {
            // Content comes before scale, so the object already carries its new text or picture
            // when it takes its start size.
            if (before) before();
            if (object) object->SetLocalScale(start);
        },
        [object](Vec3 end, float duration) { return Tweens::Scale(*object, end, duration); });
}

void UIRewardWindowContainerComponent::ResetAnimation() {
    ClearText(_header);
    ClearText(_rewardValue);
    // The shine is only shrunk here and not deactivated; ShineImageSequence scales it up again.
    if (_shineContainer) _shineContainer->Owner().SetLocalScale(0.0f);
}

// The words are captured and written in the step's start callback, so building a sequence leaves
// the present title alone. Without a header widget the placeholder step is returned.
Tween UIRewardWindowContainerComponent::HeaderSequence(std::string header) {
    if (!_header) return EmptySequence();
    Ref<Text> text = _header;
    return ScaleStep(_headerScaleSequence, _header->Owner(),
                     [text, header = std::move(header)] { text->SetText(header); });
}

// Adds the plus sign itself, so callers pass the bare amount: "50" is shown as "+50". With no
// colour given the text keeps the one it has, which is how the part rewards use it.
Tween UIRewardWindowContainerComponent::RewardValueSequence(std::string label, std::optional<Color> color) {
    if (!_rewardValue) return EmptySequence();
    Ref<Text> text = _rewardValue;
    return ScaleStep(_rewardValueScaleSequence, _rewardValue->Owner(), [text, label = std::move(label), color] {
        text->SetText("+" + label);
        if (color) text->SetColor(*color);
    });
}

Tween UIRewardWindowContainerComponent::ShineImageSequence(Color color) {
    if (!_shineContainer) return EmptySequence();
    Ref<UIRaysShaderComponent> rays = _shineImage;
    Ref<UiRect> container = _shineContainer;
    return ScaleStep(_shineImageScaleSequenceData, _shineContainer->Owner(), [container, rays, color] {
        container->Owner().SetActive(true);
        if (!rays) return;
        // Takes only red, green and blue from the reward's colour and keeps the alpha that the
        // rays already have: rays at alpha 0.4 stay at 0.4 whatever colour comes in.
        rays->SetColor(color.WithAlpha(rays->GetColor().a));
    });
}

// Currencies

void UIRewardWindowCurrencyComponent::ResetAnimation() {
    // The shared widgets are reset by the base; an override that left this call out would keep the
    // last title, amount and shine.
    UIRewardWindowContainerComponent::ResetAnimation();
    if (_currencyImage) {
        // The sprite is dropped as well as hidden, so the previous currency's picture cannot turn
        // up before the picture step sets a new one.
        _currencyImage->SetSprite(Sprite());
        _currencyImage->Owner().SetActive(false);
    }
    ClearText(_barHeader);
    if (_currencyBar) _currencyBar->Owner().SetLocalScale(0.0f);
}

// The order is title, picture together with the shine, amount, then the player's balance. Each
// appended part waits for the one before it.
Tween UIRewardWindowCurrencyComponent::MainSequence(const CurrencyUIAdapter& reward) {
    const CurrencyTypes type = reward.CurrencyData.CurrencyType();
    const Color color = SpriteHelperUI::GetCurrencyColor(type);
    const Tween sequence = Tween::Sequence(*this);
    sequence.Append(HeaderSequence(CurrencyName(type)));
    if (_currencyImage) {
        Ref<Image> image = _currencyImage;
        sequence.Append(ScaleStep(_currencyImageSequenceData, _currencyImage->Owner(), [image, type] {
            image->SetSprite(SpriteHelperUI::GetRewardSprite(type));
            image->Owner().SetActive(true);
        }));
    } else {
        // Holds the picture's place, so the shine joined next does not start together with the
        // title.
        sequence.Append(EmptySequence());
    }
    sequence.Join(ShineImageSequence(color));
    sequence.Append(RewardValueSequence(
        TextFormatter::FormatCurrency(reward.CurrencyData.Price(), type, CurrencyIconPosition::Right, 100, {}, true),
        color));
    // A counter of its own, which starts from the old balance; the top panel keeps the old one until the window closes.
    auto shown = std::make_shared<Currency>(type, reward.ValueBeforeAdding);
    // With a balance of 200 before and a reward of 50, the counter is created at 200 and then set
    // to 250. CurrencyBarSequence reads that 250 back as its final count.
    shown->SetBalance(reward.ValueBeforeAdding + reward.CurrencyData.Price(), false);
    // The member keeps the counter alive after this method returns, because the bar has been set
    // up with the object itself. The next currency reward replaces it.
    _shownCurrency = shown;
    sequence.Append(CurrencyBarSequence(*shown, reward.CurrencyData.Price()));
    return sequence;
}

Tween UIRewardWindowCurrencyComponent::CurrencyBarSequence(Currency& currency, int /*increment*/) {
    if (!_currencyBar) return EmptySequence();
    // Runs while the sequence is being built, not when it plays. The bar is still at zero scale
    // from the reset, so the change is not seen.
    _currencyBar->Setup(currency);
    const std::string name = CurrencyName(currency.CurrencyType());
    const Tween sequence = Tween::Sequence(*this);
    if (_barHeader) {
        _barHeader->SetText(GetLocalization(InGameText::REWARD_YOUR_CURRENCY, name));
        sequence.Append(ScaleStep(_currencyBarSequenceData, _barHeader->Owner()));
        // The heading and the bar use the same step data and grow together. Without a heading the
        // bar is appended alone, since there is nothing to join.
        sequence.Join(ScaleStep(_currencyBarSequenceData, _currencyBar->Owner()));
    } else {
        sequence.Append(ScaleStep(_currencyBarSequenceData, _currencyBar->Owner()));
    }
    Ref<CurrencySlot> bar = _currencyBar;
    // Copied as a plain number, so the last callback needs the slot but no reference to the
    // currency.
    const int balance = currency.Balance().Value();
    return sequence.AppendCallback([bar, balance] { bar->SetFormattedCount(balance); });
}

// Part cards

void UIRewardWindowPartComponent::ResetAnimation() {
    // Besides hiding the part's widgets, this has to undo everything that MainSequence and
    // ExtraCardsSequence may have switched on, because one component shows several parts in turn.
    UIRewardWindowContainerComponent::ResetAnimation();
    if (_partContainer) _partContainer->Owner().SetActive(false);
    if (_partsBarContainer) _partsBarContainer->Owner().SetActive(false);
    // Reverses the cross-fade of ExtraCardsSequence, which ends with the bar at alpha 0 and the
    // coins at 1. Without these two lines the next part would open with its card bar invisible and
    // the old coins in view.
    if (_partsBarSlider) _partsBarSlider->CanvasGroup().SetAlpha(1);
    if (_currencySlot) _currencySlot->CanvasGroup().SetAlpha(0);
    if (_partImageNewBackground) _partImageNewBackground->SetActive(false);
    if (_partImageNewContainer) _partImageNewContainer->SetActive(false);
    if (_partUnlockedText) _partUnlockedText->Owner().SetActive(false);
}

// The order is title, card with shine, amount, unlock line, "new" badge, card bar, coins for spare
// cards. Steps that do not apply are left out, so the length of the show depends on the reward.
Tween UIRewardWindowPartComponent::MainSequence(const PartCardUIAdapter& reward) {
    const auto* part = RoverPartsManager::Instance().GetPartByID(reward.ID);
    const Tween sequence = Tween::Sequence(*this);
    // A part that the catalogue lacks shows no more than its empty stage.
    if (!part) return sequence.AppendCallback([] {});
    const RarityType rarity = part->Rarity();
    sequence.Append(HeaderSequence(GetLocalization(part->LocalizationName())));
    // One shine or the other is on, never both, by whether the part is new. This is done during
    // building, as is filling the card below; the card's container stays hidden until its own step
    // activates it.
    if (_newShineContainer) _newShineContainer->Owner().SetActive(reward.IsNew);
    if (_defaultShineContainer) _defaultShineContainer->Owner().SetActive(!reward.IsNew);

    if (_partCard) _partCard->Show(rarity, Sprite::Find(part->IconModelElement()));
    if (_partImageNewBackground) _partImageNewBackground->SetActive(reward.IsNew);
    if (_partContainer) {
        Ref<UiRect> container = _partContainer;
        sequence.Append(ScaleStep(_partImageSequenceData, _partContainer->Owner(),
                                  [container] { container->Owner().SetActive(true); }));
    } else {
        sequence.Append(EmptySequence());
    }
    sequence.Join(ShineImageSequence(SpriteHelperUI::GetRarityColor(rarity)));

    // Chooses the unit of the amount. With the check on, 5 added and 5 extra show the coins paid
    // for 5 cards of this rarity; 5 added and 2 extra show 5 cards. With nothing added there is no
    // amount at all, and the test against zero keeps 0 and 0 from counting as a match.
    if (_checkAddedValueEqualsExtraValue && reward.AddedValue == reward.ExtraValue && reward.AddedValue != 0) {
        const CurrencyItem coins = RoverPartsManager::Instance().GetCompensationOverParts(rarity, reward.ExtraValue);
        sequence.Append(RewardValueSequence(TextFormatter::FormatCurrency(coins.Price(), coins.CurrencyType(),
                                                                          CurrencyIconPosition::Right, 100, {}, true),
                                            std::nullopt));
    } else if (reward.AddedValue != 0) {
        sequence.Append(RewardValueSequence(
            TextFormatter::FormatPartCards(reward.AddedValue, rarity, CurrencyIconPosition::Right, 100), std::nullopt));
    }

    // The cards that unlocked a new part reach no bar, so the amount leaves them out: this line names them, so that
    // the two add up to what the reward gave.
    const int unlocking = RoverPartsManager::Instance().GetLevelPrice(reward.ID, 0).Cards();
    // A part whose level 0 costs no cards gets no such line, as there would be nothing to account
    // for.
    if (reward.IsNew && unlocking > 0 && _partUnlockedText) {
        Ref<Text> unlocked = _partUnlockedText;
        sequence.AppendCallback([unlocked, unlocking] {
            unlocked->SetText(GetLocalization(InGameText::CARDS_UNLOCKED_PART, unlocking));
            unlocked->Owner().SetActive(true);
        });
    }
    // The badge needs its container, text and shine together; if one is absent the whole badge is
    // skipped. The three steps run in turn: the container appears, the text scales in, then the
    // shine slides across.
    if (reward.IsNew && _partImageNewContainer && _partImageNewText && _partTransformNewShine) {
        Ref<Object> newContainer = _partImageNewContainer;
        sequence.AppendCallback([newContainer] { newContainer->SetActive(true); });
        sequence.Append(ScaleStep(_partImageNewTextSequenceData, _partImageNewText->Owner()));
        Ref<UiRect> shine = _partTransformNewShine;
        sequence.Append(_partImageNewShineSequenceData.GetSequence(
            *this, [shine](Vec2 start) { shine->SetAnchoredPosition(start); },
            [shine](Vec2 end, float duration) { return Tweens::AnchoredMove(*shine, end, duration); }));
    }
    sequence.Append(PartsBarSequence(reward, rarity));
    // Has to follow the card bar's own step, because it fades that bar out to make room for the
    // coins.
    if (reward.ExtraValue >= 1) sequence.Append(ExtraCardsSequence(reward));
    return sequence;
}

// Shows the bar at the old card count, then moves it. With 10 cards before, 5 added and a next
// level at 20, it is set to 10 of 20 and then animated by 5.
Tween UIRewardWindowPartComponent::PartsBarSequence(const PartCardUIAdapter& reward, RarityType rarity) {
    if (!_partsBarContainer || !_partsBarSlider) return EmptySequence();
    const Data::UserProgress& progress = Data::CoreData::BasicUserProgress();
    const auto* owned = progress.GetRoverPartProgressByID(reward.ID);
    // The limit is the price of the level after the present one, so a part at level 3 asks for the
    // price of level 4. A part that is not owned or cannot be upgraded takes the top-level marker
    // instead, and its bar is shown but not animated.
    const int maximum = owned && progress.IsPartUpgradable(reward.ID)
                            ? RoverPartsManager::Instance().GetLevelPrice(reward.ID, owned->Level.Value() + 1).Cards()
                            : CardSliderAnimationUI::kAtTopLevel;
    _partsBarSlider->SetValue(reward.ValueBeforeAdding, maximum, rarity);
    Ref<UiRect> container = _partsBarContainer;
    const Tween sequence = ScaleStep(_partsBarSequenceData, _partsBarContainer->Owner(),
                                     [container] { container->Owner().SetActive(true); });
    // The cards added already leave out the spare ones, so the bar moves by all of them.
    if (maximum != CardSliderAnimationUI::kAtTopLevel && reward.AddedValue != 0)
        sequence.Append(_partsBarSlider->SetAnimatedValue(reward.ValueBeforeAdding, reward.AddedValue, maximum));
    return sequence;
}

// Replaces the card bar by a coin slot in strict order: the bar's text changes, the bar fades out,
// the slot fades in, and only then does the coin count change.
Tween UIRewardWindowPartComponent::ExtraCardsSequence(const PartCardUIAdapter& reward) {
    if (!_partsBarSlider || !_currencySlot) return EmptySequence();
    const Tween sequence = Tween::Sequence(*this);
    Ref<CurrencySlot> slot = _currencySlot;
    // The two prices of the item are used here as a balance before and after: with 300 and 340 the
    // slot starts at 300 and ends at 340.
    const int before = reward.ExtraCoins.LowerPrice();
    const int after = reward.ExtraCoins.Price();
    // The coin counter is made when this step is reached, not during building. It is stored in a
    // member so that it outlives the callback that hands it to the slot.
    sequence.AppendCallback([this, slot, before] {
        _shownCoins = std::make_shared<Currency>(CurrencyTypes::COINS, before);
        slot->Setup(*_shownCoins);
    });
    sequence.Append(_partsBarSlider->GetTextAnimation(_partsBarFadeOutSequenceData.Duration,
                                                      GetLocalization(InGameText::PART_MAX_PARTS)));
    Ref<CanvasGroup> sliderGroup = _partsBarSlider->CanvasGroup();
    sequence.Append(_partsBarFadeOutSequenceData.GetSequence(
        *this, [sliderGroup](float start) { sliderGroup->SetAlpha(start); },
        [sliderGroup](float end, float duration) { return Tweens::Fade(*sliderGroup, end, duration); }));
    Ref<CanvasGroup> slotGroup = _currencySlot->CanvasGroup();
    // Appended and not joined, so the coins start to appear after the bar has gone and the two do
    // not overlap.
    sequence.Append(_currencySlotFadeInSequenceData.GetSequence(
        *this, [slotGroup](float start) { slotGroup->SetAlpha(start); },
        [slotGroup](float end, float duration) { return Tweens::Fade(*slotGroup, end, duration); }));
    // Comes last, so the new count is set on a slot that is already fully visible.
    return sequence.AppendCallback([slot, after] { slot->SetFormattedCount(after); });
}

// Outfits

void UIRewardWindowPilotSkinComponent::ResetAnimation() {
    UIRewardWindowContainerComponent::ResetAnimation();
    if (_partContainer) _partContainer->Owner().SetActive(false);
    if (_partImageNewBackground) _partImageNewBackground->Owner().SetActive(false);
    if (_partImageNewContainer) _partImageNewContainer->Owner().SetActive(false);
}

Tween UIRewardWindowPilotSkinComponent::MainSequence(const SkinUIAdapter& reward) {
    const auto& skin = reward.DataItem();
    // An outfit reward carries no "new" flag that is checked here, so it always gets the shine and
    // background of a new item.
    if (_newShineContainer) _newShineContainer->Owner().SetActive(true);
    if (_skinnerUI) _skinnerUI->ApplySkin(skin);
    const SkinPartClothes worn = skin.SkinClothes();
    for (const auto& [slot, container] :
         {std::pair{SkinPartClothes::Helm, _headContainer}, std::pair{SkinPartClothes::Chest, _torsoContainer},
          std::pair{SkinPartClothes::Pants, _pantsContainer}}) {
        // Marks the place where the piece is worn and clears the other marks: a chest piece lights
        // the torso only. A piece worn elsewhere leaves all three off, so no mark stays from the
        // piece before.
        if (container) container->Owner().SetActive(slot == worn);
    }
    if (_partImageNewBackground) _partImageNewBackground->Owner().SetActive(true);

    // Titled as every other kind of reward is.
    const Tween sequence = Tween::Sequence(*this).Append(HeaderSequence(GetLocalization(InGameText::SKIN_PART)));
    if (_partContainer) {
        Ref<UiRect> container = _partContainer;
        sequence.Append(ScaleStep(_partImageSequenceData, _partContainer->Owner(),
                                  [container] { container->Owner().SetActive(true); }));
    } else {
        sequence.Append(EmptySequence());
    }
    // The shine takes the legendary colour for every outfit piece; the piece's own data is not
    // consulted.
    sequence.Join(ShineImageSequence(SpriteHelperUI::GetRarityColor(RarityType::Legendary)));

    if (_partImageNewContainer) {
        Ref<UiRect> fresh = _partImageNewContainer;
        sequence.AppendCallback([fresh] { fresh->Owner().SetActive(true); });
        // Unlike the part's badge, the text and the shine are optional one by one: the container
        // still appears if either is absent.
        if (_partImageNewText) sequence.Append(ScaleStep(_partImageNewTextSequenceData, _partImageNewText->Owner()));
        if (_partTransformNewShine) {
            Ref<UiRect> shine = _partTransformNewShine;
            sequence.Append(_partImageNewShineSequenceData.GetSequence(
                *this, [shine](Vec2 start) { shine->SetAnchoredPosition(start); },
                [shine](Vec2 end, float duration) { return Tweens::AnchoredMove(*shine, end, duration); }));
        }
    }
    return sequence;
}

// The star pass

void UIRewardWindowStarPassComponent::ResetAnimation() {
    UIRewardWindowContainerComponent::ResetAnimation();
    if (_passContainer) _passContainer->Owner().SetActive(false);
    for (const Ref<Object>& stars : {_uiParticleBigStar, _uiParticleSmallStar}) {
        if (stars) stars->SetActive(false);
    }
    for (const Ref<CanvasGroup>& group : {_uiParticleBigStarAnimation, _uiParticleSmallStarAnimation}) {
        // Turned on again because the last callback of FinishSequence turns these groups off; the
        // stars themselves stay off until PassImageSequence lights them.
        if (group) group->Owner().SetActive(true);
    }
    // FinishSequence recolours this image, so the starting colour has to be put back before
    // another show.
    if (_passShineImageTop) _passShineImageTop->SetColor(_passImageStartColorAnimation);
    ClearText(_barHeader);
}

Tween UIRewardWindowStarPassComponent::MainSequence() {
    // Without animation the sequence has no steps, and the pass is shown by the completion
    // callback alone. A caller still has to play the sequence for the pass to appear.
    if (!_needAnimation) {
        Ref<UiRect> container = _passContainer;
        return Tween::Sequence(*this).OnComplete([container] {
            if (container) container->Owner().SetActive(true);
        });
    }
    return Tween::Sequence(*this).Append(PassImageSequence()).Append(FinishSequence());
}

// The pass grows in while the shine scales beside it from its own start value. The stars are
// switched on by a callback after both, and only if both star objects are present.
Tween UIRewardWindowStarPassComponent::PassImageSequence() {
    if (!_passContainer) return EmptySequence();
    Ref<UiRect> container = _passContainer;
    const Tween sequence = ScaleStep(_passImageStartSequenceData, _passContainer->Owner(),
                                     [container] { container->Owner().SetActive(true); });
    if (_defaultShineContainer) {
        sequence.Join(
            Tweens::Scale(_defaultShineContainer->Owner(), _shineStartEndValueSequenceData, _passImageAnimationDuration)
                .From(_shineStartSequenceData)
                .SetEase(_shineStartAnimationEase));
    }
    if (_uiParticleBigStar && _uiParticleSmallStar) {
        Ref<Object> big = _uiParticleBigStar;
        Ref<Object> small = _uiParticleSmallStar;
        sequence.AppendCallback([big, small] {
            big->SetActive(true);
            small->SetActive(true);
        });
    }
    return sequence;
}

// The pass settles, the stars fade, the shine scales and the top image is recoloured over one
// shared duration. The line below the pass follows once that is over.
Tween UIRewardWindowStarPassComponent::FinishSequence() {
    const float time = _passImageFinishAnimationTime;
    const Tween sequence = Tween::Sequence(*this);
    if (_passContainer) {
        sequence.Append(Tweens::Scale(_passContainer->Owner(), _passImageFinishSequenceData, time)
                            .SetEase(_passImageFinishAnimationEase));
    }
    for (const Ref<CanvasGroup>& group : {_uiParticleBigStarAnimation, _uiParticleSmallStarAnimation}) {
        if (group) sequence.Join(Tweens::Fade(*group, 0, time).SetEase(_passImageFinishAnimationEase));
    }
    if (_defaultShineContainer) {
        sequence.Join(Tweens::Scale(_defaultShineContainer->Owner(), _shineFinishEndValueSequenceData, time)
                          .SetEase(_shineFinishAnimationEase));
    }
    if (_passShineImageTop) {
        sequence.Join(Tweens::Recolor(*_passShineImageTop, _passImageFinishColorAnimation, time)
                          .SetEase(_shineFinishAnimationEase));
    }
    if (_barHeader) {
        // Written during building, which is not seen because the reset left this text at zero
        // scale.
        _barHeader->SetText(GetLocalization(InGameText::STAR_PASS) + " " + GetLocalization(InGameText::ACTIVATED));
        sequence.Append(ScaleStep(_headerBarSequenceData, _barHeader->Owner()));
    }
    const Ref<CanvasGroup> big = _uiParticleBigStarAnimation;
    const Ref<CanvasGroup> small = _uiParticleSmallStarAnimation;
    return sequence.AppendCallback([big, small] {
        for (const Ref<CanvasGroup>& group : {big, small}) {
            if (!group) continue;
            // Deactivating comes before restoring the alpha, so the faded stars do not flash back.
            // The alpha of 1 leaves them opaque for the next show, as the reset reactivates the
            // groups but does not touch their alpha.
            group->Owner().SetActive(false);
            group->SetAlpha(1);
        }
    });
}

// The stage

Tween UIRewardWindowItemAnimation::GetItemSequence(const RewardShowItem& item) {
    // The branch is chosen at compile time for each type the variant can hold. A type with no show
    // of its own gives an empty tween, which AllRewardsSequence skips by testing IsAlive.
    return std::visit(
        [this](const auto& reward) -> Tween {
            using T = std::decay_t<decltype(reward)>;
            if constexpr (std::is_same_v<T, CurrencyUIAdapter>)
                return CurrencyAnimationSequence(reward);
            else if constexpr (std::is_same_v<T, PartCardUIAdapter>)
                return PartAnimationSequence(reward);
            else if constexpr (std::is_same_v<T, SkinUIAdapter>)
                return SkinAnimationSequence(reward);
            else if constexpr (std::is_same_v<T, StarPassUIAdapter>)
                return StarPassAnimationSequence();
            else
                return {};
        },
        item);
}

// This and the three methods below share one pattern: an absent component gives an empty tween,
// otherwise the component is activated and its sequence returned unplayed. They do not hide the
// other components, so the stage has to be reset between rewards.
Tween UIRewardWindowItemAnimation::CurrencyAnimationSequence(const CurrencyUIAdapter& reward) {
    if (!_currencyComponent) return {};
    _currencyComponent->Owner().SetActive(true);
    return _currencyComponent->MainSequence(reward);
}

Tween UIRewardWindowItemAnimation::PartAnimationSequence(const PartCardUIAdapter& reward) {
    if (!_partComponent) return {};
    _partComponent->Owner().SetActive(true);
    return _partComponent->MainSequence(reward);
}

Tween UIRewardWindowItemAnimation::SkinAnimationSequence(const SkinUIAdapter& reward) {
    if (!_skinComponent) return {};
    _skinComponent->Owner().SetActive(true);
    return _skinComponent->MainSequence(reward);
}

Tween UIRewardWindowItemAnimation::StarPassAnimationSequence() {
    if (!_starPassComponent) return {};
    _starPassComponent->Owner().SetActive(true);
    return _starPassComponent->MainSequence();
}

void UIRewardWindowItemAnimation::ResetAnimation() {
    // A generic lambda, because the four components are held by Refs of different types. The
    // component is deactivated first, so its widgets are reset out of sight.
    const auto reset = [](auto& component) {
        if (!component) return;
        component->Owner().SetActive(false);
        component->ResetAnimation();
    };
    reset(_currencyComponent);
    reset(_partComponent);
    reset(_skinComponent);
    reset(_starPassComponent);
    if (_fullscreenButton) _fullscreenButton->SetActive(false);
}

// The shine

void UIRewardWindowFullscreenShineAnimation::ResetAnimation() {
    if (_shinePower) _shinePower->SetFloat(0);
    // ShineOutSequence leaves the graphic faded, so it is made opaque again here while the power
    // of 0 and the inactive object keep it dark.
    if (_shineGraphic) _shineGraphic->SetAlpha(1);
    Owner().SetActive(false);
}

Tween UIRewardWindowFullscreenShineAnimation::ShineInSequence() {
    Ref<UIMaterialPropertyHandler> power = _shinePower;
    Ref<Graphic> graphic = _shineGraphic;
    return _fadeInSequenceData.GetSequence(
        *this,
        [power, graphic](float start) {
            // The opacity is restored here too, because several chests can be played with a single
            // reset before the first: the flash of the second would otherwise start on a graphic
            // that the first had faded out.
            if (graphic) graphic->SetAlpha(1);
            if (power) power->SetFloat(start);
        },
        [this, power](float end, float duration) {
            // Without the material handler an interval of the same length stands in, so whoever
            // waits for the flash waits just as long.
            return power ? power->DOValue(end, duration) : Tween::Sequence(*this).AppendInterval(duration);
        });
}

Tween UIRewardWindowFullscreenShineAnimation::ShineOutSequence() {
    Ref<Graphic> graphic = _shineGraphic;
    // No start callback is passed, so the fade goes on from the alpha the graphic has. It changes
    // alpha alone: the object stays active and the power stays up until the next start or reset.
    return _fadeOutSequenceData.GetSequence(*this, {}, [this, graphic](float end, float duration) {
        return graphic ? Tweens::Fade(*graphic, end, duration) : Tween::Sequence(*this).AppendInterval(duration);
    });
}

// The counter

void UIRewardWindowItemCounterAnimation::Setup(const std::string& initialValue, const Sprite& sprite) {
    if (_counterText) _counterText->SetText(initialValue);
    if (_counterImage) _counterImage->SetSprite(sprite);
}

void UIRewardWindowItemCounterAnimation::Setup(int initialValue, CurrencyTypes currencyType) {
    Setup(std::to_string(initialValue), SpriteHelperUI::GetCurrencyImage(currencyType));
}

void UIRewardWindowItemCounterAnimation::ChangeText(const std::string& newValue) {
    if (_counterText) _counterText->SetText(newValue);
}

// Fades the old text out, swaps it and fades the new one in. For three parts the reward window
// sets up "3", and this method then brings in "2", "1" and "0", so the number tells how many are
// still to come after the part on show.
Tween UIRewardWindowItemCounterAnimation::ChangeTextSequence(std::string newValue) {
    const Tween sequence = Tween::Sequence(*this);
    if (!_counterText) return sequence.AppendCallback([] {});
    Ref<Text> text = _counterText;
    const auto fade = [text](float end, float duration) { return Tweens::Fade(*text, end, duration); };
    const auto start = [text](float alpha) { text->SetAlpha(alpha); };
    sequence.Append(_fadeOutSequenceData.GetSequence(*this, start, fade));
    // The swap sits between the two fades, so the words change when the fade-out has ended and not
    // in plain view.
    sequence.AppendCallback([this, newValue = std::move(newValue)] { ChangeText(newValue); });
    return sequence.Append(_fadeInSequenceData.GetSequence(*this, start, fade));
}

void UIRewardWindowItemCounterAnimation::ResetAnimation() {
    if (_counterImage) _counterImage->SetSprite(Sprite());
    if (_counterText) _counterText->SetText({});
    Owner().SetActive(false);
}

// The crates

void UIRewardWindowBoxAnimation::SetCrate(ChestType type, Object& crate, Opening opening, std::function<void()> reset) {
    // Registers a crate for its chest type, with the function that builds its opening and an
    // optional one that restores it. A second call for the same type replaces the first.
    _crates[type] = {crate, std::move(opening), std::move(reset)};
}

Tween UIRewardWindowBoxAnimation::GetChestSequence(ChestType type) {
    const Tween sequence = Tween::Sequence(*this);
    const auto crate = _crates.find(type);
    // A reward without a chest, an unregistered type or a crate whose object is gone gives a
    // sequence with no steps. `_opening` is left alone then, as there is no flight to stop later.
    if (type == ChestType::AsIs || crate == _crates.end() || !crate->second.object) return sequence;
    Ref<Object> object = crate->second.object;
    sequence.AppendCallback([object] { object->SetActive(true); });
    // The target is read once, while the sequence is built; without a marker the crate flies to
    // this component's own position.
    const Vec3 finish = _finishPosition ? _finishPosition->Owner().Position() : Owner().Position();
    // The reward window always opens its crates as the first of their kind.
    return _opening = sequence.Append(crate->second.opening(finish, true));
}

void UIRewardWindowBoxAnimation::Reset() {
    // A window closed in mid-flight must not leave the old flight moving the crate of its next opening.
    _opening.Kill();
    // Dropping the handle after the kill means a second reset has no old flight to refer to.
    _opening = {};
    Owner().SetActive(false);
    for (auto& [type, crate] : _crates) {
        if (!crate.object) continue;
        crate.object->SetActive(false);
        // The crate's own reset runs after it is hidden, so its return to the starting pose is not
        // seen. It is optional, and is skipped along with the rest when the crate's object is
        // gone.
        if (crate.reset) crate.reset();
    }
}

}  // namespace Quarn::UI
