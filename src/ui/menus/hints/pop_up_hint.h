#pragma once

#include <string>
#include <vector>

#include "engine/scene/routine.h"
#include "ui/kit/frames.h"
#include "ui/windows/window_ui.h"

namespace Quarn {
class ConstructorHintDataItem;
}

namespace Quarn::UI {

/// The garage's hints, one page at a time. The pages of an opening are the hints already viewed, in the order they
/// were viewed, then those opened and not yet viewed; it opens on the first of the new ones. Showing a page marks its
/// hint as viewed and stores that at once. The list stays as it is until the window closes, so paging back finds the
/// same pages.
class PopUpHint final : public WindowUI {
public:
    /// A frame of a hint's picture stays this long, in game time.
    static constexpr float kFrameTime = 0.1f;

    static void Build(PopUpHint& window);

    void Open(bool isForce) override;
    /// Shows the page at `index` of this opening's list.
    void SetHint(int index);

    int CurrentHintIndex() const { return _currentHintIndex; }
    int PageCount() const { return static_cast<int>(_availableHints.size()); }

private:
    void InitButtons() override;

    /// Shows the frames in turn, over and over, until the next page or the window's close.
    Engine::Routine CoGIF(std::vector<std::string> frames);

    Engine::Ref<CustomButton> _uiButtonEmptyBack;
    Engine::Ref<Kit::PushButton> _uiButtonBack;
    Engine::Ref<Kit::PushButton> _uiButtonPrev;
    Engine::Ref<Kit::PushButton> _uiButtonNext;
    Engine::Ref<Engine::Text> _uiTextHeader;
    Engine::Ref<Engine::Text> _uiTextInfo;
    Engine::Ref<Engine::Image> _uiImageInfo;
    /// Its parent object is the sticker's frame, which is hidden for a hint without one.
    Engine::Ref<Engine::Image> _sticker;

    std::vector<const ConstructorHintDataItem*> _availableHints;
    int _currentHintIndex = 0;
    Engine::RoutineHandle _coGIF;
};

}  // namespace Quarn::UI
