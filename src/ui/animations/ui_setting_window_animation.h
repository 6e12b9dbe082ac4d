#pragma once

#include "ui/animations/ui_view_animation.h"

namespace Quarn::UI {

/// A panel that slides in from the right by its own width. Only a motion that runs to its end raises its event.
class UiSettingWindowAnimation : public UiViewAnimation {
public:
    void StartOpenAnimation() override;
    void StartCloseAnimation() override;
    void SkipToOpen() override;

protected:
    void OnCreate() override { _defaultAnchorPosition = ContainerToAnimate->AnchoredPosition(); }

private:
    Engine::Vec2 OutsidePosition() const;

    Engine::Vec2 _defaultAnchorPosition;
};

}  // namespace Quarn::UI
