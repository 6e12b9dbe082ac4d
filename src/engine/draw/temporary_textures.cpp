/*
 * Lends out textures to draw into and keeps returned ones for the next request. Get searches the
 * waiting list and makes a new texture only when nothing there fits; Release puts one back.
 */
#include "engine/draw/temporary_textures.h"

#include <algorithm>
#include <vector>

#include "engine/runtime.h"

namespace Engine::TemporaryTextures {
namespace {

struct Pool {
    bool rgbaDrawable = true;
    bool singleChannelDrawable = true;
    std::vector<std::pair<Texture::Format, Texture>> waiting;
};

}  // namespace

bool CanDrawInto(Texture::Format format) {
    const Pool& pool = PerRun<Pool>();
    return format == Texture::Format::Rgba ? pool.rgbaDrawable : pool.singleChannelDrawable;
}

void SetDrawable(Texture::Format format, bool drawable) {
    (format == Texture::Format::Rgba ? PerRun<Pool>().rgbaDrawable : PerRun<Pool>().singleChannelDrawable) = drawable;
}

Texture Get(Pixels size, Texture::Format format) {
    if (!CanDrawInto(format) || size.x < 1 || size.y < 1) return {};
    auto& waiting = PerRun<Pool>().waiting;
    // Only an exact match will do: a waiting 256 by 256 texture does not serve a request for 200
    // by 200.
    const auto found = std::ranges::find_if(
        waiting, [&](const auto& entry) { return entry.first == format && entry.second.Size() == size; });
    if (found == waiting.end()) return Texture(size, format);
    // Moved out first, because erasing destroys the entry.
    Texture texture = std::move(found->second);
    waiting.erase(found);
    return texture;
}

// Copies of the handle still share the pixels, so stop using them too: Get may lend the same
// texture to someone else.
void Release(Texture& texture) {
    if (!texture) return;
    // Only the pool knows which format a texture has, so it is kept beside it.
    PerRun<Pool>().waiting.emplace_back(texture.GetFormat(), std::move(texture));
    texture = {};
}

std::size_t Waiting() {
    return PerRun<Pool>().waiting.size();
}

}  // namespace Engine::TemporaryTextures
