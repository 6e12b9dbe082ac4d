/*
 * Carries a view through opening, minimising and closing, with or without an animation. Close and
 * ForceClose both go through BeginClose, which ends the bindings of the open period and lets
 * listeners call the close off. Switching the object off leads to OnDisable, which raises
 * OnCloseFinished. One subscription, _windowActionSubscriber, holds what happens when a close
 * animation ends, so whatever shows the view again must end it first.
 */
#include "ui/windows/view_ui.h"

#include "engine/ui/canvas.h"
#include "ui/animations/ui_view_animation.h"
#include "ui/windows/ui_manager.h"

namespace Quarn::UI {

using namespace Engine;

namespace {

void CloseTooltip() {
    // Uses Find and tests it, since a view can close when there is no manager.
    if (const auto manager = UIManager::Find()) manager->CloseTooltip();
}

}  // namespace

void ViewUI::Open(bool isForce) {
    _isActive = true;
    // A view that closed while it was covered comes back whole, or it would count as inactive for good.
    _isMinimize = false;
    OnOpenLogic();
    // Any of these steps may close the view again, and the rest must not undo that.
    if (_isActive && isForce) {
        // Drops the end of a close animation still under way, which would switch the reopened view
        // off.
        _windowActionSubscriber.End();
        if (UiAnimation()) UiAnimation()->SkipToOpen();
        if (auto* group = Owner().Get<CanvasGroup>()) group->SetAlpha(1);
    }
    if (_isActive) InitTextFields();
    if (_isActive) InitButtons();
    // Drops whatever the steps above bound after the view had closed.
    if (!_isActive) return WindowActiveSubscriber.Clear();

    if (!isForce) {
        InitOpenAnimation();
    } else if (UiAnimation()) {
        // The animation is skipped, but its listeners still learn of the opening.
        UiAnimation()->RaiseOpenAnimation();
    }
    CloseTooltip();
}

void ViewUI::InitOpenAnimation() {
    if (!UiAnimation()) return;
    _windowActionSubscriber.End();
    UiAnimation()->StartOpenAnimation();
}

void ViewUI::Maximize(bool withAnimation) {
    _isMinimize = false;
    _windowActionSubscriber.End();
    // Bindings survive minimising, so InitButtons need not run again.
    Owner().SetActive(true);
    if (withAnimation && UiAnimation()) UiAnimation()->StartOpenAnimation();
}

void ViewUI::Minimize(bool withAnimation) {
    _windowActionSubscriber.End();
    if (withAnimation && UiAnimation()) PlayCloseAnimation(*UiAnimation(), [this] { Owner().SetActive(false); });
    _isMinimize = true;
}

void ViewUI::OnBackButton() {
    if (!_isBackButtonLock) Close();
}

void ViewUI::Close() {
    if (!BeginClose()) return;
    if (UiAnimation()) {
        PlayCloseAnimation(*UiAnimation(), [this] { OnCloseLogic(); });
    } else {
        OnCloseLogic();
    }
    CloseTooltip();
}

void ViewUI::ForceClose() {
    // What is bound for the time the view is open still hears `OnCloseFinished` here.
    const Subscriptions ending = std::move(WindowActiveSubscriber);
    if (BeginClose()) Owner().SetActive(false);
}

bool ViewUI::BeginClose() {
    // Moved out, not cleared, so these bindings still hear OnCloseStarted, and those made by a
    // listener that reopens the view are kept apart and survive.
    const Subscriptions ending = std::move(WindowActiveSubscriber);
    _isActive = false;
    OnCloseStarted.Raise();
    if (!_isActive) WindowActiveSubscriber.Clear();
    return !_isActive;
}

void ViewUI::PlayCloseAnimation(UiViewAnimation& animation, std::function<void()> atEnd) {
    // Subscribes before starting, so that an animation which ends at once is still heard.
    _windowActionSubscriber = animation.OnFinishClose.Subscribe(std::move(atEnd));
    animation.StartCloseAnimation();
}

void ViewUI::OnDisable() {
    _windowActionSubscriber.End();
    OnCloseFinished.Raise();
}

UiViewAnimation* ViewUI::UiAnimation() {
    // The flag is set on the first try, so a view without an animation is not searched again.
    if (!_uiAnimation && !std::exchange(_tryToGetAnimComponent, true)) _uiAnimation = Owner().Get<UiViewAnimation>();
    return _uiAnimation;
}

void ViewUI::SetUiAnimation(UiViewAnimation* animation) {
    _uiAnimation = animation;
}

}  // namespace Quarn::UI
