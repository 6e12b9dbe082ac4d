/*
 * Runs a queue of requested windows into a stack of open ones, and routes the back key, top panel
 * state, tips and input blocking to match. OpenWindow queues a request; WindowProcessing, run in
 * the late step or at once when forced, picks what may open and hands it to ShowWindow. Each stack
 * entry holds a subscription to its window's OnCloseStarted, so a closing window takes itself off
 * through RemoveClosingWindow, which uncovers the view below. The current view is the top window
 * or, with none open, the current screen. Windows opened with IgnoreHierarchy never join the
 * stack.
 */
#include "ui/windows/ui_manager.h"

#include <algorithm>
#include <utility>

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "ui/fx/ui_fx_config_storage.h"
#include "ui/tips/tip_manager.h"
#include "ui/tips/tooltip_ui.h"
#include "ui/top_panel/top_panel.h"
#include "ui/widgets/sprite_helper_ui.h"

namespace Quarn::UI {

using namespace Engine;

namespace {

// One full turn takes 360 / 240 = 1.5 seconds.
constexpr float kBlockIconDegreesPerSecond = 240;

/// Whether `window` was asked for from `current`, and so may open on top of it.
bool MayOpenAbove(const WindowUI& window, const WindowUI& current) {
    // An empty parent fits any current window, but the level must still be strictly higher, so a
    // window of equal level waits.
    return (window.Parent().empty() || window.Parent() == current.Name()) && window.Level() > current.Level();
}

}  // namespace

WindowUI* UIManager::OpenWindow(UiWindows windowName, const std::shared_ptr<BaseWindowConfig>& windowConfig,
                                bool ignoreHierarchy, bool force) {
    WindowUI* window = GetWindowByType(windowName);
    if (!window) {
        Log::Warning(Format("WindowsService: Menu ID {0} not found", windowName));
        return nullptr;
    }
    if (IsOnStack(window)) {
        Log::Warning(Format("WindowsService: Menu ID {0} already open", windowName));
        return nullptr;
    }
    window->IgnoreHierarchy = ignoreHierarchy;
    // This runs even for a window that is already queued, so a repeated request moves it under the
    // window that is current now, while its configuration stays.
    if (!ignoreHierarchy)
        window->SetHierarchyProperty(OpenWindowsCount(), CurrentWindow() ? CurrentWindow()->Name() : "");
    if (std::ranges::count(_processingWindows, window, &Ref<WindowUI>::Get) == 0) {
        if (windowConfig) window->SetWindowConfig(windowConfig);
        _processingWindows.emplace_back(window);
    }
    // Works the whole queue, so windows queued earlier may open in this call too, also without
    // animation.
    if (force) WindowProcessing(true);
    return window;
}

void UIManager::WindowProcessing(bool isForce) {
    // While MinimizeCurrentView runs, the chosen window is still queued and not on the stack; a
    // nested forced OpenWindow would otherwise pick from the queue a second time.
    if (_processingWindows.empty() || _isMakingRoom) return;
    // With nothing open, the front of the queue is shown whatever its parent and level, and the
    // rest wait for a later pass.
    if (!CurrentWindow()) return ShowWindow(*_processingWindows.front(), isForce);

    for (std::size_t i = 0; i < _processingWindows.size() && CurrentWindow(); ++i) {
        WindowUI& window = *_processingWindows[i];
        // It is still closing, or just now opening, and those behind it wait their turn.
        if (window.Owner().IsActiveSelf()) return;
        if (window.IgnoreHierarchy) {
            ShowWindow(window, isForce);
        } else if (!IsOnStack(&window) && MayOpenAbove(window, *CurrentWindow())) {
            ShowWindow(window, isForce);
            i = 0;
        }
    }
}

void UIManager::ShowWindow(WindowUI& window, bool isForce) {
    CloseTips(false);
    if (window.IgnoreHierarchy) {
        std::erase(_processingWindows, &window);
        return window.Open(isForce);
    }
    if (window.HideViewBelow) MinimizeCurrentView();

    // Goes on the stack before Open, so that a close from inside Open is heard and removes the
    // entry again.
    _openWindows.push_back({window, window.OnCloseStarted.Subscribe([this, &window] { RemoveClosingWindow(window); })});
    // A fault in one window must not leave the queue stuck behind it.
    Log::Guard([&] { window.Open(isForce); });
    // It may have closed again from inside `Open`.
    if (CurrentWindow() == &window) ShowStateOfCurrentView();
    WindowWasOpened.Raise(window);
    // If the window closed inside Open, RemoveClosingWindow has already dequeued it; an entry
    // found now is a fresh request and must stay.
    if (IsOnStack(&window)) std::erase(_processingWindows, &window);
}

void UIManager::MinimizeCurrentView() {
    _isMakingRoom = true;
    // Some windows answer by closing, which uncovers the next view.
    for (const ViewUI* asked = nullptr; ViewUI* view = CurrentView();) {
        // The same view on top twice means that it stayed open, so the loop ends. If A lies over B
        // and A closes when asked, B is asked next.
        if (view == asked) break;
        asked = view;
        Log::Guard([view] { view->Minimize(false); });
    }
    _isMakingRoom = false;
}

void UIManager::RemoveClosingWindow(WindowUI& window) {
    const bool wasCurrent = CurrentWindow() == &window;
    std::erase(_processingWindows, &window);
    const auto place =
        std::ranges::find(_openWindows, &window, [](const StackEntry& entry) { return entry.window.Get(); });
    // The entry is there to be found, since the subscription that calls this lives in it. With A,
    // B and C open, closing B lowers only C.
    for (auto above = _openWindows.erase(place); above != _openWindows.end(); ++above) above->window->DescLevel();

    if (wasCurrent) {
        ShowStateOfCurrentView();
        if (CurrentWindow()) CurrentWindow()->OnCloseHigherWindow();
    }
    for (const auto& queued : _processingWindows) queued->DescLevel();
    // Closing a window lower in the stack skips this, as the view on top has not changed.
    if (wasCurrent && CurrentView() && CurrentView()->IsMinimize()) CurrentView()->Maximize(false);
}

void UIManager::CloseAllWindows() {
    // A copy is needed because Close removes entries from _openWindows; the stack test below
    // passes over windows that an earlier Close has already taken along.
    std::vector<Ref<WindowUI>> topFirst;
    for (const StackEntry& entry : _openWindows) topFirst.insert(topFirst.begin(), entry.window);
    for (const auto& window : topFirst) {
        if (IsOnStack(window)) window->Close();
    }
}

void UIManager::SetScreen(UiScreens screen) {
    ViewUI* target = GetScreen(screen);
    if (target == _currentScreen || (screen != UiScreens::None && !target)) return;
    if (_currentScreen) _currentScreen->Close();
    // Set before Open, so that code run by the opening screen already sees it as the current one.
    _currentScreen = target;
    if (target) target->Open(false);
    // While a window is open, the top panel keeps that window's state; the screen's own is shown
    // once the last window closes.
    if (!CurrentWindow() && _currentScreen) ShowStateOfCurrentView();
}

void UIManager::ShowStateOfCurrentView() {
    _topPanel->SetState(CurrentView() ? CurrentView()->TopPanelState() : PanelState{});
}

void UIManager::OnUpdate() {
    if (Input::WasBackPressed()) {
        if (CurrentView() && _backKeyHolds == 0) CurrentView()->OnBackButton();
        OnBackButtonPress.Raise();
    }
    _blockScreenIcon->SetLocalAngle(_blockScreenIcon->LocalAngle() - kBlockIconDegreesPerSecond * Time::Delta());
}

void UIManager::OnLateUpdate() {
    WindowProcessing(false);
    // Before the frame is drawn: a window that opened or began to close this frame hides the tips of what it covers.
    _tipManager->HideCovered();
}

UIManager::ScreenBlockerDisposable UIManager::BlockScreen() {
    ChangeBlockCount(1);
    // The holder may outlive the manager, so the release checks the reference first.
    return Subscription([self = Ref(*this)] {
        if (self) self->ChangeBlockCount(-1);
    });
}

Subscription UIManager::HoldBackKey() {
    ++_backKeyHolds;
    return Subscription([self = Ref(*this)] {
        if (self) --self->_backKeyHolds;
    });
}

bool UIManager::IsCovered(const Object& object) const {
    // The shadow is tested before the walk up the parents, so it also covers objects that lie
    // outside every view.
    if (_aboveShadow && !IsLifted(object)) return true;
    for (const Object* each = &object; each; each = each->Parent()) {
        // Looks at which window objects are switched on, not at the stack, so windows fading out
        // or opened with IgnoreHierarchy count too. For an object in the window at index 4, the
        // search starts at 5.
        if (each->Parent() == _screensLayer.Get()) return AnyWindowShownFrom(0);
        // Windows are drawn in the order of their objects.
        if (each->Parent() == _windowsLayer.Get()) return AnyWindowShownFrom(each->SiblingIndex() + 1);
    }
    return false;
}

bool UIManager::AnyWindowShownFrom(int index) const {
    for (; index < _windowsLayer->ChildCount(); ++index) {
        if (_windowsLayer->Child(index).IsActiveSelf()) return true;
    }
    return false;
}

void UIManager::ChangeBlockCount(int change) {
    _blockCount += change;
    // Blocks are counted: with two held, releasing one leaves 1 and input stays off until the
    // other goes.
    ActiveRootRaycaster(_blockCount == 0);
    if (_blockScreenIcon) _blockScreenIcon->SetActive(_blockCount > 0);
}

void UIManager::ActiveRootRaycaster(bool isActive) {
    if (_parentCanvas) _parentCanvas->SetTakesInput(isActive);
}

void UIManager::ShowTooltip(const std::string& text, std::optional<Vec3> overridePosition,
                            std::optional<float> plateWidth) {
    _tooltipUI->Show(text, std::move(overridePosition), plateWidth);
}

void UIManager::CloseTooltip() {
    if (_tooltipUI) _tooltipUI->Close();
}

std::shared_ptr<UITipEntity> UIManager::ShowTip(Vec3 targetWorldPosition, TipOptions options) {
    // Overwrites any position already set in the options.
    options.Position = targetWorldPosition;
    return _tipManager->OpenTip(std::move(options));
}

void UIManager::CloseTips(bool force) {
    _tipManager->CloseTips(force);
}

bool UIManager::IsOnStack(const WindowUI* window) const {
    return std::ranges::any_of(_openWindows, [window](const StackEntry& entry) { return entry.window == window; });
}

WindowUI* UIManager::GetWindowByType(UiWindows id) const {
    return _windows.contains(id) ? _windows.at(id).Get() : nullptr;
}

ViewUI* UIManager::GetScreen(UiScreens id) const {
    return _screens.contains(id) ? _screens.at(id).Get() : nullptr;
}

Canvas& UIManager::OverlayCanvas() const {
    return *_parentCanvas;
}

TopPanel& UIManager::TopPanel() const {
    return *_topPanel;
}

const Fx::UIFxConfigStorage& UIManager::UIFxConfigStorage() {
    return Fx::UIFxConfigStorage::Shipped();
}

const SpriteHelperUI& UIManager::SpriteHelper() {
    return PerRun<SpriteHelperUI>();
}

}  // namespace Quarn::UI
