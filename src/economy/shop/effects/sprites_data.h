#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/draw/sprite.h"

namespace Quarn::UI {

/// A collection of pictures that design rows name, such as the heaps of crystals of the shop's packs.
class SpritesData {
public:
    /// The folders that the pictures come from.
    std::vector<std::string> Folders;
    std::vector<Engine::Sprite> Sprite;

    /// Of two with one name, the later in the list; none for a name that it does not hold.
    std::optional<Engine::Sprite> Get(const std::string& name);
    /// The pictures are gathered when the collection is made, so there is nothing to do while the game runs.
    void Load() {}

private:
    std::map<std::string, Engine::Sprite> _data;
    bool _isBuilt = false;
};

}  // namespace Quarn::UI
