#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/base/ordered_map.h"
#include "engine/draw/sprite.h"
#include "engine/tween/tween.h"
#include "ui/windows/view_ui.h"

namespace Engine {
class Button;
class CanvasGroup;
class Image;
class Text;
class UiRect;
}  // namespace Engine

namespace Quarn::Tutorial {
class TutorialPointersController;
}

namespace Quarn::UI {

namespace Kit {
class PushButton;
}
class CanvasScalerOverrider;
class ConstructorBackgroundWindow;
class MainMenuPlanetSelectUI;
class NotificationMark;
class PartsCategorySelectUI;
class ScrollPartMoverUI;
class StrongScrollRect;
class TaskListContainerUI;
class UITipAnchorComponent;
class UITipEntity;
class UpgradeArrowAnimationUI;

/// The garage: the player builds the rover here and starts the race, and every menu is reached from here. The grid and
/// its rules are `RoverConstructor`'s. Positions are screen pixels.
class RoverConstructorScreen final : public ViewUI {
public:
    enum class ConstructorScreenStateType {
        /// With the menu's buttons.
        Main,
        /// With the parts list.
        Parts,
    };

    static void Build(RoverConstructorScreen& screen);

    const PanelState& TopPanelState() const override { return *_currentTopPanelState; }
    void Open(bool isForce) override;
    void Maximize(bool withAnimation) override;
    void Minimize(bool withAnimation) override;
    void OnBackButton() override;
    void Close() override;

    /// During a change it is still the old one.
    ConstructorScreenStateType ConstructorScreenState() const { return _constructorScreenState; }
    bool CanShowTips() const;
    /// The player has one mission only.
    static bool IsFirstLaunch();
    /// Greys the play button while the rover lacks its cargo or a battery.
    void CheckPlayButtonStatus();
    UITipAnchorComponent& PartsBubbleTip() const;
    ConstructorBackgroundWindow& BackgroundWindow();

    /// Null for a part that is not owned.
    ScrollPartMoverUI* GetPartMover(const std::string& rmeID) const;
    /// Where a part goes when it leaves the grid: its card, or else whatever hides that card.
    Engine::Vec2 GetPartScreenHomePosition(const std::string& rmeID) const;
    /// Opens the card's tab, and brings the card to the middle of the list.
    Engine::Routine DelayedScroll(Engine::Ref<ScrollPartMoverUI> highlightedElement);
    void SetPartsScrollEnable(bool scrollEnabled);
    /// Shows the drag from there once.
    /// The hand drags `carriedPart`, the picture of the card that it starts from.
    void MoveHandFromToGridCenter(Engine::Vec3 fromWorldPos, const Engine::Sprite& carriedPart);

private:
    static constexpr std::size_t kTabCount = 5;

    void BuildGrid();
    /// Shrinks and lowers the grid where the gantry around it would reach under the top panel's counters, or under
    /// the cargo list and the hint button beside it.
    void FitGridClearOfControls();
    void BuildMainState(Engine::UiRect& root);
    void BuildMissionStrip(Engine::UiRect& root);
    void BuildPartsState(Engine::UiRect& root);

    void OnCreate() override;
    void OnUpdate() override { UpdateShopTimeTips(); }
    void InitTextFields() override;
    void InitButtons() override;

    void ShowMission();
    void Subscribe();
    void AnnounceOpening();
    /// After the last mission of a planet, a tip under the star road's button says what opens the next planet.
    void PointToTheNextPlanet();
    void OnPlayClick();
    void SetConstructorScreenState(ConstructorScreenStateType newState);
    Engine::Routine WaitUiRectsInit(bool isStartInit);
    void RescaleConstructorCamera();

    // The parts list
    void InitConstructorParts();
    void InstancePartsScroll();
    void SubscribeToChangePartsOnGrid();
    void OnGridPartsChange(const std::string& key, int partsOnGrid);
    void ShowRoverDeleteWhenItClears();
    void ScrollToUnseenPart();
    void SetupPartsNotification();

    // The menu's marks
    void RefreshNotifiers();
    void LoadNotifiers();
    void OnAgendasUpdated();
    void OnWheelUpdated();
    void OnMoreGameUpdated();
    void UpdateShopTimeTips();

    Engine::Ref<CanvasScalerOverrider> _gridCanvasScalerOverrider;
    /// Where the grid should appear. The camera is framed to match, and `_gridTouchArea` laid over it.
    Engine::Ref<Engine::UiRect> _uiImageGrid;
    Engine::Ref<Engine::UiRect> _gridTouchArea;
    Engine::Ref<ConstructorBackgroundWindow> _constructorBackgroundWindow;

    Engine::Ref<Engine::Object> _mainStateParent;
    Engine::Ref<Engine::Object> _partsStateParent;
    Engine::Ref<Kit::PushButton> _uiButtonPlay;
    Engine::Ref<Engine::Button> _uiButtonRoverDelete;
    Engine::Ref<Engine::Button> _partsButton;
    Engine::Ref<Engine::Button> _agendasButton;
    Engine::Ref<Engine::Button> _mainToShopButton;
    Engine::Ref<Engine::Button> _uiButtonHint;
    Engine::Ref<Engine::Button> _uiButtonPlanetSelect;
    Engine::Ref<Engine::Button> _uiButtonWheel;
    Engine::Ref<Engine::Button> _uiButtonMoreGame;
    Engine::Ref<NotificationMark> _partsNotificationMark;
    Engine::Ref<NotificationMark> _agendaNoticationMark;
    Engine::Ref<NotificationMark> _shopNotificationMark;
    Engine::Ref<NotificationMark> _hintsNotificationMark;
    Engine::Ref<NotificationMark> _missionsNotificationMark;
    Engine::Ref<UpgradeArrowAnimationUI> _partsUpgradeAvailable;
    Engine::Ref<MainMenuPlanetSelectUI> _mainToPlanetSelect;
    Engine::Ref<Engine::Text> _planetNameText;
    Engine::Ref<Engine::Image> _planetBiomeIcon;
    std::array<Engine::Ref<PartsCategorySelectUI>, kTabCount> _uiContainerPartsCategoryButtons;
    Engine::Ref<StrongScrollRect> _partsScroll;
    Engine::Ref<TaskListContainerUI> _uiContainerTasks;
    Engine::Ref<Engine::Object> _uiTooltipHelper;
    Engine::Ref<Tutorial::TutorialPointersController> _uiHandController;
    Engine::Ref<UITipAnchorComponent> _playBubbleTip;
    Engine::Ref<UITipAnchorComponent> _partsBubbleTip;
    Engine::Ref<UITipAnchorComponent> _shopBubbleTip;
    std::shared_ptr<UITipEntity> _nextPlanetTip;
    Engine::Ref<Engine::CanvasGroup> ShopTimerTips;
    Engine::Ref<Engine::Text> TxtShopTimer;
    Engine::Ref<Engine::UiRect> CustomADSeat;

    ConstructorScreenStateType _constructorScreenState = ConstructorScreenStateType::Main;
    PanelState _mainTopPanelState;
    PanelState _partsTopPanelState;
    const PanelState* _currentTopPanelState = &_topPanelState;
    /// The cards of the owned parts, in the order of the list.
    Engine::OrderedMap<std::string, Engine::Ref<ScrollPartMoverUI>> ScrollPartsViews;
    Engine::Subscriptions _partScrollSubscriber;
    Engine::Tween _partsUpgradeSequence;
};

}  // namespace Quarn::UI
