#pragma once

#include <vector>

#include "core/singletons/mb_singleton.h"
#include "engine/reactive/event.h"
#include "engine/ui/canvas.h"

namespace Quarn::UI {

/// Watches the screen's safe area. The more of the screen is unsafe, the larger it makes the reference size of the root
/// canvases, so that the interface still fits what is left.
class ResolutionChangeChecker final : public CoreToolkit::MBSingleton<ResolutionChangeChecker> {
public:
    /// The first canvas gives the reference size for a screen that is safe all over.
    void AddCanvas(Engine::Canvas& canvas);

    Engine::Vec2 CurrentReferenceResolution() const;
    /// In screen pixels.
    static Engine::Rect CurrentSafeArea();

    /// Also in the first frame.
    Engine::Event<Engine::Rect> SafeAreaChanged;

private:
    void OnUpdate() override;

    std::vector<Engine::Ref<Engine::Canvas>> _canvases;
    Engine::Rect _currentSafeArea;
    Engine::Vec2 _defaultReferenceResolution = Engine::Canvas::kReferenceSize;
    Engine::Vec2 _unsafeMargin;
};

}  // namespace Quarn::UI
