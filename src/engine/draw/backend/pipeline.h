#pragma once

#include <map>
#include <optional>

#include "engine/draw/backend/program.h"

namespace Engine {

/// Turns draw lists into OpenGL calls. One for each run; what it makes on the card ends with the context.
class Pipeline {
public:
    Pipeline();

    /// Draws into `target`, or into the window when that is empty.
    void Draw(const DrawList& list, const Texture& target, Vec2 targetSize, const Affine& pixelsToWorld);

private:
    /// Null for a faulty shader, which is reported once.
    const Program* ProgramFor(const DrawStyle& style);
    void Upload(const DrawList& list);

    Texture _white;
    std::map<Program::Kind, std::optional<Program>> _programs;
    std::vector<std::uint32_t> _indices;
};

}  // namespace Engine
