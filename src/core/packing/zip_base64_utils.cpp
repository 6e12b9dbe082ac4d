#include "core/packing/zip_base64_utils.h"

#include "engine/base/codec.h"

namespace Quarn::Utils::ZipBase64Utils {

using namespace Engine;

namespace {

// Packed texts come from files, and a few kilobytes of gzip can stand for gigabytes.
constexpr std::size_t kLongestText = 64 * 1024 * 1024;

}  // namespace

std::string ZipAndCodeString(std::string_view text) {
    return Codec::ToBase64(Codec::Gzip(text));
}

std::string DecodeAndUnzipString(std::string_view packed) {
    return Codec::Gunzip(Codec::FromBase64(packed), kLongestText);
}

}  // namespace Quarn::Utils::ZipBase64Utils
