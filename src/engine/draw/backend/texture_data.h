#pragma once

#include <future>
#include <vector>

#include <GLES3/gl3.h>

#include "engine/draw/picture.h"
#include "engine/draw/texture.h"

namespace Engine {

/// What a `Texture` refers to: its description, and its place on the graphics card once it has one.
struct TextureData : std::enable_shared_from_this<TextureData> {
    struct Patch {
        Pixels corner;
        Pixels size;
        std::vector<std::uint8_t> bytes;
    };

    TextureData(Pixels extent, Texture::Format channels, Texture::Wrap wrapping);
    ~TextureData() { Release(); }

    /// Null for an empty texture.
    static TextureData* Of(const Texture& texture) { return texture._data.get(); }

    /// Brings the card's copy up to date, and binds it to a texture unit.
    void Bind(int unit, bool withMipmaps = true);
    /// Makes it the target of drawing and reading.
    void BindAsTarget();
    /// Starts reading the file's pixels on another thread, unless they are on the card or on their way.
    void Prefetch();

    Pixels size;
    Texture::Format format;
    Texture::Wrap wrap;
    /// Where the pixels come from, unless they come as patches.
    std::filesystem::path file;
    /// Updates that have not reached the card yet.
    std::vector<Patch> patches;

private:
    void Create();
    void LoadFile();
    void Upload(Pixels corner, Pixels extent, const std::uint8_t* bytes, int level = 0) const;
    void Release();
    bool IsOnCard() const { return !_context.expired(); }

    /// The file's pixels while they are read on another thread, until the card takes them.
    std::future<Picture> _reading;
    /// Expired while the texture is not on the card.
    std::weak_ptr<void> _context;
    GLuint _name = 0;
    GLuint _framebuffer = 0;
    double _lastUse = 0;
};

}  // namespace Engine
