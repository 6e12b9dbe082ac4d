/*
 * Small helpers that find sprites by name and hang pictures or switched-off objects below a
 * parent, each on a new child.
 */
#include "world/layout/track_sprites.h"

using namespace Engine;

namespace Quarn::Track {

SpriteRenderer& AddSprite(Object& parent, const Sprite& sprite, Vec2 position, const char* sortingLayer, int order) {
    // "track/rock_1" names the child "rock_1". Without a slash `rfind` gives `npos`, which wraps
    // to 0 when 1 is added, so the whole name is kept.
    Object& child = parent.AddChild(sprite.Name().substr(sprite.Name().rfind('/') + 1));
    child.SetLocalPosition(position);
    return child.Add<SpriteRenderer>(sprite, sortingLayer, order);
}

SpriteRenderer& AddSprite(Object& parent, std::string_view sprite, Vec2 position, const char* sortingLayer, int order) {
    return AddSprite(parent, Sprite::Find(sprite), position, sortingLayer, order);
}

std::vector<Sprite> FindSprites(std::initializer_list<const char*> names) {
    std::vector<Sprite> sprites;
    sprites.reserve(names.size());
    for (const char* name : names) sprites.push_back(Sprite::Find(name));
    return sprites;
}

Object& AddHidden(Object& parent, std::string name) {
    Object& child = parent.AddChild(std::move(name));
    child.SetActive(false);
    return child;
}

}  // namespace Quarn::Track
