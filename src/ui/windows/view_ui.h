#pragma once

#include <string>

#include "engine/reactive/event.h"
#include "engine/scene/object.h"
#include "ui/top_panel/panel_state.h"

namespace Quarn::UI {

class UiViewAnimation;

/// Anything that opens and closes as a whole: the base of the two screens and of every window.
///
/// A view is built once and then only switched on and off. `OnCreate` runs at its first opening. Set texts in
/// `InitTextFields` and bind buttons in `InitButtons`, which run at every opening. An override of `OnDisable` calls
/// this class's own.
class ViewUI : public Engine::Component {
public:
    virtual std::string ToString() const { return "Name: " + Name(); }
    virtual const PanelState& TopPanelState() const { return _topPanelState; }

    /// For the window manager. A forced opening skips the animation.
    virtual void Open(bool isForce);
    virtual void Maximize(bool withAnimation);
    /// Without the animation the view stays visible, and is only marked.
    virtual void Minimize(bool withAnimation);
    virtual void OnBackButton();
    virtual void Close();
    /// Closes at once, without the animation and without any override of `Close`.
    void ForceClose();

    /// Open and not minimised.
    bool IsActive() const { return _isActive && !_isMinimize; }
    bool IsMinimize() const { return _isMinimize; }
    void SetIsMinimize(bool isMinimize) { _isMinimize = isMinimize; }
    bool IsBackButtonLock() const { return _isBackButtonLock; }
    void SetIsBackButtonLock(bool isLocked) { _isBackButtonLock = isLocked; }

    /// The animation on the view's own object, looked up once; null when there is none.
    UiViewAnimation* UiAnimation();
    void SetUiAnimation(UiViewAnimation* animation);

    Engine::Event<> OnCloseStarted;
    /// When the object has been switched off, by a close or otherwise.
    Engine::Event<> OnCloseFinished;

protected:
    virtual void InitTextFields() {}
    virtual void InitButtons() {}
    virtual void InitOpenAnimation();
    virtual void OnOpenLogic() { Owner().SetActive(true); }
    virtual void OnCloseLogic() { Owner().SetActive(false); }
    void OnDisable() override;

    /// Runs `action` on each click of the button, until the view closes.
    template <class ButtonPointer>
    void BindClick(const ButtonPointer& button, std::function<void()> action) {
        WindowActiveSubscriber += button->Clicked.Subscribe(std::move(action));
    }

    /// What lives only while the view is open. Every close clears it.
    Engine::Subscriptions WindowActiveSubscriber;
    PanelState _topPanelState;

private:
    /// False when a listener has opened the view again, which calls the close off.
    bool BeginClose();
    void PlayCloseAnimation(UiViewAnimation& animation, std::function<void()> atEnd);

    Engine::Subscription _windowActionSubscriber;
    Engine::Ref<UiViewAnimation> _uiAnimation;
    bool _tryToGetAnimComponent = false;
    bool _isActive = false;
    bool _isMinimize = false;
    bool _isBackButtonLock = false;
};

}  // namespace Quarn::UI
