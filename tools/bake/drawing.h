#pragma once

#include <filesystem>
#include <string>

#include "engine/draw/picture.h"

namespace Bake {

/// One SVG file as premultiplied pixels, with what its root element says about its use (see docs/art.md).
struct Drawing {
    /// Throws with the file's name when it is faulty.
    static Drawing Load(const std::filesystem::path& file, std::string name);

    bool IsOpaque() const;

    std::string name;
    Engine::Picture picture;
    Engine::Vec2 pivot;
    /// Left, bottom, right, top.
    Engine::Vec4 border;
    float pixelsPerUnit = 0;
    /// 1 when it tiles sideways, 2 when both ways.
    int repeatingAxes = 0;
};

}  // namespace Bake
