#pragma once

#include "engine/ui/ui_rect.h"

namespace Quarn::UI {

/// Keeps a rectangle whose parent covers the screen anchored to the screen's safe area.
class SafeAreaContainerUI : public Engine::UiComponent {
public:
    explicit SafeAreaContainerUI(bool ignoreWidth = false, bool ignoreHeight = false)
        : _ignoreWidth(ignoreWidth), _ignoreHeight(ignoreHeight) {}

    virtual void ApplySafeArea();

    Engine::Event<> OnViewRescale;

protected:
    const Engine::Rect& SafeArea() const { return _currentSafeArea; }

private:
    void OnEnable() override;
    void OnDisable() override { _watching.Clear(); }

    bool _ignoreWidth;
    bool _ignoreHeight;
    Engine::Rect _currentSafeArea;
    Engine::Subscriptions _watching;
};

/// A background as wide as a side panel and the unsafe strip beside it. The panel is on the left when its pivot is.
class RectWithOutsideSafeAreaUI final : public SafeAreaContainerUI {
public:
    explicit RectWithOutsideSafeAreaUI(Engine::UiRect& sourceRect) : _sourceRect(sourceRect) {}

    void ApplySafeArea() override;

private:
    Engine::Ref<Engine::UiRect> _sourceRect;
};

}  // namespace Quarn::UI
