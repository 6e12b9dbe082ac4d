/*
 * Finds a picture by name in a map that the first Get fills from the list; pictures listed after
 * that are not found.
 */
#include "economy/shop/effects/sprites_data.h"

namespace Quarn::UI {

std::optional<Engine::Sprite> SpritesData::Get(const std::string& name) {
    if (!_isBuilt) {
        for (const Engine::Sprite& sprite : Sprite) _data.insert_or_assign(sprite.Name(), sprite);
        _isBuilt = true;
    }
    const auto found = _data.find(name);
    if (found == _data.end()) return std::nullopt;
    return found->second;
}

}  // namespace Quarn::UI
