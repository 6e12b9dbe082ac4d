/*
 * Opens a hidden panel on a quick burst of taps in the top-left corner and decides which of its
 * two views shows. Pointer presses go from OnUpdate to OnTap, which keeps their times until enough
 * fall within the limit and SwitchOn runs. While open, the panel listens for cheat mode changes,
 * so a code accepted in the password view swaps it for the tester pages. LoadComponentsInScene
 * must come before OnCreate, which uses the references it finds.
 */
#include "debug/cheat_ui.h"

#include "data/config/game_config.h"
#include "debug/cheat_currency_content.h"
#include "debug/cheat_mission_content.h"
#include "debug/cheat_part_content.h"
#include "debug/cheat_password_view.h"
#include "debug/cheat_sale_content.h"
#include "debug/cheat_sdk_content.h"
#include "engine/draw/display.h"
#include "engine/input/input.h"
#include "engine/runtime.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "ui/widgets/canvas_group_extension.h"

namespace Quarn::Cheat {

using namespace Engine;
using UI::CanvasGroupExtension::StateHide;
using UI::CanvasGroupExtension::StateShow;

namespace {

/// Shared by every panel of the run, as the tap count is.
struct CheckTimesSlot {
    int value = CheatUI::CHECK_COUNT_CHEAT_OFF;
};

}  // namespace

// The modify view

void CheatModifyView::SwitchOn() {
    StateShow(*ViewControl);
    PartContent->SwitchOn();
}

void CheatModifyView::SwitchOff() {
    StateHide(*ViewControl);
    PartContent->SwitchOff();
}

void CheatModifyView::LoadComponentsInScene() {
    const Object& view = Owner();
    CurrencyContent = view.GetInChildren<CheatCurrencyContent>(Inactive::Include);
    MissionContent = view.GetInChildren<CheatMissionContent>(Inactive::Include);
    PartContent = view.GetInChildren<CheatPartContent>(Inactive::Include);
    SaleContent = view.GetInChildren<CheatSaleContent>(Inactive::Include);
    SdkContent = view.GetInChildren<CheatSdkContent>(Inactive::Include);
    ViewControl = view.GetInChildren<CanvasGroup>(Inactive::Include);
}

// The panel

int CheatUI::CheckTimes() {
    return PerRun<CheckTimesSlot>().value;
}

void CheatUI::LoadComponentsInScene() {
    const Object& panel = Owner();
    ViewControl = FindPath(panel, "Panel").Get<CanvasGroup>();
    ModifyView = FindPath(panel, "Panel/ModifyView").Get<CheatModifyView>();
    PasswordView = FindPath(panel, "Panel/PasswordView").Get<CheatPasswordView>();
    BtnClose = FindPath(panel, "Panel/BtnClose").Get<Button>();
}

void CheatUI::OnCreate() {
    const Vec2 screen = Display::Size();
    // On a 1920 by 1080 screen this is 192 by 162 pixels.
    _rectBtn = {0, 0, 0.1f * screen.x, 0.15f * screen.y};
    Keep(BtnClose->Clicked.Subscribe([this] { SwitchOff(); }));
    // Cheat mode may already be on, so the tap count is set from it before the first tap.
    RefreshClickTimes();
    SwitchOff();
}

void CheatUI::OnUpdate() {
    const float screenHeight = Display::Size().y;
    for (const InputEvent& event : Input::Events()) {
        if (event.kind != InputEvent::Kind::PointerDown) continue;
        // Pointer heights count up from the bottom and _rectBtn down from the top: at a screen
        // height of 1080, a tap at 1000 becomes 80.
        OnTap({event.position.x, screenHeight - event.position.y});
    }
}

void CheatUI::OnTap(Vec2 fromTopLeft) {
    if (_isOn) return;
    const bool inside = fromTopLeft.x >= _rectBtn.x && fromTopLeft.x < _rectBtn.x + _rectBtn.width &&
                        fromTopLeft.y >= _rectBtn.y && fromTopLeft.y < _rectBtn.y + _rectBtn.height;
    if (!inside) return;
    _clickQueue.push_back(Time::Real());
    // The count can fall from 8 to 5 between taps, so trimming is a loop and may drop several old
    // times.
    const auto needed = static_cast<std::size_t>(CheckTimes());
    while (_clickQueue.size() > needed) _clickQueue.pop_front();
    // The oldest and newest times left span the burst. With five needed, taps at 10.0, 10.4, 10.9,
    // 11.3 and 11.9 span 1.9 seconds and open the panel; a last tap at 12.1 would not.
    if (_clickQueue.size() >= needed && _clickQueue.back() - _clickQueue.front() <= CHECK_DURATION) SwitchOn();
}

void CheatUI::SwitchOn() {
    for (TesterLabel* label : Owner().GetAllInChildren<TesterLabel>(Inactive::Include)) label->Refresh();
    StateShow(*ViewControl);
    if (GameConfig::IsCheat()) {
        PasswordView->SwitchOff();
        ModifyView->SwitchOn();
    } else {
        PasswordView->SwitchOn();
        ModifyView->SwitchOff();
    }
    // Subscribed exactly once, however often it opens; a handler that opens it again keeps its own subscription.
    if (!_cheatModeChanged) {
        _cheatModeChanged = GameConfig::OnCheatModeChanged().Subscribe([this] { OnCheatModeChanged(); });
    }
    _isOn = true;
}

void CheatUI::SwitchOff() {
    StateHide(*ViewControl);
    _cheatModeChanged = {};
    _isOn = false;
}

void CheatUI::OnDisable() {
    _cheatModeChanged = {};
}

void CheatUI::Show() {
    StateShow(*ViewControl);
}

void CheatUI::Hide() {
    StateHide(*ViewControl);
}

void CheatUI::RefreshClickTimes() {
    PerRun<CheckTimesSlot>().value = GameConfig::IsCheat() ? CHECK_COUNT_CHEAT_ON : CHECK_COUNT_CHEAT_OFF;
}

void CheatUI::OnCheatModeChanged() {
    RefreshClickTimes();
    // Alpha is zero here while the password view is showing; running SwitchOn again then swaps in
    // the pages if cheat mode is on.
    if (_isOn && ModifyView->ViewControl->Alpha() <= 0) SwitchOn();
}

}  // namespace Quarn::Cheat
