/*
 * Opens a tip through UIManager at the anchor's position and keeps only a weak handle to it, so a
 * tip that no longer exists counts as not showing. Show, Close and RotateStates each test that
 * first, which makes a repeated call harmless. The subscription to the parent window lasts from
 * enabling to disabling.
 */
#include "ui/tips/ui_tip_anchor_component.h"

#include "core/texts/text_presets.h"
#include "ui/tips/tip_manager.h"
#include "ui/windows/ui_manager.h"

namespace Quarn::UI {

using namespace Engine;

namespace {

std::string GivenOrTagged(const std::string& given, std::optional<Presets::InGameText> tag) {
    return given.empty() && tag ? Presets::TextPresets::GetLocalization(*tag) : given;
}

}  // namespace

void UITipAnchorComponent::Show(const std::string& body, const std::string& header) {
    if (IsShowing() || LockShowing) return;
    // A copy, so that the texts and the owner filled in for this tip do not stay in the
    // component's own options.
    TipOptions options = Options;
    options.HeaderText = GivenOrTagged(header, Header);
    options.BodyText = GivenOrTagged(body, Body);
    if (!options.Owner) options.Owner = Owner();
    _openedTip = UIManager::Instance()->ShowTip(_anchor->Owner().Position(), std::move(options));
}

void UITipAnchorComponent::Close(bool force) {
    if (IsShowing()) _openedTip.lock()->Close(force);
}

void UITipAnchorComponent::RotateStates(const std::string& body, const std::string& header) {
    IsShowing() ? Close(false) : Show(body, header);
}

bool UITipAnchorComponent::IsShowing() const {
    const auto tip = _openedTip.lock();
    return tip && tip->IsShowing();
}

void UITipAnchorComponent::OnEnable() {
    if (ShowOnEnable) Show();
    if (const auto* window = Owner().GetInParents<WindowUI>()) {
        _parentWindowClosing += window->OnCloseStarted.Subscribe([this] { Close(true); });
    }
}

void UITipAnchorComponent::OnDisable() {
    Close(true);
    _parentWindowClosing.Clear();
}

}  // namespace Quarn::UI
