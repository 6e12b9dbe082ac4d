#include "engine/draw/backend/texture_data.h"

#include <bit>
#include <stdexcept>

#include "engine/base/log.h"
#include "engine/draw/backend/gpu.h"
#include "engine/runtime.h"
#include "engine/scene/time.h"
#include "engine/storage/content.h"

namespace Engine {
namespace {

/// The baker's padding keeps neighbours apart down to the fourth level.
constexpr int kMipLevels = 4;
/// A file's texture that has not been drawn for this many seconds makes room when another is loaded.
constexpr double kIdleTime = 10;

/// How many levels a texture has: a file's picture is drawn at many sizes, the others only at their own.
int LevelsOf(const TextureData& texture) {
    if (texture.file.empty()) return 1;
    const auto longest = static_cast<unsigned>(std::max(texture.size.x, texture.size.y));
    return std::min(kMipLevels, static_cast<int>(std::bit_width(longest)));
}

struct LoadedFiles {
    std::vector<std::weak_ptr<TextureData>> textures;
};

}  // namespace

TextureData::TextureData(Pixels extent, Texture::Format channels, Texture::Wrap wrapping)
    : size(extent), format(channels), wrap(wrapping) {
    if (size.x < 1 || size.y < 1) throw std::invalid_argument("Texture: the size must be positive");
}

void TextureData::Bind(int unit, bool withMipmaps) {
    const Gpu& gpu = PerRun<Gpu>();
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    if (_context.expired()) {
        _context = gpu.Lifetime();
        Create();
    } else {
        glBindTexture(GL_TEXTURE_2D, _name);
    }
    for (const Patch& patch : std::exchange(patches, {})) Upload(patch.corner, patch.size, patch.bytes.data());
    // On a software rasteriser just choosing a level makes a pixel a third dearer, and blending two would double it.
    const bool mipmapped = withMipmaps && !file.empty();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    _lastUse = Time::Real();
}

void TextureData::Prefetch() {
    if (file.empty() || IsOnCard() || _reading.valid()) return;
    _reading = std::async(std::launch::async, [path = file] { return Picture::LoadPng(path); });
}

void TextureData::BindAsTarget() {
    Bind(0);
    glBindTexture(GL_TEXTURE_2D, 0);
    const bool isNew = _framebuffer == 0;
    if (isNew) glGenFramebuffers(1, &_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    if (isNew) glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _name, 0);
}

void TextureData::Create() {
    _framebuffer = 0;
    glGenTextures(1, &_name);
    glBindTexture(GL_TEXTURE_2D, _name);
    const bool rgba = format == Texture::Format::Rgba;
    glTexStorage2D(GL_TEXTURE_2D, LevelsOf(*this), rgba ? GL_RGBA8 : GL_R8, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap != Texture::Wrap::Clamp ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap == Texture::Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);

    if (!file.empty()) {
        Log::Guard([this] { LoadFile(); });
    } else if (patches.empty() || patches.front().size != size) {
        const std::vector<std::uint8_t> zeros(static_cast<std::size_t>(size.x * size.y * (rgba ? 4 : 1)));
        Upload({}, size, zeros.data());
    }
}

void TextureData::LoadFile() {
    auto& loaded = PerRun<LoadedFiles>().textures;
    std::erase_if(loaded, [](const std::weak_ptr<TextureData>& entry) {
        const auto texture = entry.lock();
        if (texture && Time::Real() - texture->_lastUse < kIdleTime) return false;
        if (texture) texture->Release();
        return true;
    });
    loaded.push_back(weak_from_this());

    // A page is baked art that ships with the game: without its pixels the game would draw holes.
    if (!std::filesystem::is_regular_file(file)) throw Content::Missing(file);
    Picture picture = Content::Reading(file, [&] {
        Picture read = _reading.valid() ? _reading.get() : Picture::LoadPng(file);
        if (read.size != size) throw std::runtime_error("it does not have the size that its index gives");
        return read;
    });
    Upload({}, size, picture.bytes.data());
    // The smaller levels are made here rather than by glGenerateMipmap: a software rasteriser draws each level, and
    // took longer over that than over decoding the file (0.8 s of a launch), where halving on the processor is cheap.
    for (int level = 1; level < LevelsOf(*this); ++level) {
        picture = picture.Halved();
        Upload({}, picture.size, picture.bytes.data(), level);
    }
}

void TextureData::Upload(Pixels corner, Pixels extent, const std::uint8_t* bytes, int level) const {
    const GLenum channels = format == Texture::Format::Rgba ? GL_RGBA : GL_RED;
    glTexSubImage2D(GL_TEXTURE_2D, level, corner.x, corner.y, extent.x, extent.y, channels, GL_UNSIGNED_BYTE, bytes);
}

void TextureData::Release() {
    if (std::exchange(_context, {}).expired()) return;
    glDeleteFramebuffers(1, &_framebuffer);
    glDeleteTextures(1, &_name);
}

}  // namespace Engine
