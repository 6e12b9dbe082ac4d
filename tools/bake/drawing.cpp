/*
 * Turns an SVG file into pixels and the settings held by its root element. Load reads the text,
 * cuts out the root tag, checks the size and has librsvg draw the document through cairo. The
 * attribute helpers search the tag as plain text and throw on values they cannot use; Load adds
 * the file's name to whatever is thrown.
 */
#include "drawing.h"

#include <cstring>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <stdexcept>

#include <librsvg/rsvg.h>

namespace Bake {
namespace {

using namespace Engine;

constexpr int kLargestSide = 4096;

// A file that cannot be opened yields an empty string, which RootTag then reports as having no
// <svg> element.
std::string ReadFile(const std::filesystem::path& file) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

std::string RootTag(const std::string& svg) {
    const std::size_t start = svg.find("<svg");
    if (start == svg.npos) throw std::runtime_error("there is no <svg> element");
    return svg.substr(start, svg.find('>', start) - start);
}

// The leading whitespace keeps "width" from matching inside "stroke-width". The name goes into the
// pattern as it is, so it must hold no special characters.
std::string Attribute(const std::string& tag, const std::string& name, const std::string& fallback) {
    std::smatch match;
    return std::regex_search(tag, match, std::regex("\\s" + name + R"(\s*=\s*["']([^"']*))")) ? match[1] : fallback;
}

// An empty fallback makes the attribute required, since reading from it fails. Numbers are
// separated by spaces, and text after the last one needed is ignored.
template <int Count>
glm::vec<Count, float> Numbers(const std::string& tag, const std::string& name, const std::string& fallback) {
    std::istringstream text(Attribute(tag, name, fallback));
    glm::vec<Count, float> numbers;
    for (int i = 0; i < Count; ++i) text >> numbers[i];
    // One check is enough, as a stream that has failed stays failed.
    if (!text) throw std::runtime_error(name + " must hold " + std::to_string(Count) + " number(s)");
    return numbers;
}

int RepeatingAxes(const std::string& repeat) {
    if (repeat == "false") return 0;
    if (repeat == "x") return 1;
    if (repeat == "true") return 2;
    throw std::runtime_error("data-repeat must be true, x or false");
}

// The deleter does not run for a null pointer, so a failed call's result can be wrapped first and
// tested afterwards.
template <class T, class Free>
std::unique_ptr<T, Free> Own(T* pointer, Free free) {
    return {pointer, free};
}

[[noreturn]] void Fail(GError* error) {
    // The exception copies the message before the temporary owner frees the error at the end of
    // the statement.
    throw std::runtime_error(Own(error, g_error_free)->message);
}

Picture Rasterise(const std::string& svg, Pixels size) {
    GError* error = nullptr;
    const auto document =
        Own(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
    if (!document) Fail(error);
    const auto surface = Own(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.x, size.y), cairo_surface_destroy);
    const auto canvas = Own(cairo_create(surface.get()), cairo_destroy);
    const RsvgRectangle viewport{0, 0, static_cast<double>(size.x), static_cast<double>(size.y)};
    if (!rsvg_handle_render_document(document.get(), canvas.get(), &viewport, &error)) Fail(error);
    // Cairo asks for a flush before the surface's memory is read directly.
    cairo_surface_flush(surface.get());

    Picture picture(size);
    const unsigned char* rows = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    std::uint8_t* out = picture.bytes.data();
    // Cairo stores the top row first, while the picture starts at the bottom, so the rows are
    // copied in reverse. Rows are found by the stride, which may exceed four bytes a pixel.
    for (int y = size.y - 1; y >= 0; --y) {
        for (int x = 0; x < size.x; ++x) {
            std::uint32_t argb = 0;
            std::memcpy(&argb, rows + y * stride + 4 * x, sizeof argb);
            // Writes red, green, blue, alpha: 0x80402010 becomes 40 20 10 80. Shifting the whole
            // word gives this order on any byte order.
            for (const int shift : {16, 8, 0, 24}) *out++ = static_cast<std::uint8_t>(argb >> shift);
        }
    }
    return picture;
}

}  // namespace

Drawing Drawing::Load(const std::filesystem::path& file, std::string name) try {
    const std::string svg = ReadFile(file);
    const std::string tag = RootTag(svg);
    // A fractional side is rounded up, so 63.2 becomes 64 pixels and nothing is cut off.
    const Pixels size(std::ceil(Numbers<1>(tag, "width", "").x), std::ceil(Numbers<1>(tag, "height", "").x));
    // Checked before a surface of that size is created; 0 and 4097 are both refused.
    if (glm::clamp(size, 1, kLargestSide) != size) {
        throw std::runtime_error("each side must be 1 to " + std::to_string(kLargestSide) + " pixels");
    }
    return {.name = std::move(name),
            .picture = Rasterise(svg, size),
            .pivot = Numbers<2>(tag, "data-pivot", "0.5 0.5"),
            .border = Numbers<4>(tag, "data-border", "0 0 0 0"),
            .pixelsPerUnit = Numbers<1>(tag, "data-ppu", "128").x,
            .repeatingAxes = RepeatingAxes(Attribute(tag, "data-repeat", "false"))};
} catch (const std::exception& error) {
    throw std::runtime_error(file.string() + ": " + error.what());
}

bool Drawing::IsOpaque() const {
    // Alpha is the fourth byte of each pixel, at 3, 7, 11 and so on. A single value below 255
    // makes the drawing not opaque.
    for (std::size_t alpha = 3; alpha < picture.bytes.size(); alpha += 4) {
        if (picture.bytes[alpha] != 255) return false;
    }
    return true;
}

}  // namespace Bake
