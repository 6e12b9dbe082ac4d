#pragma once

#include "ui/animations/ui_default_window_animation.h"
#include "ui/kit/controls.h"

namespace Quarn::UI::Kit {

// What a whole window stands in. Pass the window itself as `window`.

/// The top panel covers this much of every window.
inline constexpr float kTopPanelHeight = 128;

/// The order of canvases. The tutorial draws from 200 to 300.
namespace CanvasOrder {
inline constexpr int kInterface = 0;
inline constexpr int kTooltip = 310;
/// A question that must be answered whatever lesson dims the screen, as whether to quit, and what a quit would lose.
inline constexpr int kUrgent = 320;
inline constexpr int kFader = 1000;
}  // namespace CanvasOrder

/// Darkens the screen behind a window and takes its touches, as the silent button "Backdrop".
CustomButton& AddBackdrop(Under window, float darkness = 0.68f);
/// The usual opening and closing: the window fades, and `container` settles from a larger size.
UiDefaultWindowAnimation& AddWindowAnimation(Under window, Engine::UiRect& container);

/// The parts of a dialog. Nothing is bound to its buttons yet.
struct Dialog {
    CustomButton& backdrop;
    Engine::Image& panel;
    /// The panel's inside: 60 narrower on each side, 90 lower at the top and 60 higher at the bottom.
    Engine::UiRect& body;
    Engine::Text& title;
    /// Switch its object off where the window has no cross.
    PushButton& close;
};

/// A titled panel on a backdrop, with the usual animation. Up to 1800 by 1000 fits every screen.
Dialog AddDialog(Under window, float width, float height, const Words& title = {}, Hue hue = Hue::Brass);

/// A window that fills the screen: an opaque night sky, with the usual animation. Returns the room below the top panel.
Engine::UiRect& AddPage(Under window);

}  // namespace Quarn::UI::Kit
