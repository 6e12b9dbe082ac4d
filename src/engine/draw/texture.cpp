/*
 * Implements the texture handle over shared TextureData, so every copy sees the same pixels.
 * Update only queues patches in that data, while CopyFrom draws into the texture and Read fetches
 * from the card.
 */
#include "engine/draw/texture.h"

#include <stdexcept>

#include "engine/draw/backend/texture_data.h"
#include "engine/draw/painter.h"

namespace Engine {

Texture::Texture(Pixels size, Format format, Wrap wrap) : _data(std::make_shared<TextureData>(size, format, wrap)) {}

Texture::Texture(const Picture& picture, Wrap wrap) : Texture(picture.size, Format::Rgba, wrap) {
    Update({}, picture.size, picture.bytes);
}

Texture Texture::FromFile(std::filesystem::path file, Pixels size, Wrap wrap) {
    Texture texture(size, Format::Rgba, wrap);
    texture._data->file = std::move(file);
    return texture;
}

void Texture::Prefetch() const {
    if (_data) _data->Prefetch();
}

Pixels Texture::Size() const {
    return _data ? _data->size : Pixels();
}

Texture::Format Texture::GetFormat() const {
    return _data ? _data->format : Format::Rgba;
}

Texture::Wrap Texture::Wrapping() const {
    return _data ? _data->wrap : Wrap::Clamp;
}

void Texture::Update(Pixels corner, Pixels size, std::span<const std::uint8_t> bytes) {
    // Neither corner nor size may be negative, nor the far edge pass the texture's: on 8 by 8, a
    // width of 4 from x = 6 ends at 10 and is refused.
    const bool inside = glm::min(glm::min(corner, size), 0) == Pixels() && glm::max(corner + size, Size()) == Size();
    if (!_data || !inside || std::ssize(bytes) != size.x * size.y * (_data->format == Format::Rgba ? 4 : 1)) {
        throw std::invalid_argument("Texture: the update does not fit");
    }
    // A patch over the whole texture hides all earlier ones, so they need not be kept.
    if (size == Size()) _data->patches.clear();
    // The bytes are copied, so the caller's buffer may go at once.
    _data->patches.push_back({corner, size, {bytes.begin(), bytes.end()}});
}

void Texture::CopyFrom(const Texture& source, const Material& material) {
    if (!_data) throw std::logic_error("Texture: cannot copy into an empty texture");
    Material replacing = material;
    // Set on a copy, which spares the caller's material; blending would let the old pixels show
    // through.
    replacing.SetBlendMode(Blend::Opaque);
    Painter painter(*this);
    painter.SetMaterial(replacing);
    painter.DrawSprite(Sprite(source), {{}, Vec2(Size())});
    painter.Flush();
}

Picture Texture::Read() const {
    Picture picture(Size());
    if (!_data) return picture;
    _data->BindAsTarget();
    glReadPixels(0, 0, picture.size.x, picture.size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.bytes.data());
    return picture;
}

}  // namespace Engine
