#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "core/kinds/ui_ids.h"
#include "core/singletons/mb_singleton.h"
#include "ui/tips/tip_options.h"
#include "ui/windows/window_ui.h"

namespace Engine {
class Canvas;
}

namespace Quarn::UI {

namespace Fx {
class UIFxConfigStorage;
}

class SpriteHelperUI;
class TipManager;
class TooltipUI;
class TopPanel;

/// The root of the interface: the two screens, every window, and the top panel, tips and tooltip above them.
///
/// A window that is asked for joins a queue. In the late step of a frame it opens, when nothing else is open or when it
/// was asked for from the current window. It leaves the stack of open windows as soon as it starts to close.
class UIManager final : public CoreToolkit::MBSingleton<UIManager> {
public:
    /// Input is blocked for as long as one of these is kept.
    using ScreenBlockerDisposable = Engine::Subscription;

    UIManager() = default;
    UIManager(const UIManager&) = delete;

    /// Builds the root in the active scene, with the common pop-ups. The other libraries then add their views.
    static UIManager& Create();

    /// Makes the one window of an id, switched off, on a full-screen object named after the id. `T::Build(T&)` lays it
    /// out. Its place in the drawing order is fixed by the id.
    template <std::derived_from<WindowUI> T>
    T& AddWindow(UiWindows id) {
        T& window = AddWindowObject(id).Add<T>();
        T::Build(window);
        _windows[id] = window;
        return window;
    }
    /// The same for a screen. Screens lie below all windows.
    template <std::derived_from<ViewUI> T>
    T& AddScreen(UiScreens id) {
        T& screen = AddScreenObject(id).Add<T>();
        T::Build(screen);
        _screens[id] = screen;
        return screen;
    }

    /// Queues the window. Null, with a warning, when the id has no window or the window is already open. A window that
    /// is already queued keeps its first configuration. `force` works the queue at once, without opening animations.
    WindowUI* OpenWindow(UiWindows windowName, const std::shared_ptr<BaseWindowConfig>& windowConfig = nullptr,
                         bool ignoreHierarchy = false, bool force = false);
    /// Windows that are still queued stay queued.
    void CloseAllWindows();
    /// Null for an id without a window.
    WindowUI* GetWindowByType(UiWindows id) const;
    template <class T>
    T* GetWindowByType(UiWindows id) const {
        return dynamic_cast<T*>(GetWindowByType(id));
    }
    /// The top of the stack, or null.
    WindowUI* CurrentWindow() const { return _openWindows.empty() ? nullptr : _openWindows.back().window.Get(); }
    int OpenWindowsCount() const { return static_cast<int>(_openWindows.size()); }
    int ProcessingWindowsCount() const { return static_cast<int>(_processingWindows.size()); }

    /// `None` only closes the current screen.
    void SetScreen(UiScreens screen);
    bool IsScreenOpen(UiScreens screen) const { return _currentScreen && _currentScreen == GetScreen(screen); }

    // The libraries above name the real class as `T`. Null until the view has been added.
    template <class T = ViewUI>
    T* RaceScreenController() const {
        return dynamic_cast<T*>(GetScreen(UiScreens::Race));
    }
    template <class T = ViewUI>
    T* RoverConstructorScreen() const {
        return dynamic_cast<T*>(GetScreen(UiScreens::Constructor));
    }
    template <class T = WindowUI>
    T* FinishWindowController() const {
        return GetWindowByType<T>(UiWindows::RaceStats);
    }

    /// A line of text that rises and fades. World positions, here and below, are screen pixels.
    /// `plateWidth`, in world units, is the most that the line and its dark plate may span.
    void ShowTooltip(const std::string& text, std::optional<Engine::Vec3> overridePosition = std::nullopt,
                     std::optional<float> plateWidth = std::nullopt);
    void CloseTooltip();
    std::shared_ptr<UITipEntity> ShowTip(Engine::Vec3 targetWorldPosition, TipOptions options);
    void CloseTips(bool force);

    ScreenBlockerDisposable BlockScreen();
    void ActiveRootRaycaster(bool isActive);
    /// While one of these is kept, the back key reaches no view, only `OnBackButtonPress`: for a lesson whose cover
    /// would hide whatever the key opened.
    Engine::Subscription HoldBackKey();

    /// Whether a window other than the one that holds `object` is drawn above it, while it opens, stays open or
    /// fades out. Hints that speak for a view (its tips, a hand) stay out of sight then. Something outside every view,
    /// such as the top panel, is never covered.
    bool IsCovered(const Engine::Object& object) const;
    /// While a lesson's shadow dims the screen, `isAbove` tells what the lesson lifts above it; all else counts as
    /// covered, the top panel too. An empty one takes the shadow away.
    void SetShadow(std::function<bool(const Engine::Object&)> isAbove) { _aboveShadow = std::move(isAbove); }
    /// Whether a lesson's shadow is up and lifts `object` above it. Its tips are lifted with it.
    bool IsLifted(const Engine::Object& object) const { return _aboveShadow && _aboveShadow(object); }

    Engine::Canvas& OverlayCanvas() const;
    UI::TopPanel& TopPanel() const;
    static const SpriteHelperUI& SpriteHelper();
    static const Fx::UIFxConfigStorage& UIFxConfigStorage();
    /// A full-screen object above the windows and the top panel and below the tips, for things that fly across them.
    Engine::Object& EffectsLayer() const { return *_effectsLayer; }

    Engine::Event<WindowUI&> WindowWasOpened;
    /// After the current view has had the key.
    Engine::Event<> OnBackButtonPress;

private:
    struct StackEntry {
        Engine::Ref<WindowUI> window;
        Engine::Subscription closing;
    };

    void Build();
    Engine::Object& AddWindowObject(UiWindows id);
    Engine::Object& AddScreenObject(UiScreens id);

    void OnUpdate() override;
    void OnLateUpdate() override;

    void WindowProcessing(bool isForce);
    void ShowWindow(WindowUI& window, bool isForce);
    void MinimizeCurrentView();
    void RemoveClosingWindow(WindowUI& window);
    void ShowStateOfCurrentView();
    void ChangeBlockCount(int change);
    bool IsOnStack(const WindowUI* window) const;
    /// Whether a window object at `index` or later among the windows is switched on.
    bool AnyWindowShownFrom(int index) const;
    ViewUI* CurrentView() const { return CurrentWindow() ? CurrentWindow() : _currentScreen.Get(); }
    ViewUI* GetScreen(UiScreens id) const;

    Engine::Ref<Engine::Canvas> _parentCanvas;
    Engine::Ref<Engine::Object> _screensLayer;
    Engine::Ref<Engine::Object> _windowsLayer;
    Engine::Ref<Engine::Object> _effectsLayer;
    Engine::Ref<Engine::Object> _blockScreenIcon;
    Engine::Ref<UI::TopPanel> _topPanel;
    Engine::Ref<TipManager> _tipManager;
    Engine::Ref<TooltipUI> _tooltipUI;
    std::map<UiWindows, Engine::Ref<WindowUI>> _windows;
    std::map<UiScreens, Engine::Ref<ViewUI>> _screens;

    std::vector<Engine::Ref<WindowUI>> _processingWindows;
    std::vector<StackEntry> _openWindows;
    Engine::Ref<ViewUI> _currentScreen;
    /// A window has been chosen from the queue, but is not on the stack yet.
    bool _isMakingRoom = false;
    int _blockCount = 0;
    int _backKeyHolds = 0;
    std::function<bool(const Engine::Object&)> _aboveShadow;
};

}  // namespace Quarn::UI
