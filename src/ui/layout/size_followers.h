#pragma once

#include "engine/ui/layout.h"

/// Components that take a rectangle's size from something else.
namespace Quarn::UI {

/// Gives the target the size of the source at the end of each frame in which it was enabled.
class ResizeByAnotherRectUI final : public Engine::Component {
public:
    ResizeByAnotherRectUI(Engine::UiRect& sourceRect, Engine::UiRect& targetRect)
        : _sourceRect(sourceRect), _targetRect(targetRect) {}

private:
    void OnEnable() override { StartRoutine(ResizeAfterLayout()); }
    Engine::Routine ResizeAfterLayout();

    Engine::Ref<Engine::UiRect> _sourceRect;
    Engine::Ref<Engine::UiRect> _targetRect;
};

/// Keeps the image on its object at the size of whatever sprite it shows, times 1 + `scaleOffset`.
class ImageNativeSize final : public Engine::UiComponent, public Engine::LayoutController {
public:
    explicit ImageNativeSize(float scaleOffset = 0) : _scaleOffset(scaleOffset) {}

    void FitSelf(Engine::Axis axis) override;

private:
    void OnEnable() override { Engine::Layout::MarkDirty(Owner()); }

    float _scaleOffset;
};

}  // namespace Quarn::UI
