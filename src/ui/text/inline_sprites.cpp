/*
 * Builds the lists of icons that texts draw inline, where an icon's place in its list is its
 * number.
 */
#include "ui/text/inline_sprites.h"

namespace Quarn::UI {
namespace {

Engine::SpriteSheet IconSheet(std::vector<std::string> icons) {
    for (std::string& icon : icons) icon.insert(0, "ui/icons/");
    return std::make_shared<const std::vector<std::string>>(std::move(icons));
}

}  // namespace

void UseInlineIcons() {
    // Order matters here: coin is 0 and card_rare is 8, so inserting an icon renumbers those after
    // it.
    Engine::SetDefaultSpriteSheet(
        IconSheet({"coin", "crystal", "card_common", "candy", "bell", "keycard", "star", "card_epic", "card_rare"}));
}

Engine::SpriteSheet AdvertSpriteSheet() {
    static const Engine::SpriteSheet sheet = IconSheet({"video"});
    return sheet;
}

}  // namespace Quarn::UI
