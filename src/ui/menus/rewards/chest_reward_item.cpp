/*
 * Takes rewards out of an opened chest one by one and builds the animations that present each on a
 * card. TakeNextItem yields the next reward, SetRewardItem resets the card and fills it while it
 * is scaled to nothing, and GetJumpSequence and GetItemSequence return tweens that bring it into
 * view and play its content. The kind of reward held in the variant chooses the container and the
 * content animation. Most changes happen in callbacks while a tween plays, but the content
 * builders hide unused parts as soon as they are called. Many widgets are optional and are tested
 * before use.
 */
#include "ui/menus/rewards/chest_reward_item.h"

#include <stdexcept>

#include "core/texts/text_presets.h"
#include "data/catalogue/game_locations_manager.h"
#include "data/catalogue/rover_parts_manager.h"
#include "data/catalogue/skins_manager.h"
#include "data/currency/text_formatter.h"
#include "data/progress/core_data.h"
#include "data/progress/user_progress.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_tweens.h"
#include "ui/menus/chests/background_shine_animation_ui.h"
#include "ui/widgets/card_slider_animation_ui.h"
#include "world/audio/orvik_audio.h"

namespace Quarn::UI {

using namespace Engine;

using Data::RoverPartsManager;
using Data::DataItem::GameLocationDataItem;
using Data::DataItem::RoverPilotSkinDataItem;
using Presets::InGameText;
using Presets::TextPresets::GetLocalization;

namespace {

// Stands in for a content animation when the card lacks the container for it, so the caller still
// gets a tween that it can join.
Tween Nothing(const Component& owner) {
    return Tween::Sequence(owner).AppendCallback([] {});
}

/// A value from 0 to 1 over the duration, which `set` turns into the look of each moment.
Tween Progress(const Component& owner, float duration, std::function<void(float)> set) {
    // Linear on purpose: callers pass the value through their own curves, and another ease would
    // bend those curves a second time.
    return Tweens::Value(owner, 0.0f, 1.0f, duration, std::move(set)).SetEase(Ease::Linear);
}

/// Takes the first element out of `items`.
template <class T>
std::optional<T> TakeFront(std::vector<T>& items) {
    if (items.empty()) return std::nullopt;
    // Moved out before the erase, which destroys the first element and shifts the others down, so
    // their order is kept.
    T front = std::move(items.front());
    items.erase(items.begin());
    return front;
}

}  // namespace

// Empties the chest in a fixed order: currencies, parts, skins, then locations. A chest with one
// currency and two part rewards gives the currency, both parts in their order, and then nullopt.
// The chest itself is changed, so a caller that still needs the full list must copy it first.
std::optional<ChestRewardObject> TakeNextItem(ChestRewardUIAdapter& chest) {
    if (auto currency = TakeFront(chest.CurrencyRewards)) return ChestRewardObject(*currency);
    if (auto cards = TakeFront(chest.PartRewards)) return ChestRewardObject(*cards);
    if (auto skin = TakeFront(chest.SkinsInfo)) return ChestRewardObject(&skin->DataItem());
    // The adapter carries only what is needed to find the location; the reward points to the
    // manager's own item, found by its ID.
    if (auto location = TakeFront(chest.LocationInfo))
        return ChestRewardObject(&Data::GameLocationsManager::Instance().GetGameItemByID(location->ID));
    return std::nullopt;
}

// Asks the player's progress about the reward in the form it expects: a skin adapter is unwrapped
// to its data item and a pointer is followed, so a pointer must not be null here.
bool IsNewInChest(const ChestRewardObject& item) {
    const Data::UserProgress& progress = Data::CoreData::BasicUserProgress();
    return std::visit(
        [&progress](const auto& reward) {
            using T = std::decay_t<decltype(reward)>;
            if constexpr (std::is_same_v<T, SkinUIAdapter>)
                return progress.IsNewItemInChest(reward.DataItem());
            else if constexpr (std::is_pointer_v<T>)
                return progress.IsNewItemInChest(*reward);
            else
                return progress.IsNewItemInChest(reward);
        },
        item);
}

void BaseRewardItemComponent::SetReward(const RoverPilotSkinDataItem& skin) {
    ShowOnly(_skinContainer.Get());
    if (_skinContainer) _skinContainer->SetSkinPartData(skin);
    HideBorder();
    SetBackground(false);
}

void BaseRewardItemComponent::SetReward(const GameLocationDataItem& location) {
    ShowOnly(_locationContainer.Get());
    if (_locationContainer) _locationContainer->SetData(location);
    HideBorder();
    SetBackground(false);
}

// Null when the card has no part container or has one without a slider; callers test for it.
BasePartContainerWithSliderUI* ChestRewardItemComponent::PartContainer() const {
    return dynamic_cast<BasePartContainerWithSliderUI*>(_partContainer.Get());
}

RewardCurrencyContainerUI* ChestRewardItemComponent::CurrencyContainer() const {
    return dynamic_cast<RewardCurrencyContainerUI*>(_currencyContainer.Get());
}

void ChestRewardItemComponent::ShowGlow(bool shown) {
    if (_flashGlowImage) _flashGlowImage->Owner().SetActive(shown);
}

void ChestRewardItemComponent::OnDisable() {
    // The glow starts from nothing at the next show.
    if (_flashGlowImage) _flashGlowImage->Owner().SetLocalScale(0.0f);
}

// Brings the card back to a blank start, so that nothing from the previous reward shows, then
// fills it for this one. It stays at scale 0 until a tween gives it a size.
void ChestRewardItemComponent::SetRewardItem(const ChestRewardObject& rewardItem) {
    if (_newText) _newText->Owner().SetActive(false);
    ShowGlow(false);
    if (_shineParticleSystem) _shineParticleSystem->SetActive(false);
    for (const Ref<Object>& sparks : _flashNewParticleSystems) {
        if (sparks) sparks->SetActive(false);
    }
    // The overlay starts opaque; GetItemSequence clears it for a known item, and the reveal drives
    // it for a new one.
    if (_overlayCanvasGroup) _overlayCanvasGroup->SetAlpha(1);
    if (_backgroundShine) {
        // The idle loop that GetItemSequence started for the last reward has to stop before the
        // values are reset, or it could go on changing them.
        _backgroundShine->StopIdleLoopAnim();
        _backgroundShine->Owner().SetActive(false);
        _backgroundShine->SetInitialValues();
    }
    Owner().SetLocalScale(0.0f);
    std::visit(
        [this](const auto& item) {
            using T = std::decay_t<decltype(item)>;
            if constexpr (std::is_pointer_v<T>) {
                // Thrown after the reset, so the card is left blank and at scale 0.
                if (!item) throw std::invalid_argument("Unhandled type");
                SetReward(*item);
            } else if constexpr (std::is_same_v<T, SkinUIAdapter>) {
                SetReward(item.DataItem());
            } else {
                SetReward(item);
            }
        },
        rewardItem);
}

// Builds the whole presentation. A new item gets a sound, the reveal and the punch in turn, while
// a known one is uncovered at once at full size. If the reveal took 0.5 seconds, the punch, the
// content and the shine would all start at 0.5, and with a _newTextInterval of 0.2 the label for
// new items would follow at 0.7.
Tween ChestRewardItemComponent::GetItemSequence(const ChestRewardObject& rewardItem, bool isNewItem) {
    Tween content = std::visit(
        [this](const auto& item) -> Tween {
            using T = std::decay_t<decltype(item)>;
            if constexpr (std::is_same_v<T, PartCardUIAdapter>)
                return PartContent(item);
            else if constexpr (std::is_same_v<T, CurrencyUIAdapter>)
                return CurrencyContent(item);
            else if constexpr (std::is_pointer_v<T>) {
                if (!item) throw std::invalid_argument("Unhandled reward");
                return TitleContent();
            } else
                return TitleContent();
        },
        rewardItem);

    const Tween sequence = Tween::Sequence(*this);
    if (isNewItem) {
        sequence.AppendCallback([] { Audio::PlayInterfaceSound(Audio::AudioClipsEnum::ChestNewPart); });
        // The order matters: the joins below start together with whatever was appended last, here
        // the punch.
        sequence.Append(GetNewRevealSequence());
        sequence.Append(GetNewPunchSequence());
    } else {
        sequence.AppendCallback([this] {
            if (_overlayCanvasGroup) _overlayCanvasGroup->SetAlpha(0);
            Owner().SetLocalScale(1.0f);
        });
    }
    // The content starts with the punch, or at once, and the light bursts behind it.
    sequence.Join(content);
    if (_backgroundShine) {
        // The callbacks hold their own reference, and the shine is switched on before its
        // animation and left in its idle loop afterwards.
        Ref<BackgroundShineAnimationUI> shine = _backgroundShine;
        sequence.Join(Tween::Sequence(*this)
                          .AppendCallback([shine] { shine->Owner().SetActive(true); })
                          .Append(shine->GetAnimationSequence(false, true))
                          .AppendCallback([shine] { shine->PlayIdleLoopAnim(); }));
    }
    if (isNewItem) sequence.Join(Tween::Sequence(*this).AppendInterval(_newTextInterval).Append(GetNewTextSequence()));
    return sequence;
}

// Plays the slider and the name together, then the quantity, then the count of added cards. Cards
// beyond the part's limit follow as a second stage that turns them into currency: with 3 added and
// 2 extra, the slider counts up by 3 and the 2 are then shown as compensation.
Tween ChestRewardItemComponent::PartContent(const PartCardUIAdapter& cards) {
    BasePartContainerWithSliderUI* part = PartContainer();
    RewardCurrencyContainerUI* currency = CurrencyContainer();
    if (!part) return Nothing(*this);
    if (currency && currency->CurrencyContainer()) currency->CurrencyContainer()->Owner().SetActive(false);

    const Tween sequence = Tween::Sequence(*this);
    // Left to a callback so that the glow and particles appear when the sequence plays, not when
    // it is built.
    sequence.AppendCallback([this] {
        if (_shineParticleSystem) _shineParticleSystem->SetActive(true);
        ShowGlow(true);
        if (_flashGlowImage) _flashGlowImage->Owner().SetLocalScale(1.0f);
    });
    const Tween texts = Tween::Sequence(*this);
    texts.Append(part->GetSliderJump(_sliderStartPositionOffset, _moveDuration));
    texts.Join(part->GetNameFieldJump(_nameStartPositionOffset, _moveDuration));
    texts.Append(part->GetQuantityFieldJump(_quantityTextScaleCurve, _quantityTextScaleDuration));
    if (cards.AddedValue > 0) {
        texts.Append(part->GetIncrementCardsAnimation(cards.AddedValue));
    } else if (const Ref<CardSliderAnimationUI> slider = part->SliderContainer()) {
        // Only spare cards: the part has all it can use.
        const int all = part->MaxCardsCount();
        // Put before the jump, so the slider already reads full, such as 50 of 50, when it comes
        // in.
        texts.PrependCallback([slider, all] { slider->SetValue(all, all); });
    }
    sequence.Append(texts.SetEase(_textFieldEasing));

    const Ref<CardSliderAnimationUI> slider = part->SliderContainer();
    if (cards.ExtraValue > 0 && slider && currency) {
        const auto* item = RoverPartsManager::Instance().GetPartByID(cards.ID);
        // A part that the catalogue does not know is compensated at the common rate.
        const RarityType rarity = item ? item->Rarity() : RarityType::Common;
        const GameCurrency::CurrencyItem coins =
            RoverPartsManager::Instance().GetCompensationOverParts(rarity, cards.ExtraValue);
        const Tween extra = Tween::Sequence(*this);
        extra.Append(slider->GetTextAnimation(_transitionDuration, GetLocalization(InGameText::PART_MAX_PARTS)));
        extra.AppendInterval(_transitionDelayDuration);
        extra.Append(slider->GetFade(1, 0, _transitionDuration));
        const Ref<Text> line = currency->YourCurrencyText();
        // The amount was worked out while building, but the text changes only once the slider has
        // faded out.
        extra.AppendCallback([line, coins] {
            if (line) line->SetText(GetLocalization(InGameText::EXTRA_GOLD, TextFormatter::FormatCurrency(coins)));
        });
        // Zero offsets and durations put the currency fields in place without movement, so only
        // the accrual after them takes time.
        extra.Append(currency->GetCurrencyJump(0, 0));
        extra.Append(currency->GetCurrencyFieldJump(0, 0));
        extra.Append(currency->GetCurrencyQuantityJump(_quantityTextScaleCurve, 0));
        extra.Append(currency->GetCurrencyAccrualAnimation(coins, true));
        sequence.Append(extra.SetEase(_textFieldEasing));
    }
    return sequence;
}

Tween ChestRewardItemComponent::CurrencyContent(const CurrencyUIAdapter& reward) {
    RewardCurrencyContainerUI* currency = CurrencyContainer();
    // There are no cards to count, so the slider is hidden as soon as the tween is built.
    if (BasePartContainerWithSliderUI* part = PartContainer(); part && part->SliderContainer())
        part->SliderContainer()->Owner().SetActive(false);
    if (!currency) return Nothing(*this);
    const Tween texts = Tween::Sequence(*this);
    texts.Append(currency->GetCurrencyJump(_sliderStartPositionOffset, _moveDuration));
    texts.Join(currency->GetCurrencyFieldJump(_nameStartPositionOffset, _moveDuration));
    texts.Append(currency->GetCurrencyQuantityJump(_quantityTextScaleCurve, _quantityTextScaleDuration));
    texts.Append(currency->GetCurrencyAccrualAnimation(reward.CurrencyData, true));
    return texts.SetEase(_textFieldEasing);
}

// Serves the rewards that have no amount to count. Both the currency line and the slider are
// hidden at once, before the title's tween plays.
Tween ChestRewardItemComponent::TitleContent() {
    if (RewardCurrencyContainerUI* currency = CurrencyContainer(); currency && currency->CurrencyContainer())
        currency->CurrencyContainer()->Owner().SetActive(false);
    if (BasePartContainerWithSliderUI* part = PartContainer(); part && part->SliderContainer())
        part->SliderContainer()->Owner().SetActive(false);
    if (!_skinContainer) return Nothing(*this);
    return _skinContainer->GetTitleJump(_nameStartPositionOffset, _moveDuration).SetEase(_textFieldEasing);
}

Tween ChestRewardItemComponent::GetNewRevealSequence() {
    return Tween::Sequence(*this)
        .AppendCallback([this] {
            if (_overlayCanvasGroup) _overlayCanvasGroup->SetAlpha(1);
            // The same curve's end value is where GetJumpSequence leaves a new card, so the size
            // does not change abruptly between the two tweens.
            Owner().SetLocalScale(_newRevealScaleCurve.Evaluate(1));
            ShowGlow(true);
            for (const Ref<Object>& sparks : _flashNewParticleSystems) {
                if (sparks) sparks->SetActive(true);
            }
        })
        .Append(Progress(*this, _newRevelDuration,
                         [this](float t) {
                             if (_overlayCanvasGroup)
                                 _overlayCanvasGroup->SetAlpha(_newRevealOverlayAlphaCurve.Evaluate(t));
                         }))
        .Join(_flashGlowImage ? Tweens::Scale(_flashGlowImage->Owner(), 1.0f, _newRevelDuration).From(Vec3(0.3f))
                              : Tween())
        .Join(SparksBurst())
        .AppendCallback([this] {
            // The sparks have burst; the card stays as the flash left it.
            for (const Ref<Object>& sparks : _flashNewParticleSystems) {
                if (sparks) sparks->SetActive(false);
            }
        });
}

// The sparks grow side by side from 0.4 to 1.3 over the length of the reveal; missing ones are
// passed over.
Tween ChestRewardItemComponent::SparksBurst() {
    const Tween burst = Tween::Sequence(*this);
    for (const Ref<Object>& sparks : _flashNewParticleSystems) {
        if (sparks) burst.Join(Tweens::Scale(*sparks, 1.3f, _newRevelDuration).From(Vec3(0.4f)));
    }
    return burst;
}

Tween ChestRewardItemComponent::GetNewPunchSequence() {
    // The card keeps the size that the curve gives at 1, so the curve has to end at 1 for a new
    // card to rest at the same size as a known one.
    return Progress(*this, _newPunchDuration,
                    [this](float t) { Owner().SetLocalScale(_newPunchScaleCurve.Evaluate(t)); });
}

Tween ChestRewardItemComponent::GetNewTextSequence() {
    const Tween sequence = Tween::Sequence(*this);
    if (!_newText) return sequence.AppendCallback([] {});
    Ref<Text> label = _newText;
    const float start = _newTextStartScale;
    return sequence
        .AppendCallback([label, start] {
            label->Owner().SetActive(true);
            label->Owner().SetLocalScale(start);
        })
        .Append(Tweens::Scale(label->Owner(), 1.0f, _newTextDuration).SetEase(Ease::OutBack))
        .Join(DOColorGradient(*label, _newTextGradient, _newTextDuration));
}

// Blends each channel, alpha included, in a straight line: red from 0.2 to 1.0 is 0.4 at a quarter
// of the time. The tween belongs to the graphic rather than to the card.
Tween ChestRewardItemComponent::DOColorGradient(Graphic& graphic, std::pair<Color, Color> colorGradient,
                                                float duration) {
    Ref<Graphic> target = graphic;
    return Progress(graphic, duration, [target, colorGradient](float t) {
        const auto& [from, to] = colorGradient;
        target->SetColor({from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                          from.a + (to.a - from.a) * t});
    });
}

Tween ChestRewardItemComponent::GetJumpSequence(float duration, const UiRect& startPosition, Vec2 jumpVector,
                                                bool isNew) {
    // Read once while building, so later moves of the start element do not affect the jump.
    const Vec2 start = startPosition.AnchoredPosition();
    return Progress(*this, duration, [this, isNew, start, jumpVector](float x) {
        // A new card keeps its overlay as it is, so the flight does not give away what it holds
        // before the reveal.
        if (!isNew && _overlayCanvasGroup) _overlayCanvasGroup->SetAlpha(_revealAlphaCurve.Evaluate(x));
        // A curve running from 0 to 1 turns the card by half a turn about its vertical axis.
        Owner().SetLocalEulerAngles({0, _revealRotationCurve.Evaluate(x) * 180, 0});
        Owner().SetLocalScale(isNew ? _newRevealScaleCurve.Evaluate(x) : _revealScaleCurve.Evaluate(x));
        // The offset is measured from the start each time and does not add up: from (100, 0) with
        // the vector (0, 1), a curve value of 0.5 and a height of 200 give (100, 100).
        if (auto* box = Owner().Get<UiRect>())
            box->SetAnchoredPosition(start + jumpVector * _revealJumpCurve.Evaluate(x) * _revealJumpHeight);
    });
}

}  // namespace Quarn::UI
