/*
 * Turns decimals into whole hundredths and back, and packs text as gzip in Base64, with checks on
 * rounding, the round trip and the refusal of damaged or oversized input.
 */
#include "core/packing/float_rounding.h"
#include "core/packing/zip_base64_utils.h"
#include "engine/base/codec.h"
#include "support/engine_test.h"

using namespace Quarn::Utils::ZipBase64Utils;

namespace {

TEST(FloatRoundingTest, MultipliesInSinglePrecisionAndRoundsHalvesToEven) {
    // 0.015f lies just below 0.015, yet times 100 in single precision it becomes exactly 1.5 and
    // rounds to 2; in double precision it would give 1. Likewise 0.025f gives 2.5 and then the
    // even 2, not 3.
    const std::pair<float, int> cases[] = {{0.125f, 12}, {-0.125f, -12}, {0.015f, 2}, {0.025f, 2}, {2.675f, 268}};
    for (const auto& [value, stored] : cases) EXPECT_EQ(FloatRounding::ToIntFromFloat(value), stored) << value;
}

TEST(FloatRoundingTest, ReadsATextOrLogsItAndGivesZero) {
    Testing::LogWatch log;
    log.ExpectError("FloatRounding not converted: abc");
    // The text holds hundredths, so "-250" is -2.5. An unreadable text gives 0 as well, and just
    // the log tells it from a real zero.
    EXPECT_EQ(FloatRounding::ToFloatFromIntStr("-250"), -2.5f);
    EXPECT_EQ(FloatRounding::ToFloatFromIntStr("abc"), 0);
}

TEST(PackedTextTest, IsGzipInBase64AndSurvivesTheRoundTrip) {
    for (const std::string text : {"", "rover", "探测车"}) {
        const std::string packed = ZipAndCodeString(text);
        // "H4sI" is the Base64 form of the bytes 1F 8B 08 that open a gzip stream.
        EXPECT_THAT(packed, testing::StartsWith("H4sI"));
        EXPECT_EQ(DecodeAndUnzipString(packed), text);
    }
}

TEST(PackedTextTest, RefusesWhatIsDamagedOrWouldUnpackPast64Megabytes) {
    const std::string whole = Engine::Codec::Gzip("a rover that is cut short");
    // Cutting 6 bytes reaches only into gzip's 8-byte trailer, so the compressed data is whole and
    // the refusal must come from the incomplete end.
    const std::pair<std::string, const char*> refused[] = {
        {"not Base64!", "Base64"},
        {"abc", "Base64"},
        {Engine::Codec::ToBase64("not gzip"), "damaged"},
        {Engine::Codec::ToBase64(whole.substr(0, whole.size() - 6)), "cut short"},
        {ZipAndCodeString(std::string(64 * 1024 * 1024 + 1, ' ')), "more than 67108864 bytes"},
    };
    for (const auto& [packed, reason] : refused) {
        try {
            DecodeAndUnzipString(packed);
            ADD_FAILURE() << "accepted " << packed.substr(0, 20);
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(reason)) << packed.substr(0, 20);
        }
    }
    // Exactly 67108864 bytes are still accepted; the table above refuses one more.
    EXPECT_EQ(DecodeAndUnzipString(ZipAndCodeString(std::string(64 * 1024 * 1024, ' '))).size(), 64u * 1024 * 1024);
}

}  // namespace
