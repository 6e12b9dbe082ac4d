/*
 * Shows one part with its level, copies, cards, price and properties, and carries out the upgrade
 * and the purchase of the extra property. A press changes the player's progress; the subscriptions
 * made in UpdatePartData and UpdateExtraProperty see the change and redraw from the new state.
 * UpdateLevelDependentData is the centre of that: it writes the values at once or runs them
 * through the upgrade animation, as _openWindowType tells it. The planet menu's view and packages
 * take branches of their own, without an upgrade. SetWindowConfig has to come before Open, which
 * already reads the part from the config.
 */
#include "ui/menus/upgrade/part_upgrade_window.h"

#include <algorithm>
#include <cmath>

#include "core/presets/color_presets.h"
#include "core/texts/text_presets.h"
#include "data/catalogue/rover_part_data_item.h"
#include "data/catalogue/rover_parts_manager.h"
#include "data/currency/currency.h"
#include "data/currency/currency_manager.h"
#include "data/currency/text_formatter.h"
#include "data/progress/core_data.h"
#include "data/progress/user_part.h"
#include "data/progress/user_progress.h"
#include "engine/base/format.h"
#include "engine/base/strings.h"
#include "engine/draw/particle_system.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "rover/garage/rover_model_element.h"
#include "ui/kit/kit.h"
#include "ui/lists/collection_instantiator.h"
#include "ui/menus/upgrade/part_shine_animation_ui.h"
#include "ui/menus/upgrade/rover_part_property_ui.h"
#include "ui/motion/bump_animations.h"
#include "ui/tips/ui_tip_anchor_component.h"
#include "ui/top_panel/top_panel.h"
#include "ui/widgets/card_slider_animation_ui.h"
#include "ui/windows/ui_manager.h"
#include "world/audio/orvik_audio.h"

namespace Quarn::UI {

using namespace Engine;
using Data::CardsManager::GetFreeCardsHas;
using Data::CardsManager::GetNeededCardsCount;
using Data::DataItem::RoverPartDataItem;
using Data::ProfileItems::UserPart;
using GameCurrency::CurrencyItem;
using GameCurrency::CurrencyManager::NeedMoreMoney;
using Presets::InGameText;
using Presets::TextPresets::GetLocalization;
using Properties = Data::RoverPartsManager::Properties;

namespace {

Data::RoverPartsManager& Parts() {
    return Data::RoverPartsManager::Instance();
}

Data::UserProgress& Progress() {
    return Data::CoreData::BasicUserProgress();
}

/// The price of reaching `level`, on a coin button: icon on the right, digits grouped.
std::string CoinText(const CurrencyItem& price) {
    return TextFormatter::FormatCurrency(price.Price(), CurrencyTypes::COINS, CurrencyIconPosition::Right, 100,
                                         Kit::kWhite, true);
}

// A price without a coin entry counts as zero coins.
int Coins(const Data::CompositeResource& price) {
    const int* coins = price.CurrencyItems().Find(CurrencyTypes::COINS);
    return coins ? *coins : 0;
}

/// Halves go to the even neighbour, as the rows have always rounded.
float RoundHalfEven(float value, int decimals) {
    // nearbyint follows the current rounding mode, by default to the nearest with ties to even:
    // 2.5 becomes 2 and 3.5 becomes 4 at no decimals, 0.25 becomes 0.2 at one.
    const double scale = std::pow(10.0, decimals);
    return static_cast<float>(std::nearbyint(static_cast<double>(value) * scale) / scale);
}

// The sign is dropped, so a modifier of -0.15 reads 15, and rounding first keeps the cast from
// cutting 14.999 down to 14.
int ToPercent(double value) {
    return static_cast<int>(std::lround(std::abs(value * 100)));
}

}  // namespace

void PartUpgradeWindow::OnCreate() {
    WindowUI::OnCreate();
    UIManager::Instance()->CloseTooltip();
    // Bound for good: the button shows only while the offer stands.
    Keep(_extraBuyButton->Clicked.Subscribe([this] { OnBuyExtraClick(); }));
}

void PartUpgradeWindow::SetWindowConfig(const std::shared_ptr<BaseWindowConfig>& config) {
    WindowUI::SetWindowConfig(config);
    // The cast gives null for a config of another type. Part and the methods built on it use the
    // result without a test, so this window needs a ConstructorPartWindowConfig with its
    // ModelElement set.
    _partWindowConfig = std::dynamic_pointer_cast<ConstructorPartWindowConfig>(config);
}

// What the window shows

const RoverPartDataItem& PartUpgradeWindow::Part() const {
    return _partWindowConfig->ModelElement->PartDataItem();
}

const std::string& PartUpgradeWindow::PartID() const {
    return Part().ID();
}

bool PartUpgradeWindow::IsPlanetMenu() const {
    return _partWindowConfig->UpgradeWindowState == UpgradeWindowState::PlanetMenu;
}

bool PartUpgradeWindow::IsPackage() const {
    return Data::RoverPartsManager::IsPackage(Part());
}

// Levels count from 0 here and are shown one higher. The planet menu takes the part at its top
// level whatever the player owns, and a part without progress stands at 0.
int PartUpgradeWindow::CurrentLevel() const {
    if (IsPlanetMenu()) return Parts().PartMaxLevel(PartID());
    return _partUserProgress ? _partUserProgress->Level.Value() : 0;
}

// True for the whole planet menu, which is how that view loses the upgrade button and the price.
bool PartUpgradeWindow::IsMaxLevel() const {
    return IsPlanetMenu() || CurrentLevel() == Parts().PartMaxLevel(PartID());
}

// The price belongs to the level being reached: at level 3 it is that of level 4. At the top there
// is no next level to ask for, so it is 0 coins.
CurrencyItem PartUpgradeWindow::CoinsPrice() const {
    if (IsMaxLevel()) return {0, CurrencyTypes::COINS};
    return {Coins(Parts().GetLevelPrice(PartID(), CurrentLevel() + 1)), CurrencyTypes::COINS};
}

// Callers read 0 as enough and a positive number as the coins missing; the planet menu's -1 is
// neither, so a test for exactly 0 and a test for more than 0 both fail on it.
int PartUpgradeWindow::NeedMoreCoins() const {
    return IsPlanetMenu() ? -1 : NeedMoreMoney(CoinsPrice());
}

// The slider's target: the cards for the next level, none at the top, and in the planet menu the
// part's CardsMaxCount.
int PartUpgradeWindow::CardPrice() const {
    if (IsPlanetMenu()) return Parts().CardsMaxCount(PartID());
    if (IsMaxLevel()) return 0;
    return Parts().GetLevelPrice(PartID(), CurrentLevel() + 1).Cards();
}

int PartUpgradeWindow::FreeCards() const {
    return IsPlanetMenu() ? 0 : GetFreeCardsHas(PartID());
}

bool PartUpgradeWindow::IsEnoughCards() const {
    return !IsPlanetMenu() && GetNeededCardsCount(PartID(), CardPrice()) == 0;
}

// Opening and closing

void PartUpgradeWindow::Open(bool isForce) {
    // Progress is looked up anew at each opening and becomes null for a part that has no entry
    // among the player's parts.
    const auto& owned = Progress().RoverParts().Value();
    const auto* found = owned.Find(PartID());
    _partUserProgress = found ? *found : nullptr;
    // An earlier showing may have left Upgrade here, and opening must write the values without the
    // animation.
    _openWindowType = OpenWindowType::Open;
    UpdateLevelDependentData(_openWindowType);
    UpdatePartData();
    WindowUI::Open(isForce);
    UpdateRarityColors();
}

void PartUpgradeWindow::InitTextFields() {
    _upgradeCaption->SetText(GetLocalization(InGameText::UPGRADE));
    const RarityType rarity = Part().Rarity();
    _rarityText->SetText(Presets::TextPresets::GetLocalizationByPartRarity(rarity));
    _partTypeText->SetText(Presets::TextPresets::GetLocalizationByPartCategory(Part().PartCategory()));
    switch (rarity) {
        case RarityType::Common: _rarityText->SetColor(Presets::ColorPresets::RARITY_COMMON); break;
        case RarityType::Rare: _rarityText->SetColor(Presets::ColorPresets::RARITY_RARE); break;
        case RarityType::Epic: _rarityText->SetColor(Presets::ColorPresets::RARITY_EPIC); break;
        default: break;
    }
}

void PartUpgradeWindow::InitButtons() {
    BindClick(_backButton, [this] { Close(); });
    BindClick(_backgroundBackButton, [this] { Close(); });
    // This is judged when the buttons are set up; later level changes go through
    // UpdateNextCountAndButton, which hides the button once the top is reached.
    const bool hideUpgrade = IsMaxLevel() || IsPackage();
    _upgradeButton->Owner().SetActive(!hideUpgrade);
    if (!hideUpgrade) BindClick(_upgradeButton, [this] { PartUpgradeClick(); });
    _partInfoButton->Owner().SetActive(!IsPackage());
    BindClick(_partInfoButton, [this] { OnPartInfoClick(); });
}

void PartUpgradeWindow::Minimize(bool /*withAnimation*/) {
    Close();
}

void PartUpgradeWindow::Close() {
    _partInfoTip->Close(true);
    UIManager& manager = *UIManager::Instance();
    manager.CloseTooltip();
    // Both sequences go before the base closes the window, since their callbacks write to its
    // widgets.
    _partUpgradeSequence.Kill(true);
    _partCountOpen.Kill(true);
    manager.CloseTips(true);
    WindowUI::Close();
}

void PartUpgradeWindow::SetInteractableButtons(bool isInteractable) {
    _upgradeButton->SetInteractable(isInteractable);
    _upgradeButton->SetAnimate(isInteractable);
}

// Drawing

void PartUpgradeWindow::UpdatePartData() {
    // An upgrade animation cut short may have left the button switched off.
    SetInteractableButtons(true);
    // At the picture's own size, so that the parts keep their sizes beside one another.
    _partImage->SetSprite(Sprite::Find(Part().IconModelElement()));
    _partImage->SetNativeSize();
    _partName->SetText(IsPackage() ? GetLocalization(InGameText::PART_NAME_PP)
                                   : GetLocalization(Part().LocalizationName()));
    _locationText->Owner().SetActive(IsPlanetMenu());
    if (IsPlanetMenu()) {
        _locationText->SetText(GetLocalization(InGameText::PART_OPEN_PLANET, ToUpper(_partWindowConfig->LocationName)));
    }
    UpdateExtraProperty();

    // Without progress there is no level to watch, so one drawing has to do. A package is tested
    // for by itself, because UpdateLevelDependentData gives it a UserPart that would pass the
    // first test.
    if (!_partUserProgress || IsPackage()) {
        UpdateLevelDependentData(_openWindowType);
        return;
    }
    // The level is drawn with the type chosen at the previous run, and only then is the type for
    // the next change picked. At level 3 with the next copy due at 4, the coming upgrade is marked
    // UpgradeWithoutAnim, because PartUpgradeClick then opens the doubling window over this one.
    WindowActiveSubscriber += _partUserProgress->Level.Subscribe([this](int level) {
        UpdateLevelDependentData(_openWindowType);
        _openWindowType = _partUserProgress->NextLevelToIncrementCount() == level + 1
                              ? OpenWindowType::UpgradeWithoutAnim
                              : OpenWindowType::Upgrade;
    });
}

void PartUpgradeWindow::UpdateExtraProperty() {
    _extraAvailableMark->SetActive(false);
    const auto* extra = Parts().TryGetExtraProperties(PartID());
    _extraContainer->SetActive(extra != nullptr);
    if (!extra) return;
    const std::string& id = PartID();
    _extraRequirementText->SetText(
        GetLocalization(InGameText::EXTRA_PROPERTY_LEVEL_REQUIREMENT, Parts().PartMaxLevel(id) + 1));
    _extraHeader->SetText(GetLocalization("extra_header_" + id));
    _extraText->SetText(GetLocalization("extra_description_" + id));
    _extraBuyButton->SetInteractableState(true);
    const auto isBought = [this] { return _partUserProgress && _partUserProgress->Extra.Value(); };
    _extraAvailableMark->SetActive(isBought());
    // The offer needs the top level as well as an extra not yet bought, so the subscriptions to
    // both values call this.
    const auto showBuy = [this, isBought] { _extraBuyButton->Owner().SetActive(!isBought() && IsMaxLevel()); };
    if (_partUserProgress) {
        WindowActiveSubscriber += _partUserProgress->Extra.Subscribe([this, showBuy, id](bool bought) {
            showBuy();
            _extraBuyButton->SetTextNeededCoins(CoinText(Parts().GetPartExtraValues(id).Price));
            _extraAvailableMark->SetActive(bought);
        });
        // Reaching the top level with the window open takes away the requirement and brings up the
        // offer.
        WindowActiveSubscriber += _partUserProgress->Level.Subscribe([this, showBuy](int) {
            _extraRequirementContainer->SetActive(!IsMaxLevel());
            showBuy();
        });
    } else {
        showBuy();
        _extraBuyButton->SetTextNeededCoins(CoinText(Parts().GetPartExtraValues(id).Price));
    }
    const GameCurrency::Currency& coins = GameCurrency::CurrencyManager::GetCurrency(CurrencyTypes::COINS);
    // Follows the balance, so that coins gained while the window is open change the button's
    // state; the planet menu's -1 passes as enough here.
    WindowActiveSubscriber += coins.Balance().Subscribe([this, id](int) {
        const int missing = IsPlanetMenu() ? -1 : NeedMoreMoney(Parts().GetPartExtraValues(id).Price);
        _extraBuyButton->SetIsEnoughCoinsState(missing <= 0);
    });
}

void PartUpgradeWindow::UpdateLevelDependentData(OpenWindowType type) {
    _cardSlider->Owner().SetActive(!IsPackage());
    _partsCountContainer->SetActive(!IsPackage());
    // Cargo has no levels to speak of, so its card shows none.
    _levelBump->Owner().SetActive(!IsPackage());
    if (IsPackage()) {
        // A UserPart of level 0 and count 0, made for this window and not added to the player's
        // parts.
        _partUserProgress = std::make_shared<UserPart>(Part(), 0, 0, false);
        UpdatePartProperties(false);
        _nextCountLevelText->Owner().SetActive(false);
        _upgradeButton->Owner().SetActive(false);
        UpdateLevel(1);
        _locationText->Owner().SetActive(false);
        return;
    }
    // With UpgradeWithoutAnim the new count is held back until the doubling window closes and
    // PartUpgradeClick's handler writes it.
    if (type != OpenWindowType::UpgradeWithoutAnim) UpdatePartCount();
    UpdateNextCountAndButton(IsMaxLevel());
    UpdateUpgradeButton();
    // The previous upgrade's animation ends before the new level is written, or its callbacks
    // would overwrite that with the older one.
    _partUpgradeSequence.Kill(true);

    const RarityType rarity = Part().Rarity();
    if (type != OpenWindowType::Upgrade) {
        _cardSlider->SetValue(FreeCards(), CardPrice(), rarity);
        UpdatePartProperties(false);
        UpdateLevel(CurrentLevel());
        UpdateUpgradeButton();
        return;
    }

    // The button stays off until the slider has run down, so a second press cannot start an
    // upgrade in the middle of it.
    SetInteractableButtons(false);
    const int level = CurrentLevel();
    // The progress has already moved on: `level` is the one just reached, so its price is what was
    // spent. With 12 cards and a price of 5, 7 are free now, and the slider starts at 7 + 5 = 12
    // and runs down by 5.
    const int spent = std::max(0, Parts().GetLevelPrice(PartID(), level).Cards());
    const int free = FreeCards();
    const int cardPrice = CardPrice();
    Tween sequence = Tween::Sequence(*this)
                         .AppendInterval(_upgradeAnimationDelay)
                         .Append(_cardSlider->SetAnimatedValue(free + spent, -spent, cardPrice))
                         .AppendCallback([this, free, cardPrice, rarity] {
                             Audio::PlayInterfaceSound(Audio::AudioClipsEnum::PartUpgradeFlash);
                             SetInteractableButtons(true);
                             _cardSlider->SetValue(free, cardPrice, rarity);
                         })
                         .Append(_partShine->GetUpgradeBlinkAnimation());
    // UpdatePartProperties returns a dead tween when no row has anything to animate, and then
    // there is nothing to join.
    if (const Tween rows = UpdatePartProperties(true); rows.IsAlive()) {
        sequence = sequence.Join(rows.SetDelay(_propertyContainerAnimDelay));
    }
    _partUpgradeSequence = sequence.Join(LevelTextAnimation(level).SetDelay(_levelTextAnimDelay));
}

void PartUpgradeWindow::UpdatePartCount() {
    const int maxCount = Parts().PartMaxCount(PartID());
    // A part limited to one copy shows no count at all. For the others this also brings back the
    // container that PartUpgradeClick hid.
    _partCountContainer->SetActive(maxCount > 1);
    _partCountLabel->SetText(GetLocalization(InGameText::PART_COUNT));
    if (IsPlanetMenu()) {
        _partCountValue->SetText(Format("{0}", maxCount));
    } else {
        _partCountValue->SetText(std::to_string(_partUserProgress ? _partUserProgress->Count.Value() : 0));
    }
}

void PartUpgradeWindow::UpdateNextCountAndButton(bool isMaxLevel) {
    _nextCountLevelText->Owner().SetActive(false);
    _upgradeButton->Owner().SetActive(!isMaxLevel);
    if (isMaxLevel) return;
    // The line shows only for a positive result, with one added for the display: a copy due at
    // level 4 reads as level 5. No progress gives -1 and leaves the line hidden.
    const int next = _partUserProgress ? _partUserProgress->NextLevelToIncrementCount() : -1;
    if (next > 0) {
        _nextCountLevelText->Owner().SetActive(true);
        _nextCountLevelText->SetText(GetLocalization(InGameText::NEXT_LEVEL_INC_PART_COUNT, next + 1));
    }
}

void PartUpgradeWindow::UpdateUpgradeButton() {
    _upgradeButton->SetTextNeededCoins(CoinText(CoinsPrice()));
    _upgradeButton->SetIsEnoughCoinsState(NeedMoreCoins() == 0);
    _upgradeButton->SetInteractableState(IsEnoughCards());
}

void PartUpgradeWindow::UpdateLevel(int level) {
    _levelText->SetText(GetLocalization(InGameText::CURRENT_LEVEL, level + 1));
    UpdateMultiplier();
}

void PartUpgradeWindow::UpdateMultiplier() {
    const std::string& id = PartID();
    const bool has = Parts().HasPropertyMultiplier(id);
    _multiplierContainer->SetActive(has);
    if (!has) return;
    // GetAllPropertyMultipliersValues also receives `increment`; if it is still 0 afterwards, the
    // step comes from the modifier table, where at() throws for an id that the table lacks.
    double increment = 0;
    std::vector<FormatArgument> values;
    for (const float value : Parts().GetAllPropertyMultipliersValues(id, increment)) {
        values.emplace_back(std::to_string(ToPercent(value)));
    }
    _multiplierHeader->SetText(FormatList(GetLocalization("multiplier_header_" + id), values));
    _multiplierNote->Owner().SetActive(!IsMaxLevel());
    // One step for the next level and one for the display, which counts from 1: stored level 3 is
    // shown as 4, and the note speaks of 5. With no progress it speaks of level 2.
    const int nextLevel = _partUserProgress && !IsPackage() ? _partUserProgress->Level.Value() + 2 : 2;
    if (increment == 0) increment = Parts().AllRoverPartsModifierValues().at(id).IncrementPerLevel;
    _multiplierNote->SetText(GetLocalization(InGameText::MULTIPLIER_PER_LEVEL, ToPercent(increment), nextLevel));
}

// Fills one row per property and returns the rows' joint animation, or a dead tween when the
// values are written at once or no row returns a live animation.
Tween PartUpgradeWindow::UpdatePartProperties(bool withAnimation) {
    const std::string& id = PartID();
    Properties properties = Data::RoverPartsManager::GetOrderedProperties(Parts().GetProperties(id, true));
    const int level = IsPackage() ? 0 : CurrentLevel();
    if (HasFlag(Part().NeededMEToolbarComponent(), ModelElementToolbarComponents::Rotate)) {
        std::erase(properties, RoverPartProperties::ToolbarComponent);
    }
    // A property worth nothing at the part's level is left out, and so is the toolbar mark, which has no value.
    std::erase_if(properties,
                  [&](RoverPartProperties property) { return Parts().GetPropertyValue(id, property, level) == 0; });

    const bool maxLevel = IsMaxLevel();
    const bool enoughCards = IsEnoughCards();
    // A package stays at level 0, so its gain comes out as 0 without asking for a level 1.
    const int nextLevel = IsPackage() ? 0 : level + 1;
    Tween rows;
    // Counts only the rows that really animate, so the delays run 0, 1, 2 steps with no gaps for
    // rows that stay still.
    int animated = 0;
    CollectionInstantiator::Update<RoverPartPropertyUI>(
        _propertyContainer->Owner(), properties, [&](RoverPartPropertyUI& row, RoverPartProperties property) {
            const float current = RoundHalfEven(Parts().GetPropertyValue(id, property, level), 1);
            // The gain is measured from the rounded value on show, then rounded to a whole: from
            // 10.3 to 12.9 it is 2.6, which gives 3.
            const float gain =
                maxLevel ? 0 : RoundHalfEven(Parts().GetPropertyValue(id, property, nextLevel) - current, 0);
            if (!withAnimation) {
                row.SetValueImmediately(id, property, current, gain, enoughCards);
                return;
            }
            const Tween row_animation = row.GetUpgradeAnimation(id, property, current, gain, enoughCards);
            if (!row_animation.IsAlive()) return;
            if (!rows.IsAlive()) rows = Tween::Sequence(*this);
            rows = rows.Join(row_animation.SetDelay(_delayBetweenPropertyUpdate * static_cast<float>(animated++)));
        });
    return rows;
}

Tween PartUpgradeWindow::LevelTextAnimation(int level) {
    CanvasGroup& shine = *_levelShine;
    const Tween inner = Tween::Sequence(*this)
                            .Append(Tweens::Fade(shine, 1, 0.15f))
                            .AppendCallback([particles = _levelShineParticles] {
                                if (particles) particles->Play();
                            })
                            .Append(Tweens::Fade(shine, 0, 0.15f));
    // The new number is written after MaxScaleTime, with the bump at its largest. The kill handler
    // writes it again, so a sequence cut short before that moment still leaves the right level.
    return Tween::Sequence(*this)
        .AppendInterval(_levelBump->MaxScaleTime())
        .AppendCallback([this, level] {
            Audio::PlayInterfaceSound(Audio::AudioClipsEnum::LevelUp);
            UpdateLevel(level);
        })
        .Join(_levelBump->DoSizeAnimation(Ease::InQuad, Ease::OutBack, 1))
        .Join(inner)
        .OnKill([this, level] { UpdateLevel(level); });
}

Tween PartUpgradeWindow::PartCountAnimation() {
    // The line comes back, with the new count, as the bump begins.
    return Tween::Sequence(*this)
        .OnStart([this] { UpdatePartCount(); })
        .AppendInterval(_countBump->MaxScaleTime())
        .AppendCallback([this] { UpdatePartCount(); })
        .Join(_countBump->DoSizeAnimation(Ease::InQuad, Ease::OutBack, 1))
        .OnKill([this] { UpdatePartCount(); });
}

void PartUpgradeWindow::UpdateRarityColors() {
    const RarityType rarity = Part().Rarity();
    const Color shadow = Presets::ColorPresets::GetShadowColorByPartRarity(rarity);
    if (_idleParticles) _idleParticles->settings.color = shadow;
    _mainShine->SetColor(shadow);
    _rarityGlow->SetAnchoredPosition(_rarityGlowStart);
    // The rarity serves as the index into both colour tables; a rarity past a table's end, or an
    // unset image, leaves the colour as it was.
    const auto index = static_cast<std::size_t>(rarity);
    for (const Ref<Image>& image : _rarityShines) {
        if (image && index < _rarityShineColors.size()) image->SetColor(_rarityShineColors[index]);
    }
    for (const Ref<Image>& image : _rarityDownShines) {
        if (image && index < _rarityDownShineColors.size()) image->SetColor(_rarityDownShineColors[index]);
    }
}

// The player's presses

void PartUpgradeWindow::PartUpgradeClick() {
    if (IsMaxLevel()) return;
    UIManager& manager = *UIManager::Instance();
    // Cards are checked before coins, so with both short the player hears of the cards only. With
    // 10 needed and 7 free, the tooltip gets 3.
    if (!IsEnoughCards()) {
        manager.ShowTooltip(GetLocalization(InGameText::NEED_CARDS_FOR_UPGRADE, CardPrice() - FreeCards()),
                            _notEnoughCardsAnchor->Owner().Position(), _notEnoughCardsAnchor->WorldBounds().Width());
        return;
    }
    if (const int missing = NeedMoreCoins(); missing > 0) {
        auto shortage = std::make_shared<NotEnoughResourcesWindowConfig>();
        shortage->NeededCurrency = {missing, CurrencyTypes::COINS};
        manager.OpenWindow(UiWindows::PopUpNotEnoughResources, shortage);
        return;
    }
    // Both are read before UpgradePart changes the level, as the test after it needs the earlier
    // state: at level 3, a next copy due at 4 means that this upgrade brought one.
    const int nextCopyLevel = _partUserProgress->NextLevelToIncrementCount();
    const int level = CurrentLevel();
    const std::string id = PartID();
    Progress().UpgradePart(id);
    Audio::PlayInterfaceSound(Audio::AudioClipsEnum::PartUpgrade);
    if (nextCopyLevel != level + 1) return;

    manager.TopPanel().SetVisible(false);
    auto doubling = std::make_shared<ConstructorPartWindowConfig>();
    doubling->ModelElement = _partWindowConfig->ModelElement;
    manager.OpenWindow(UiWindows::PartDoubling, doubling);
    WindowUI* window = manager.GetWindowByType(UiWindows::PartDoubling);
    if (!window) return;
    // The count beneath still reads as before the upgrade, while the doubling window names the new one: it stays out
    // of sight until that window goes, so that no two counts on the screen disagree. It stands again with the new
    // count as the window closes, as a blank row left behind would look broken; its bump follows later.
    _partCountContainer->SetActive(false);
    WindowActiveSubscriber += window->OnCloseStarted.SubscribeOnce([this] {
        UIManager::Instance()->TopPanel().SetVisible(true);
        UpdatePartCount();
    });
    // The bump waits until the doubling window has finished closing, so that it plays in view; the
    // handler above has already written the count.
    WindowActiveSubscriber += window->OnCloseFinished.SubscribeOnce([this] {
        _partCountOpen.Kill(true);
        _partCountOpen = Tween::Sequence(*this)
                             .AppendInterval(_partCountAfterOpenAnimDelay)
                             .Append(PartCountAnimation().SetDelay(_partCountValueAnimDelay));
    });
}

void PartUpgradeWindow::OnBuyExtraClick() {
    // The extra is sold only at the top level; the planet menu counts as that too, so it needs the
    // second test to be shut out.
    if (!IsMaxLevel() || IsPlanetMenu()) return;
    const CurrencyItem price = Parts().GetPartExtraValues(PartID()).Price;
    if (const int missing = NeedMoreMoney(price); missing > 0) {
        auto shortage = std::make_shared<NotEnoughResourcesWindowConfig>();
        shortage->NeededCurrency = {missing, CurrencyTypes::COINS};
        UIManager::Instance()->OpenWindow(UiWindows::PopUpNotEnoughResources, shortage);
        return;
    }
    // As with an upgrade, the redraw follows from the subscription to Extra and not from this
    // method.
    Progress().UpgradePartExtra(PartID());
}

void PartUpgradeWindow::OnPartInfoClick() {
    if (_partInfoTip->IsShowing()) {
        _partInfoTip->Close(false);
        return;
    }
    _partInfoTip->Show(GetLocalization(Part().LocalizationCodeFullAnnotation()));
}

}  // namespace Quarn::UI
