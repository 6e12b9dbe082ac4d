#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

#include "engine/draw/picture.h"

namespace Engine {

class Material;
struct TextureData;

/// A shared handle to pixels on the graphics card. An empty one draws as plain white.
///
/// Colours are premultiplied by their alpha, and the first row is the one at v = 0, the bottom. Nothing reaches the
/// card before the first draw, so making and updating a texture needs no window.
class Texture {
public:
    enum class Format { Rgba, SingleChannel };
    /// Each value is the number of axes that repeat.
    enum class Wrap { Clamp, RepeatX, Repeat };

    Texture() = default;
    /// All zeros. It can also be drawn into, by a `Painter` or a `Camera`.
    explicit Texture(Pixels size, Format format = Format::Rgba, Wrap wrap = Wrap::Clamp);
    explicit Texture(const Picture& picture, Wrap wrap = Wrap::Clamp);
    /// A PNG of a known size, read when it is drawn and given mipmaps. It leaves the card when long unused.
    static Texture FromFile(std::filesystem::path file, Pixels size, Wrap wrap);
    /// Starts reading a file's pixels on a thread of its own, so that its first drawing need not wait for them. A
    /// texture that is not from a file, or is on the card already, or is being read, is left as it is.
    void Prefetch() const;

    explicit operator bool() const { return _data != nullptr; }
    bool operator==(const Texture&) const = default;
    Pixels Size() const;
    Wrap Wrapping() const;
    Format GetFormat() const;

    /// Replaces a rectangle with tightly packed rows. Throws when it does not fit the texture or the bytes.
    void Update(Pixels corner, Pixels size, std::span<const std::uint8_t> bytes);
    /// Replaces everything with `source`, stretched to fit and passed through the material's shader.
    void CopyFrom(const Texture& source, const Material& material);
    /// Fetches the pixels back, which is slow.
    Picture Read() const;

private:
    friend struct TextureData;

    std::shared_ptr<TextureData> _data;
};

}  // namespace Engine
