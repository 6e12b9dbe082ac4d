#pragma once

#include <deque>

#include "debug/tester_views.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/gui.h"

namespace Engine {
class Button;
class CanvasGroup;
}  // namespace Engine

namespace Quarn::Cheat {

class CheatCurrencyContent;
class CheatMissionContent;
class CheatPartContent;
class CheatPasswordView;
class CheatSaleContent;
class CheatSdkContent;

/// The tester pages, which show together. Each change that a page makes goes through the player's progress and the
/// managers as an ordinary one does, so it is stored at once and the screens follow it; each result is a toast.
class CheatModifyView : public Engine::Component, public ISwitch, public ILoadComponentsInScene {
public:
    void SwitchOn() override;
    void SwitchOff() override;
    void LoadComponentsInScene() override;

    Engine::Ref<Engine::CanvasGroup> ViewControl;
    Engine::Ref<CheatCurrencyContent> CurrencyContent;
    Engine::Ref<CheatMissionContent> MissionContent;
    Engine::Ref<CheatPartContent> PartContent;
    Engine::Ref<CheatSaleContent> SaleContent;
    Engine::Ref<CheatSdkContent> SdkContent;
};

/// The hidden tester panel over the menus. A burst of taps in the screen's top-left corner opens it: onto the password
/// view while cheat mode is off, and onto the pages once it is on, when fewer taps do. Cheat mode is stored, so a
/// tester stays one across restarts.
class CheatUI : public Engine::Component, public ILoadComponentsInScene, public ISwitch {
public:
    /// Real seconds that the last taps must fit into.
    static constexpr float CHECK_DURATION = 2.0f;
    static constexpr int CHECK_COUNT_CHEAT_OFF = 8;
    static constexpr int CHECK_COUNT_CHEAT_ON = 5;
    static constexpr int kCanvasOrder = 900;

    /// Builds the panel, closed, on a canvas of its own in the current scene.
    static CheatUI& Create();
    /// How many taps open a panel, for every panel.
    static int CheckTimes();

    void LoadComponentsInScene() override;
    void SwitchOn() override;
    void SwitchOff() override;
    /// Only the panel's own group, for bindings.
    void Show();
    void Hide();
    void RefreshClickTimes();
    void OnCheatModeChanged();

    bool IsOn() const { return _isOn; }
    /// In immediate-mode pixels, from the top left; fixed when the panel is made.
    const Engine::GuiArea& RectBtn() const { return _rectBtn; }

    Engine::Ref<Engine::CanvasGroup> ViewControl;
    Engine::Ref<CheatModifyView> ModifyView;
    Engine::Ref<CheatPasswordView> PasswordView;
    Engine::Ref<Engine::Button> BtnClose;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnTap(Engine::Vec2 fromTopLeft);

    Engine::GuiArea _rectBtn;
    bool _isOn = false;
    std::deque<double> _clickQueue;
    Engine::Subscription _cheatModeChanged;
};

}  // namespace Quarn::Cheat
