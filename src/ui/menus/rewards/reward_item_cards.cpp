/*
 * Fills reward cards with data and builds the tweens that bring their contents in.
 * BaseRewardItemUI::SetReward picks one container, passes it the reward and sets the badge, border
 * and background to suit. The containers' setters also store the state from before the reward,
 * such as the old balance or card count, and the animation builders read it, so data must be set
 * before a tween is built. Several builders hide their target as soon as they are called, not when
 * the tween plays. Optional pieces are checked for null, and a builder without its piece returns a
 * sequence with one empty step.
 */
#include "ui/menus/rewards/reward_item_cards.h"

#include <stdexcept>

#include "core/texts/text_presets.h"
#include "data/catalogue/game_location_data_item.h"
#include "data/catalogue/rover_parts_manager.h"
#include "data/catalogue/skins_manager.h"
#include "data/currency/text_formatter.h"
#include "data/progress/core_data.h"
#include "data/progress/user_part.h"
#include "data/progress/user_progress.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_tweens.h"
#include "ui/motion/text_field_animation_ui.h"
#include "ui/widgets/card_slider_animation_ui.h"
#include "ui/widgets/sprite_helper_ui.h"

namespace Quarn::UI {

using namespace Engine;

using Data::RoverPartsManager;
using GameCurrency::CurrencyItem;
using Presets::InGameText;
using Presets::TextPresets::GetLocalization;

namespace {

/// A text slides from `offset` above its place back into it while it fades in. It is hidden until then.
Tween FieldJump(const Component& owner, Text& text, float offset, float duration) {
    // The text turns transparent at build time, and its resting height is read now as the goal of
    // the move, so it must be at rest when this is called. Playing starts by placing it at y equal
    // to the offset: resting at -40 with an offset of 20, it moves from 20 to -40.
    text.SetAlpha(0);
    Ref<Text> field = text;
    const float height = text.Box().AnchoredPosition().y;
    return Tween::Sequence(owner)
        .AppendCallback([field, offset] { field->Box().SetAnchoredPosition({0, offset}); })
        .Append(Tweens::AnchoredMoveY(text.Box(), height, duration))
        .Join(Tweens::Fade(text, 1, duration));
}

/// A text pops up from nothing.
Tween QuantityJump(const Component& owner, Text& text, Easing quantity, float duration) {
    Ref<Text> field = text;
    // The scale runs from 0 to 1, so an easing curve that peaks at 1.2 shows the text at 1.2 times
    // its size before it settles.
    return Tween::Sequence(owner)
        .AppendCallback([field] { field->Owner().SetLocalScale(0.0f); })
        .Append(Tweens::Scale(text.Owner(), 1.0f, duration).SetEase(std::move(quantity)));
}

std::string CurrencyName(CurrencyTypes type) {
    // The enum's own name is the localization key, so renaming a currency type also changes the
    // text that is looked up.
    return GetLocalization(EnumName(type));
}

}  // namespace

// Currencies

void BaseCurrencyContainerUI::SetCurrencyData(const CurrencyUIAdapter& currency) {
    const CurrencyTypes type = currency.CurrencyData.CurrencyType();
    Sprite sprite = SpriteHelperUI::GetRewardSpriteSmallPack(type);
    // A sprite set for this type on the container replaces the common small pack picture. The
    // first match wins, so a second entry for the same type has no effect.
    for (const CustomCurrencySprite& custom : _customSprites) {
        if (custom.type != type) continue;
        sprite = custom.sprite;
        break;
    }
    if (_uiImageCurrency) _uiImageCurrency->SetSprite(sprite);
    SetQuantityData(currency.CurrencyData);
}

void BaseCurrencyContainerUI::SetCurrencyData(const CurrencyItem& currency, const Sprite& currencySprite) {
    if (_uiImageCurrency) _uiImageCurrency->SetSprite(currencySprite);
    SetQuantityData(currency);
}

void BaseCurrencyContainerUI::SetCurrencyData(const CurrencyItem& currency, bool isSmallPack) {
    if (_uiImageCurrency) {
        const CurrencyTypes type = currency.CurrencyType();
        _uiImageCurrency->SetSprite(isSmallPack ? SpriteHelperUI::GetRewardSpriteSmallPack(type)
                                                : SpriteHelperUI::GetRewardSprite(type));
    }
    SetQuantityData(currency);
}

void BaseCurrencyContainerUI::SetQuantityData(const CurrencyItem& currency) {
    if (!_uiTextCurrencyQuantity) return;
    // The text is switched on again in case an earlier use of the container hid it.
    _uiTextCurrencyQuantity->Owner().SetActive(true);
    _uiTextCurrencyQuantity->SetText(_showCurrencyIconInText
                                         ? TextFormatter::FormatCurrency(currency.Price(), currency.CurrencyType(),
                                                                         CurrencyIconPosition::Right, 100, {}, true)
                                         : std::to_string(currency.Price()));
    // Without the paint flag the colour becomes white, replacing whatever the layout gave the
    // text.
    _uiTextCurrencyQuantity->SetColor(
        _paintTextToCurrencyColor ? SpriteHelperUI::GetCurrencyColor(currency.CurrencyType()) : Color::White());
}

void RewardCurrencyContainerUI::SetCurrencyData(const CurrencyUIAdapter& currency) {
    const CurrencyTypes type = currency.CurrencyData.CurrencyType();
    // The balance from before the reward is kept as the starting point for the accrual animation.
    // With 100 owned and 25 won, the balance text shows 100 while the amount text shows 25.
    _currencyBeforeIncrement = {currency.ValueBeforeAdding, type};
    if (_uiTextUserCurrencyValue) {
        _uiTextUserCurrencyValue->SetText(
            TextFormatter::FormatCurrency(currency.ValueBeforeAdding, type, CurrencyIconPosition::Left, 100, {}, true));
    }
    const std::string name = CurrencyName(type);
    if (_uiTextCurrencyName) {
        _uiTextCurrencyName->SetText(name);
        _uiTextCurrencyName->SetColor(SpriteHelperUI::GetCurrencyColor(type));
    }
    if (_uiTextYourCurrency) _uiTextYourCurrency->SetText(GetLocalization(InGameText::REWARD_YOUR_CURRENCY, name));
    BaseCurrencyContainerUI::SetCurrencyData(currency);
}

Tween RewardCurrencyContainerUI::GetCurrencyJump(float startPosition, float duration) {
    const Tween sequence = Tween::Sequence(*this);
    // The empty step gives the caller a usable sequence to chain even when there is nothing to
    // move.
    if (!_uiAnimationContainerUserCurrency || !_canvasGroup) return sequence.AppendCallback([] {});
    Ref<UiRect> container = _uiAnimationContainerUserCurrency;
    // Hidden and transparent from the moment of building, so the balance does not show before its
    // turn in a longer sequence.
    container->Owner().SetActive(false);
    _canvasGroup->SetAlpha(0);
    return sequence
        .AppendCallback([container, startPosition] {
            container->Owner().SetActive(true);
            container->SetAnchoredPosition({0, startPosition});
        })
        .Append(Tweens::AnchoredMoveY(*container, 0, duration))
        .Join(Tweens::Fade(*_canvasGroup, 1, duration));
}

Tween RewardCurrencyContainerUI::GetCurrencyFieldJump(float nameStartPosition, float duration) {
    if (!_uiTextYourCurrency) return Tween::Sequence(*this).AppendCallback([] {});
    return FieldJump(*this, *_uiTextYourCurrency, nameStartPosition, duration);
}

Tween RewardCurrencyContainerUI::GetCurrencyQuantityJump(Easing quantity, float duration) {
    if (!_uiTextCurrencyQuantity) return Tween::Sequence(*this).AppendCallback([] {});
    // QuantityJump sets the scale to zero only once it plays, so this hides the amount during the
    // steps before it.
    _uiTextCurrencyQuantity->Owner().SetLocalScale(0.0f);
    return QuantityJump(*this, *_uiTextCurrencyQuantity, std::move(quantity), duration);
}

// Adds the given amount to the balance stored by SetCurrencyData, which must have run first. The
// currency type comes from that stored balance, not from the argument.
Tween RewardCurrencyContainerUI::GetCurrencyAccrualAnimation(const CurrencyItem& addingCurrency, bool isSavingValue) {
    const Tween sequence = Tween::Sequence(*this);
    if (!_uiAnimationContainerUserCurrency || !_uiTextUserCurrencyValue) return sequence.AppendCallback([] {});
    Ref<UiRect> container = _uiAnimationContainerUserCurrency;
    // Switches the balance on here too, so the count is visible even if GetCurrencyJump was not
    // played.
    sequence.AppendCallback([container] { container->Owner().SetActive(true); });
    // Six yoyo passes of 0.0833 make a pulse of about half a second. The number of passes is even,
    // so the container ends at the size it began with.
    sequence.Append(Tweens::Scale(container->Owner(), Vec3(1.04f, 1.03f, 0), 0.0833f).SetLoops(6, LoopType::Yoyo));
    const CurrencyTypes type = _currencyBeforeIncrement.CurrencyType();
    const int adding = addingCurrency.Price();
    // Formatting fills in the sprite tag but puts "{0}" back in the number's place, so the result
    // is still a pattern that the text animation can fill with changing values.
    const std::string pattern = Format(TextFormatter::FormatCurrencyFormat(CurrencyIconPosition::Left, 100, {}), "{0}",
                                       TextFormatter::GetCurrencyTypeSpriteTagNumber(type));
    // The count and its sound are joined, not appended, so they run alongside the pulse.
    sequence.Join(_uiTextUserCurrencyValue->AnimateText(pattern, static_cast<float>(adding),
                                                        {static_cast<std::int64_t>(_currencyBeforeIncrement.Price())}));
    sequence.Join(_uiTextUserCurrencyValue->PlayAnimateTextAudio(adding));
    if (isSavingValue) {
        // Once the sequence completes, the stored balance moves from 100 to 125 for a gain of 25,
        // so a following accrual continues from there. Without the flag, another one starts from
        // 100 again.
        sequence.OnComplete(
            [this, adding] { _currencyBeforeIncrement.SetPrice(_currencyBeforeIncrement.Price() + adding); });
    }
    return sequence;
}

// Parts

void BasePartContainerUI::SetPartData(const Data::DataItem::RoverPartDataItem& partDataItem, int partQuantity,
                                      const std::string& formatString) {
    if (_uiTextPartName) _uiTextPartName->SetText(GetLocalization(partDataItem.LocalizationName()));
    if (_uiImagePart) _uiImagePart->SetSprite(partDataItem.IconModelElement());
    if (_uiTextPartQuantity) {
        // The one card that unlocks a part goes into the part itself and adds nothing: it shows no "+0".
        _uiTextPartQuantity->Owner().SetActive(partQuantity != 0);
        _uiTextPartQuantity->SetText(Format(formatString, partQuantity));
    }
    if (_uiPartRarityBorder) _uiPartRarityBorder->SetSprite(SpriteHelperUI::GetPartRarityBorder(partDataItem.Rarity()));
}

Tween BasePartContainerUI::GetNameFieldJump(float nameStartPosition, float duration) {
    if (!_uiTextPartName) return Tween::Sequence(*this).AppendCallback([] {});
    const Tween jump = FieldJump(*this, *_uiTextPartName, nameStartPosition, duration);
    return jump;
}

Tween BasePartContainerUI::GetQuantityFieldJump(Easing quantity, float duration) {
    if (!_uiTextPartQuantity) return Tween::Sequence(*this).AppendCallback([] {});
    return QuantityJump(*this, *_uiTextPartQuantity, std::move(quantity), duration);
}

void BasePartContainerWithSliderUI::SetPartData(const Data::ProfileItems::UserPart& part,
                                                const PartCardUIAdapter& partCard) {
    // The label joins both amounts, so 3 added and 2 extra cards read "+5". The base call comes
    // first because it fills the texts that are hidden below.
    BasePartContainerUI::SetPartData(*part.RPDI, partCard.AddedValue + partCard.ExtraValue, "+{0}");
    // Only the address is kept, so the part must stay alive as long as this container uses it.
    // NextLvlCardsCount reads this and the ID, so both are set before the slider asks for its
    // target.
    _partProgress = &part;
    _partId = partCard.ID;
    _cardCountBeforeUpdate = partCard.ValueBeforeAdding;
    // The amount is scaled to nothing and the name made transparent until their jump tweens bring
    // them in.
    if (_uiTextPartQuantity) _uiTextPartQuantity->Owner().SetLocalScale(0.0f);
    if (_uiTextPartName) _uiTextPartName->SetAlpha(0);
    _cardSliderNeedDisable = partCard.IsNew;
    if (!_cardSlider) return;
    _cardSlider->Owner().SetActive(false);
    // The bar starts from the count before the reward, so the increment animation has something to
    // fill. It stays switched off until one of the slider tweens turns it on.
    _cardSlider->SetValue(_cardCountBeforeUpdate, NextLvlCardsCount(), part.RPDI->Rarity());
}

int BasePartContainerWithSliderUI::NextLvlCardsCount() const {
    if (!_partProgress) return CardSliderAnimationUI::kAtTopLevel;
    const RoverPartsManager& parts = RoverPartsManager::Instance();
    const int level = _partProgress->Level.Value();
    // At the highest level there is no next price to ask for, so the top level marker is returned
    // instead. Below it, a part at level 3 gets the card price of level 4.
    if (level >= parts.PartMaxLevel(_partId)) return CardSliderAnimationUI::kAtTopLevel;
    return parts.GetLevelPrice(_partId, level + 1).Cards();
}

int BasePartContainerWithSliderUI::MaxCardsCount() const {
    return RoverPartsManager::Instance().CardsMaxCount(_partId);
}

Tween BasePartContainerWithSliderUI::GetIncrementCardsAnimation(int incrementValue) {
    const Tween sequence = Tween::Sequence(*this);
    if (!_cardSlider) return sequence.AppendCallback([] {});
    Ref<CardSliderAnimationUI> slider = _cardSlider;
    // The flag is copied when the sequence is built, so filling the container with another part
    // later does not change a sequence that already exists.
    const bool hidden = _cardSliderNeedDisable;
    sequence.AppendCallback([slider, hidden] {
        if (!hidden) slider->Owner().SetActive(true);
    });
    // A new part has no bar to fill yet.
    if (hidden) return sequence;
    return sequence.Append(_cardSlider->SetAnimatedValue(_cardCountBeforeUpdate, incrementValue, NextLvlCardsCount()));
}

Tween BasePartContainerWithSliderUI::GetSliderJump(float startPosition, float duration) {
    const Tween sequence = Tween::Sequence(*this);
    if (!_cardSlider) return sequence.AppendCallback([] {});
    Ref<CardSliderAnimationUI> slider = _cardSlider;
    const bool hidden = _cardSliderNeedDisable;
    sequence.AppendCallback([slider, hidden] {
        if (!hidden) slider->Owner().SetActive(true);
    });
    // For a new part the sequence ends here with its one callback, which leaves the bar hidden.
    if (hidden) return sequence;
    return sequence.Append(_cardSlider->GetAnchorJumpYSequence(startPosition, 0, duration))
        .Join(_cardSlider->GetFade(0, 1, duration));
}

// Outfits

void BaseSkinPartContainerUI::SetSkinPartData(const Data::DataItem::RoverPilotSkinDataItem& item) {
    // Every outfit piece gets the same general title, not a name of its own; the picture and the
    // marker tell pieces apart.
    if (_uiTextSkinName) _uiTextSkinName->SetText(GetLocalization(InGameText::SKIN_PART));
    if (_uiTextQuanity) _uiTextQuanity->Owner().SetActive(false);
    if (SkinVariantSkinner) SkinVariantSkinner->ApplySkin(item);
}

Tween BaseSkinPartContainerUI::GetTitleJump(float positionOffset, float duration) {
    if (!_uiTextSkinName) return Tween::Sequence(*this).AppendCallback([] {});
    return FieldJump(*this, *_uiTextSkinName, positionOffset, duration);
}

void RewardSkinPartContainerUI::SetSkinPartData(const Data::DataItem::RoverPilotSkinDataItem& item) {
    // The container is reused from item to item, so all markers go off before the right one is
    // lit.
    for (const Ref<Object>& marker : {_uiContainerHelmet, _uiContainerChest, _uiContainerPants}) {
        if (marker) marker->SetActive(false);
    }
    const auto show = [](const Ref<Object>& marker) {
        if (marker) marker->SetActive(true);
    };
    // A piece of no clothing kind leaves all markers dark. An unknown value throws before the base
    // call, so the title and picture still belong to the previous item.
    switch (item.SkinClothes()) {
        case SkinPartClothes::None: break;
        case SkinPartClothes::Helm: show(_uiContainerHelmet); break;
        case SkinPartClothes::Chest: show(_uiContainerChest); break;
        case SkinPartClothes::Pants: show(_uiContainerPants); break;
        default: throw std::out_of_range("SkinClothes");
    }
    BaseSkinPartContainerUI::SetSkinPartData(item);
}

// Planets

void BaseLocationContainerUI::SetData(const Data::DataItem::GameLocationDataItem& location) {
    if (_uiTextQuanity) _uiTextQuanity->SetText({});
    // The picture depends on the biome alone, so planets of the same biome look the same here.
    if (_uiLocationIcon) _uiLocationIcon->SetSprite(SpriteHelperUI::GetBiomeIconImage(location.Biome()));
    if (_uiLocationTitle) _uiLocationTitle->SetText(GetLocalization(location.LocalizationName()));
}

// Daily deals

void DailyDealsContainerUI::InitBaseData(const Sprite& productSprite, const std::string& nameAndQuantity,
                                         Color colorShadow) {
    // Both images get the same sprite, and SwitchToCurrency then decides which of the two is seen.
    if (_uiTextProductQuantity) _uiTextProductQuantity->SetText(nameAndQuantity);
    if (_uiImageProduct) _uiImageProduct->SetSprite(productSprite);
    if (_uiImageCurrency) _uiImageCurrency->SetSprite(productSprite);
    if (_uiProductShine) _uiProductShine->SetColor(colorShadow);
}

void DailyDealsContainerUI::SwitchToCurrency(bool isCurrency) {
    if (_uiImageCurrency) _uiImageCurrency->Owner().SetActive(isCurrency);
    if (_uiImageProduct) _uiImageProduct->Owner().SetActive(!isCurrency);
}

void DailyDealsContainerUI::DisableSlider(bool isPurchased) {
    // This can only switch the slider off: passing false leaves it as it was and does not bring it
    // back.
    if (_cardSlider && isPurchased) _cardSlider->Owner().SetActive(false);
}

void DailyDealsContainerUI::UpdateSlider(int cardCountBeforeUpdate, int nextLvlCardsCount, RarityType rarity) {
    if (_cardSlider) _cardSlider->SetValue(cardCountBeforeUpdate, nextLvlCardsCount, rarity);
}

// The card

void BaseRewardItemUI::ShowOnly(const Component* container) {
    // Containers are compared by address, so a null argument hides them all. Only the containers'
    // own objects are switched; anything placed outside them keeps its state.
    const auto set = [container](const auto& shown) {
        if (shown) shown->Owner().SetActive(shown.Get() == container);
    };
    set(_partContainer);
    set(_currencyContainer);
    set(_skinContainer);
    set(_locationContainer);
}

void BaseRewardItemUI::SetBackground(bool isCurrency) {
    if (!_uiImageMainBackground) return;
    _uiImageMainBackground->SetSprite(isCurrency ? _backgroundCurrencySprite : _backgroundPartSprite);
    _uiImageMainBackground->SetColor(isCurrency ? _backgroundCurrencyColor : _backgroundPartColor);
}

void BaseRewardItemUI::HideBorder() {
    if (_rarityBorder) _rarityBorder->Owner().SetActive(false);
    if (_legendaryParticleSystem) _legendaryParticleSystem->SetActive(false);
}

void BaseRewardItemUI::ShowBorder(RarityType rarity) {
    if (_rarityBorder) {
        // The rarity's number is the index, and one beyond the list throws. An entry with an empty
        // sprite hides the border instead of drawing a blank one.
        const Sprite& sprite = _rarityBorderSprites.at(static_cast<std::size_t>(rarity));
        _rarityBorder->SetSprite(sprite);
        _rarityBorder->Owner().SetActive(static_cast<bool>(sprite));
    }
    if (_legendaryParticleSystem) _legendaryParticleSystem->SetActive(rarity == RarityType::Legendary);
}

void BaseRewardItemUI::SetBorderVisibility(bool visibility) {
    if (!_rarityBorder) return;
    _rarityBorder->Owner().SetActive(visibility);
    // The border's parent is switched as well, and with it everything else that hangs under that
    // parent.
    if (Object* parent = _rarityBorder->Owner().Parent()) parent->SetActive(visibility);
}

void BaseRewardItemUI::SetReward(const CurrencyUIAdapter& currency) {
    // Currencies do not carry the new badge, so one left from an earlier item is cleared.
    if (_uiContainerIsNewPart) _uiContainerIsNewPart->SetActive(false);
    ShowOnly(_currencyContainer.Get());
    if (_currencyContainer) _currencyContainer->SetCurrencyData(currency);
    HideBorder();
    SetBackground(true);
}

void BaseRewardItemUI::SetReward(const PartCardUIAdapter& cards) {
    const Data::UserProgress& progress = Data::CoreData::BasicUserProgress();
    const Data::ProfileItems::UserPart* owned = progress.GetRoverPartProgressByID(cards.ID);
    // The part must already be in the player's progress when its reward is shown. If it is not,
    // the card is left exactly as it was, before any container has been switched.
    if (!owned) return;
    UserPartReward = owned;
    ShowOnly(_partContainer.Get());
    // A container with a bar needs the owned part and the old card count; a plain one needs just
    // the catalogue item and the sum of both amounts.
    if (auto* withSlider = dynamic_cast<BasePartContainerWithSliderUI*>(_partContainer.Get()))
        withSlider->SetPartData(*owned, cards);
    else if (_partContainer)
        _partContainer->SetPartData(*owned->RPDI, cards.AddedValue + cards.ExtraValue, "+{0}");
    SetBackground(false);
    if (_uiContainerIsNewPart) _uiContainerIsNewPart->SetActive(progress.IsNewItemInChest(cards));
    ShowBorder(owned->RPDI->Rarity());
}

void BaseRewardItemUI::SetReward(const Data::DataItem::RoverPilotSkinDataItem& skin) {
    // Outfit pieces are marked as new without asking the player's progress, unlike parts.
    if (_uiContainerIsNewPart) _uiContainerIsNewPart->SetActive(true);
    ShowOnly(_skinContainer.Get());
    if (_skinContainer) _skinContainer->SetSkinPartData(skin);
    HideBorder();
    SetBackground(false);
}

void BaseRewardItemUI::SetReward(const Data::DataItem::GameLocationDataItem& location) {
    if (_uiContainerIsNewPart) _uiContainerIsNewPart->SetActive(true);
    ShowOnly(_locationContainer.Get());
    HideBorder();
    if (_locationContainer) _locationContainer->SetData(location);
}

}  // namespace Quarn::UI
