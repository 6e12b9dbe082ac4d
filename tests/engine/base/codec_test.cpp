/*
 * Holds the Base64, MD5, percent and gzip helpers to known texts and to round trips. Input that is
 * malformed, damaged or larger than allowed must end in a std::runtime_error, whose message is
 * searched for the reason.
 */
#include "engine/base/codec.h"

#include "support/engine_test.h"

namespace Engine::Codec {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Codec, SpellsKnownValues) {
    // The bytes that start with a zero need their length of 3 spelled out, or the string would end
    // up empty.
    for (const auto& [bytes, text] : std::map<std::string, std::string>{
             {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {std::string("\0\xff\xfe", 3), "AP/+"}}) {
        EXPECT_EQ(ToBase64(bytes), text);
        EXPECT_EQ(FromBase64(text), bytes);
    }
    EXPECT_EQ(FromBase64("Zm9v\r\nYg==\n"), "foob");
    EXPECT_EQ(Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(PercentEncode("a-1.~ &=/+海"), "a-1.~%20%26%3D%2F%2B%E6%B5%B7");
}

TEST(Codec, RefusesMalformedBase64) {
    for (const char* text : {"Zg", "Zg=", "Z===", "Zg==Zg==", "Zm9*", "===="}) {
        EXPECT_THAT([&] { FromBase64(text); }, ThrowsMessage<std::runtime_error>(HasSubstr("Base64"))) << text;
    }
}

TEST(Codec, GzipRoundTripsUpToTheLimitAndRefusesDamage) {
    std::string text;
    for (int i = 0; i < 60000; ++i) text += std::to_string(i * 7919);
    const std::string packed = Gzip(text);
    EXPECT_TRUE(packed.starts_with("\x1f\x8b"));
    EXPECT_EQ(Gunzip(packed, text.size()), text);
    EXPECT_EQ(Gunzip(Gzip(""), 0), "");

    std::string flipped = packed;
    // A gzip stream ends in four bytes of checksum and four of length, so the sixth from the end
    // lies in the checksum: the text unpacks whole and only the check can tell.
    flipped[packed.size() - 6] ^= 1;
    const auto fails = [](const char* reason) { return ThrowsMessage<std::runtime_error>(HasSubstr(reason)); };
    EXPECT_THAT([&] { Gunzip(packed, text.size() - 1); }, fails("more than"));
    EXPECT_THAT([&] { Gunzip(packed.substr(0, packed.size() - 1), text.size()); }, fails("cut short"));
    EXPECT_THAT([&] { Gunzip(flipped, text.size()); }, fails("damaged"));
    EXPECT_THAT([&] { Gunzip("plain text", 100); }, fails("damaged"));
}

}  // namespace
}  // namespace Engine::Codec
