#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// Packing and spelling of bytes, which are held in strings. Input that cannot be read throws `std::runtime_error`.
namespace Engine::Codec {

/// At the highest level of compression.
std::string Gzip(std::string_view bytes);
/// Stops and throws as soon as the result would be longer than `limit` bytes.
std::string Gunzip(std::string_view packed, std::size_t limit);

/// The standard alphabet, padded, on one line.
std::string ToBase64(std::string_view bytes);
/// Blanks and line breaks are skipped.
std::string FromBase64(std::string_view text);

/// 32 lower-case hexadecimal digits. For naming things, not for protecting them.
std::string Md5Hex(std::string_view bytes);

/// Makes a text safe as one value of a URL's query: all but letters, digits and "-._~" becomes "%XX".
std::string PercentEncode(std::string_view text);

}  // namespace Engine::Codec
