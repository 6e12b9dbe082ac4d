#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/object.h"
#include "engine/text/text_layout.h"

namespace Quarn::UI {

class UITipEntity;

/// The side of the bubble whose arrow points at the target, clockwise. With `Up` the bubble hangs below it.
enum class TipAnchor {
    None = -1,
    UpLeft,
    Up,
    UpRight,
    RightUpper,
    Right,
    RightLower,
    DownRight,
    Down,
    DownLeft,
    LeftLower,
    Left,
    LeftUpper
};

/// What a tip says, where it stands and how it closes.
struct TipOptions {
    std::function<void(UITipEntity&)> TipStateChanged;
    std::function<void()> TipClicked;
    std::function<void()> TipDragStarted;
    /// When set, the bubble goes under it and points at its origin.
    Engine::Ref<Engine::Object> ParentTransform;
    /// What the tip speaks for. While a window that is not its own covers it, the bubble is out of sight.
    Engine::Ref<Engine::Object> Owner;
    bool SkipOpenAnimation = false;
    /// The target, in the world.
    Engine::Vec3 Position;
    UI::TipAnchor TipAnchor = UI::TipAnchor::UpLeft;
    std::string HeaderText;
    std::string BodyText;
    /// The bubble can be clicked, which closes it.
    bool IsBlockingRaycast = false;
    /// Any touch outside closes it.
    bool IsFullscreenTransparentButton = false;
    std::optional<int> BodyWidth;
    std::optional<int> BodyHeight;
    Engine::HorizontalAlign TextAlignmentOptions = Engine::HorizontalAlign::Centre;
};

}  // namespace Quarn::UI
