#pragma once

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/layout_groups.h"
#include "engine/ui/text.h"
#include "ui/kit/place.h"
#include "ui/kit/style.h"

namespace Quarn::UI::Kit {

// Boxes, pictures and texts. Only panels and plates stop pointers.

/// An empty rectangle.
Engine::UiRect& AddBox(Under parent, std::string name, const At& at);
/// These line up their active children, which keep their own sizes, and gather them at `alignment`.
Engine::UiRect& AddRow(Under parent, std::string name, const At& at, float spacing,
                       Engine::Vec2 alignment = Engine::Anchor::kCentre);
Engine::UiRect& AddColumn(Under parent, std::string name, const At& at, float spacing,
                          Engine::Vec2 alignment = Engine::Anchor::kCentre);
/// As many cells in a row as fit.
Engine::UiRect& AddGrid(Under parent, std::string name, const At& at, Engine::Vec2 cellSize, float spacing,
                        Engine::Vec2 alignment = Engine::Anchor::kTop);

/// Stretched over its place. `sprite` is a name in ui/kit/, a whole path, or empty for a flat colour. The round ends of
/// a bar or a pill follow its height.
Engine::Image& AddImage(Under parent, std::string name, const At& at, const std::string& sprite,
                        Engine::Color color = {});
/// Fitted into its place undistorted, with its pivot in the middle. `sprite` is a name in ui/icons/ or a whole path.
Engine::Image& AddIcon(Under parent, std::string name, const At& at, const std::string& sprite = {});
Engine::Text& AddText(Under parent, std::string name, const At& at, const Font& font, const Words& words = {});
/// Replaces what a text says, tag or not.
void SetWords(Engine::Text& text, const Words& words);

/// The riveted panel of a window.
Engine::Image& AddPanel(Under parent, std::string name, const At& at);
/// A raised row or tile, on a panel or a page: `Steel`, `Teal` for the chosen one, or `Brass`.
Engine::Image& AddPlate(Under parent, std::string name, const At& at, Hue hue = Hue::Steel);
/// A dark well in a panel, to hold a picture or a list.
Engine::Image& AddInset(Under parent, std::string name, const At& at);
/// The same with a glow and rays in its middle, for a prize to stand in.
Engine::Image& AddShowcase(Under parent, std::string name, const At& at, Engine::Color light = kBrass);
/// A brass rule, 16 high.
Engine::Image& AddDivider(Under parent, const At& at);

// A text on a shape. Each returns the text; the shape is its parent, and has the name.

/// A title plate, 112 high: `Brass`, `Teal` or `Stop`.
Engine::Text& AddBanner(Under parent, std::string name, const At& at, const Words& words = {}, Hue hue = Hue::Brass);
/// A sticker, 56 high: `Stop`, `Go`, `Brass` or `Purple`.
Engine::Text& AddRibbon(Under parent, std::string name, const At& at, const Words& words = {}, Hue hue = Hue::Stop);
/// A number or a time on a dark pill, 72 high, with an icon on its left end unless that is empty.
Engine::Text& AddPill(Under parent, std::string name, const At& at, const std::string& icon = {},
                      const Words& words = {});
/// A level on a brass disc, 76 across.
Engine::Text& AddLevelBadge(Under parent, std::string name, const At& at, const Words& words = {});

}  // namespace Quarn::UI::Kit
