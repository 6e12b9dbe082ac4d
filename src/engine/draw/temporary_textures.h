#pragma once

#include <cstddef>

#include "engine/draw/texture.h"

namespace Engine {

/// A pool of textures to draw into for a while, such as masks that live as long as an effect. A texture given back is
/// handed out again for the same size and format, so effects that come and go make no new ones on the card.
namespace TemporaryTextures {

/// Whether the device can draw into textures of that format. OpenGL ES 3 can into both; a test stands for a device
/// that cannot with `SetDrawable`.
bool CanDrawInto(Texture::Format format);
void SetDrawable(Texture::Format format, bool drawable);

/// All zeros when new, and as it was left when reused. Empty when the format cannot be drawn into or the size is not
/// positive.
Texture Get(Pixels size, Texture::Format format = Texture::Format::Rgba);
/// Takes it back and empties the handle, so a texture is never given back twice. An empty one is ignored.
void Release(Texture& texture);
/// How many wait to be reused.
std::size_t Waiting();

}  // namespace TemporaryTextures

}  // namespace Engine
