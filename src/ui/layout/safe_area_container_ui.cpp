/*
 * Follows the screen's safe area while enabled. News from the checker is stored and passed to the
 * virtual `ApplySafeArea`: the base class turns it into anchors, and the derived one into the
 * width of a background.
 */
#include "ui/layout/safe_area_container_ui.h"

#include "engine/draw/display.h"
#include "ui/layout/resolution_change_checker.h"

namespace Quarn::UI {

using namespace Engine;

void SafeAreaContainerUI::OnEnable() {
    const Ref<ResolutionChangeChecker> checker = ResolutionChangeChecker::Instance();
    if (!checker) return;
    const auto follow = [this](Rect safeArea) {
        _currentSafeArea = safeArea;
        ApplySafeArea();
    };
    // Disabling drops the subscription, so a change in the meantime is caught up with here. An
    // unchanged area needs no work.
    if (checker->CurrentSafeArea() != _currentSafeArea) follow(checker->CurrentSafeArea());
    _watching += checker->SafeAreaChanged.Subscribe(follow);
}

void SafeAreaContainerUI::ApplySafeArea() {
    const auto anchor = [this](Vec2 pixel, Vec2 present) {
        const Vec2 fraction = pixel / Display::Size();
        // A safe area that starts at pixel 100 of 2000 gives an anchor of 0.05. An ignored axis
        // keeps the anchor it has.
        return Vec2(_ignoreWidth ? present.x : fraction.x, _ignoreHeight ? present.y : fraction.y);
    };
    Box().SetAnchors(anchor(_currentSafeArea.min, Box().AnchorMin()), anchor(_currentSafeArea.max, Box().AnchorMax()));
    OnViewRescale.Raise();
}

void RectWithOutsideSafeAreaUI::ApplySafeArea() {
    const float screenWidth = Display::Size().x;
    // A pivot of exactly 0 means a panel on the left; with any other, the strip on the right is
    // taken.
    const float strip = _sourceRect->Pivot().x == 0 ? SafeArea().min.x : screenWidth - SafeArea().max.x;
    const float diagonal = glm::length(ResolutionChangeChecker::Instance()->CurrentReferenceResolution());
    Box().SetSizeDelta({diagonal * strip / screenWidth + _sourceRect->SizeDelta().x, Box().SizeDelta().y});
}

}  // namespace Quarn::UI
