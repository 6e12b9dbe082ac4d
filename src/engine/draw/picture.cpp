/*
 * Moves pictures between PNG files and bottom-up RGBA bytes through libpng's simplified API, and
 * reads or averages those bytes. Loading and saving use the same format and the same negative
 * stride, so a saved picture loads with its rows in the same order.
 */
#include "engine/draw/picture.h"

#include <stdexcept>

#include <png.h>

namespace Engine {
namespace {

[[noreturn]] void Fail(const char* verb, const std::filesystem::path& file, const png_image& image) {
    throw std::runtime_error(std::string("Cannot ") + verb + " " + file.string() + ": " + image.message);
}

}  // namespace

// A negative stride tells the codec that rows run from the bottom up.

Picture Picture::LoadPng(const std::filesystem::path& file) {
    png_image image{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_file(&image, file.c_str())) Fail("read", file, image);
    // Has to stand between the two calls: the first one fills in the file's own format, and the
    // second converts to the one found here.
    image.format = PNG_FORMAT_RGBA;
    Picture picture(Pixels(image.width, image.height));
    if (!png_image_finish_read(&image, nullptr, picture.bytes.data(), -4 * picture.size.x, nullptr)) {
        Fail("read", file, image);
    }
    return picture;
}

void Picture::SavePng(const std::filesystem::path& file) const {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(size.x),
                    .height = static_cast<png_uint_32>(size.y),
                    .format = PNG_FORMAT_RGBA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    if (!png_image_write_to_file(&image, file.c_str(), 0, bytes.data(), -4 * size.x, nullptr)) {
        Fail("write", file, image);
    }
}

Color Picture::At(Pixels place) const {
    // `at` throws past the end of the bytes, but x must lie within the width: in a picture 4 wide,
    // (5, 0) is the pixel (1, 1).
    const auto channel = [&](std::size_t index) { return static_cast<float>(bytes.at(Offset(place) + index)) / 255; };
    return {channel(0), channel(1), channel(2), channel(3)};
}

Picture Picture::Halved() const {
    Picture half(glm::max(size / 2, Pixels(1)));
    // A side of one pixel stays one: the same pixel stands in for its missing neighbour.
    const auto source = [&](int x, int y) {
        return bytes.data() + Offset({std::min(x, size.x - 1), std::min(y, size.y - 1)});
    };
    // Moves on byte by byte, which fits only as long as the loops go through rows, then columns,
    // then channels.
    std::uint8_t* out = half.bytes.data();
    for (int y = 0; y < half.size.y; ++y) {
        for (int x = 0; x < half.size.x; ++x) {
            const std::uint8_t* a = source(2 * x, 2 * y);
            const std::uint8_t* b = source(2 * x + 1, 2 * y);
            const std::uint8_t* c = source(2 * x, 2 * y + 1);
            const std::uint8_t* d = source(2 * x + 1, 2 * y + 1);
            // The sum is an int, so it cannot overflow a byte, and the 2 rounds to nearest: 1, 2,
            // 2, 2 gives 9 / 4 = 2, not 1.
            for (int channel = 0; channel < 4; ++channel) {
                *out++ = static_cast<std::uint8_t>((a[channel] + b[channel] + c[channel] + d[channel] + 2) / 4);
            }
        }
    }
    return half;
}

}  // namespace Engine
