/*
 * Converts colours to and from hexadecimal text; eight digits carry alpha last, and malformed text
 * gives no value.
 */
#include "engine/base/color.h"

#include <charconv>

#include <fmt/core.h>

#include "engine/base/math.h"

namespace Engine {

std::optional<Color> Color::Parse(std::string_view text) {
    if (text.starts_with('#')) text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is no hexadecimal digit, so stopping early means a
    // bad text.
    if (std::from_chars(text.data(), end, bits, 16).ptr != end) return std::nullopt;
    // "FF800080" splits into FF8000 and an alpha of 128 / 255.
    return text.size() == 6 ? Hex(bits) : Hex(bits >> 8, static_cast<float>(bits & 0xff) / 255);
}

std::string Color::ToHex() const {
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b), byte(a));
}

}  // namespace Engine
