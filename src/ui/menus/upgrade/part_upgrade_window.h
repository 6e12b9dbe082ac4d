#pragma once

#include <memory>
#include <vector>

#include "data/currency/currency_item.h"
#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/tween/tween.h"
#include "ui/windows/window_configs.h"
#include "ui/windows/window_ui.h"

namespace Engine {
class CanvasGroup;
class Image;
class ParticleSystem;
class Text;
class UiRect;
}  // namespace Engine

namespace Quarn::Data::DataItem {
class RoverPartDataItem;
}
namespace Quarn::Data::ProfileItems {
struct UserPart;
}

namespace Quarn::UI {

namespace Kit {
class PushButton;
}
class CardSliderAnimationUI;
class CustomButton;
class PartShineAnimationUI;
class RoverPartPropertyUI;
class ScaleBumpAnimationUI;
class UITipAnchorComponent;

/// The card of one rover part, and the only place where a part goes up a level: its picture, name, rarity and level,
/// how many copies may be placed, its properties with what the next level adds, the cards toward that level, and the
/// coin price on the one upgrade button. At the top level a part with an extra upgrade offers that instead.
///
/// The garage's part cards open it with the part's garage element:
///
///     auto config = std::make_shared<ConstructorPartWindowConfig>();
///     config->ModelElement = element;
///     UIManager::Instance()->OpenWindow(UiWindows::PartProgression, config);
///
/// An upgrade that brings another copy opens the part doubling window above this one, with the top panel hidden until
/// that closes; the count of copies then bumps. Too few cards show a tooltip with the number missing, too few coins
/// the shortage pop-up; neither pays anything. A level price missing from the tables throws `std::out_of_range`.
class PartUpgradeWindow final : public WindowUI {
public:
    using UpgradeWindowState = UI::UpgradeWindowState;
    /// How the next change of level is drawn.
    enum class OpenWindowType { Open, Upgrade, UpgradeWithoutAnim };

    static void Build(PartUpgradeWindow& window);

    void Open(bool isForce) override;
    /// The window never waits minimised under another view: it closes.
    void Minimize(bool withAnimation) override;
    void Close() override;
    void SetWindowConfig(const std::shared_ptr<BaseWindowConfig>& config) override;

    void PartUpgradeClick();
    void OnPartInfoClick();
    void OnBuyExtraClick();
    /// Whether the upgrade button takes presses and moves under them.
    void SetInteractableButtons(bool isInteractable);

    // What the window shows, from the part's level and the player's balance.

    int CurrentLevel() const;
    bool IsMaxLevel() const;
    GameCurrency::CurrencyItem CoinsPrice() const;
    /// -1 in the preview of a planet.
    int NeedMoreCoins() const;
    int CardPrice() const;
    int FreeCards() const;
    bool IsEnoughCards() const;
    bool IsPackage() const;
    OpenWindowType NextOpenType() const { return _openWindowType; }

    float _upgradeAnimationDelay = 0.3f;
    float _levelTextAnimDelay = 0.7f;
    float _partCountValueAnimDelay = 0.7f;
    float _propertyContainerAnimDelay = 1.1f;
    float _delayBetweenPropertyUpdate = 1.05f;
    float _partCountAfterOpenAnimDelay = 0.7f;

private:
    static void AddShowcasePart(PartUpgradeWindow& window, Engine::UiRect& body);
    static void AddDetails(PartUpgradeWindow& window, Engine::UiRect& body);
    void OnCreate() override;
    void InitTextFields() override;
    void InitButtons() override;

    const Data::DataItem::RoverPartDataItem& Part() const;
    const std::string& PartID() const;
    bool IsPlanetMenu() const;
    void UpdatePartData();
    void UpdateLevelDependentData(OpenWindowType type);
    void UpdateExtraProperty();
    void UpdatePartCount();
    void UpdateNextCountAndButton(bool isMaxLevel);
    void UpdateUpgradeButton();
    void UpdateLevel(int level);
    void UpdateMultiplier();
    /// The joined show of the rows when animating, else an empty tween.
    Engine::Tween UpdatePartProperties(bool withAnimation);
    Engine::Tween LevelTextAnimation(int level);
    Engine::Tween PartCountAnimation();
    void UpdateRarityColors();

    std::shared_ptr<ConstructorPartWindowConfig> _partWindowConfig;
    std::shared_ptr<Data::ProfileItems::UserPart> _partUserProgress;
    OpenWindowType _openWindowType = OpenWindowType::Open;
    Engine::Tween _partUpgradeSequence;
    Engine::Tween _partCountOpen;

    // The layout sets these.
    Engine::Ref<Kit::PushButton> _backButton;
    Engine::Ref<CustomButton> _backgroundBackButton;
    Engine::Ref<Kit::PushButton> _upgradeButton;
    Engine::Ref<CustomButton> _partInfoButton;
    Engine::Ref<Engine::Text> _upgradeCaption;
    Engine::Ref<Engine::Text> _partName;
    Engine::Ref<Engine::Text> _levelText;
    Engine::Ref<Engine::CanvasGroup> _levelShine;
    Engine::Ref<Engine::ParticleSystem> _levelShineParticles;
    Engine::Ref<Engine::Image> _partImage;
    Engine::Ref<CardSliderAnimationUI> _cardSlider;
    Engine::Ref<Engine::Text> _rarityText;
    Engine::Ref<Engine::Text> _partTypeText;
    Engine::Ref<Engine::Object> _partCountContainer;
    Engine::Ref<Engine::Text> _partCountLabel;
    Engine::Ref<Engine::Text> _partCountValue;
    Engine::Ref<Engine::Text> _nextCountLevelText;
    Engine::Ref<Engine::Text> _locationText;
    Engine::Ref<UITipAnchorComponent> _partInfoTip;
    Engine::Ref<Engine::UiRect> _propertyContainer;
    Engine::Ref<Engine::UiRect> _notEnoughCardsAnchor;
    Engine::Ref<Engine::Object> _partsCountContainer;
    Engine::Ref<Engine::Object> _extraContainer;
    Engine::Ref<Engine::Text> _extraHeader;
    Engine::Ref<Engine::Text> _extraText;
    Engine::Ref<Kit::PushButton> _extraBuyButton;
    Engine::Ref<Engine::Object> _extraRequirementContainer;
    Engine::Ref<Engine::Text> _extraRequirementText;
    Engine::Ref<Engine::Object> _extraAvailableMark;
    Engine::Ref<Engine::Object> _multiplierContainer;
    Engine::Ref<Engine::Text> _multiplierHeader;
    Engine::Ref<Engine::Text> _multiplierNote;
    Engine::Ref<ScaleBumpAnimationUI> _levelBump;
    Engine::Ref<ScaleBumpAnimationUI> _countBump;
    Engine::Ref<PartShineAnimationUI> _partShine;
    Engine::Ref<Engine::ParticleSystem> _idleParticles;
    std::vector<Engine::Ref<Engine::Image>> _rarityShines;
    std::vector<Engine::Ref<Engine::Image>> _rarityDownShines;
    /// By rarity.
    std::vector<Engine::Color> _rarityShineColors;
    std::vector<Engine::Color> _rarityDownShineColors;
    Engine::Ref<Engine::UiRect> _rarityGlow;
    Engine::Vec2 _rarityGlowStart{0};
    Engine::Ref<Engine::Image> _mainShine;
};

}  // namespace Quarn::UI
