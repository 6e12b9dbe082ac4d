#pragma once

#include <string>
#include <string_view>

/// Packs a text as the Base64 of its gzip stream. Nothing is enciphered.
namespace Quarn::Utils::ZipBase64Utils {

std::string ZipAndCodeString(std::string_view text);
/// Throws `std::runtime_error` for what is not Base64, not gzip, or would unpack to more than 64 MB.
std::string DecodeAndUnzipString(std::string_view packed);

}  // namespace Quarn::Utils::ZipBase64Utils
