/*
 * Converts whole strings of bytes in memory, with nothing kept between calls. Packing and
 * unpacking share one loop, `Pump`, which is handed zlib's step and end functions for a stream
 * that its caller has started. The text encodings work byte by byte and know nothing of
 * characters, and the readers throw on malformed input instead of returning a part of it.
 */
#include "engine/base/codec.h"

#include <array>
#include <cstdint>
#include <memory>
#include <stdexcept>

#include <fmt/core.h>
#include <openssl/evp.h>
#define ZLIB_CONST
#include <zlib.h>

namespace Engine::Codec {
namespace {

/// Adding 16 to the window size selects the gzip wrapper in place of zlib's own.
constexpr int kGzipWindowBits = MAX_WBITS + 16;
constexpr int kMemoryLevel = 8;
constexpr std::string_view kBase64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// Leaves out the last two digits, '+' and '/', which have to be escaped in a URL.
constexpr std::string_view kLettersAndDigits = kBase64Digits.substr(0, 62);

/// Feeds all of `input` through a started stream, and ends the stream.
std::string Pump(z_stream& stream, int (*step)(z_streamp, int), int (*end)(z_streamp), std::string_view input,
                 std::size_t limit) {
    // Releases zlib's state on the way out, also when a check below throws.
    const std::unique_ptr<z_stream, int (*)(z_streamp)> ending(&stream, end);
    stream.next_in = reinterpret_cast<const Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());

    std::string output;
    std::array<char, 32 * 1024> chunk;
    for (;;) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = chunk.size();
        // All the input is present from the start, so each step may ask to finish. A step that
        // merely fills the chunk reports Z_OK or Z_BUF_ERROR, and the loop goes round with an
        // empty chunk.
        const int status = step(&stream, Z_FINISH);
        const std::size_t produced = chunk.size() - stream.avail_out;
        // Checked before appending, so the output never exceeds the limit and the subtraction
        // cannot wrap. With a limit of 100000, three full chunks make 98304 bytes, and a fourth
        // may add 1696.
        if (produced > limit - output.size()) {
            throw std::runtime_error(fmt::format("gzip: the data unpacks to more than {} bytes", limit));
        }
        output.append(chunk.data(), produced);
        if (status == Z_STREAM_END) return output;
        if (status != Z_OK && status != Z_BUF_ERROR) {
            throw std::runtime_error(
                fmt::format("gzip: the data is damaged ({})", stream.msg ? stream.msg : "unknown"));
        }
        // Room left in the chunk without the stream's end means that zlib ran out of input, so
        // another round would gain nothing.
        if (stream.avail_out > 0) throw std::runtime_error("gzip: the data is cut short");
    }
}

}  // namespace

std::string Gzip(std::string_view bytes) {
    z_stream stream{};
    const int status =
        deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, kGzipWindowBits, kMemoryLevel, Z_DEFAULT_STRATEGY);
    if (status != Z_OK) throw std::bad_alloc();
    // The largest size there is, so packing has no limit in practice.
    return Pump(stream, deflate, deflateEnd, bytes, std::string::npos);
}

std::string Gunzip(std::string_view packed, std::size_t limit) {
    z_stream stream{};
    if (inflateInit2(&stream, kGzipWindowBits) != Z_OK) throw std::bad_alloc();
    return Pump(stream, inflate, inflateEnd, packed, limit);
}

std::string ToBase64(std::string_view bytes) {
    // Four characters for each three bytes begun: 4 bytes give (4 + 2) / 3 * 4 = 8.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    // OpenSSL also writes a closing zero, which falls on the string's own terminator.
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), reinterpret_cast<const unsigned char*>(bytes.data()),
                    static_cast<int>(bytes.size()));
    return text;
}

// By hand, because OpenSSL's decoders let misplaced padding and stray characters through.
std::string FromBase64(std::string_view text) {
    std::string bytes;
    std::uint32_t bits = 0;
    int bitCount = 0;
    std::size_t digits = 0;
    std::size_t padding = 0;
    for (const char character : text) {
        if (character == ' ' || character == '\t' || character == '\r' || character == '\n') continue;
        if (character == '=') {
            ++padding;
            continue;
        }
        const std::size_t value = kBase64Digits.find(character);
        if (value == kBase64Digits.npos || padding > 0) {
            throw std::runtime_error("Base64: the text has a character that does not belong");
        }
        ++digits;
        // Digits enter from the right, and bytes leave from the top of the `bitCount` bits still
        // unused. For "TW" the values 19 and 22 make 1238 in 12 bits; shifted right by 4 that is
        // 77, 'M', and 4 bits wait for the next digit. Older bits drop off the top unharmed.
        bits = bits << 6 | static_cast<std::uint32_t>(value);
        bitCount += 6;
        if (bitCount >= 8) {
            bitCount -= 8;
            bytes += static_cast<char>(bits >> bitCount);
        }
    }
    // Padding is required, so "TQ==" passes and "TQ" does not. A lone digit in the last group
    // would need three '=', which is refused, as 6 bits make no byte.
    if (padding > 2 || (digits + padding) % 4 != 0) throw std::runtime_error("Base64: the text has a wrong length");
    return bytes;
}

std::string Md5Hex(std::string_view bytes) {
    std::array<unsigned char, 16> digest;
    if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
        throw std::runtime_error("MD5: this system does not offer the digest");
    }
    std::string text;
    // The leading zero keeps each byte at two digits, and so the text at 32.
    for (const unsigned char byte : digest) text += fmt::format("{:02x}", byte);
    return text;
}

std::string PercentEncode(std::string_view text) {
    std::string encoded;
    for (const char character : text) {
        // Works on bytes, so a UTF-8 "é" becomes "%C3%A9", and a space becomes "%20", not '+'.
        if (kLettersAndDigits.find(character) != text.npos || std::string_view("-._~").find(character) != text.npos) {
            encoded += character;
        } else {
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(character));
        }
    }
    return encoded;
}

}  // namespace Engine::Codec
