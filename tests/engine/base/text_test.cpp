/*
 * Checks the conversions between values and text: enum names, places in a format, whole numbers
 * and colours. Text that does not parse gives std::nullopt, while a place that cannot be filled
 * stays in the text and logs an error.
 */
#include "engine/base/color.h"
#include "engine/base/format.h"
#include "engine/base/strings.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

// Hail takes the value after Storm, 999, so the names must follow values with gaps and a negative
// start.
NAMED_ENUM(Weather, Unknown = -1, Clear, Storm = 998, Hail);

struct Lamp {
    NESTED_NAMED_ENUM(State, Off, On);
};

TEST(EnumNames, FollowTheDeclaredValues) {
    EXPECT_EQ(EnumName(Weather::Clear), "Clear");
    EXPECT_EQ(EnumName(static_cast<Weather>(7)), "7");
    EXPECT_EQ(ParseEnum<Weather>("Hail"), Weather::Hail);
    EXPECT_EQ(ParseEnum<Weather>("hail"), std::nullopt);
    EXPECT_THAT(EnumValues<Lamp::State>(), testing::ElementsAre(Lamp::State::Off, Lamp::State::On));
}

TEST(Format, FillsPlacesInEveryStyle) {
    // The half in 0.25 rounds away from zero to 0.3, and -0.2 loses its sign once it rounds to 0.
    const std::pair<std::string, const char*> cases[] = {
        {Format("{1}:{0:00}", 7, 3), "3:07"},
        {Format("{0:00}|{1:D2}", 123, -4), "123|-04"},
        {Format("{0:0.0} {1:F1} {2:0}", 1023.999, 0.25f, -0.2), "1024.0 0.3 0"},
        {Format("{0:0.##} {1:0.##}", 1.5f, 2.0), "1.5 2"},
        {Format("{0:N0}", 1234567), "1,234,567"},
        {Format("{0} {1} {2} {3}", 0.1f, true, Weather::Storm, "等级"), "0.1 True Storm 等级"},
        {Format("{{{0}}}", std::string("a")), "{a}"},
    };
    for (const auto& [made, expected] : cases) EXPECT_EQ(made, expected);
}

TEST(Format, LeavesAndLogsAPlaceItCannotFill) {
    Testing::LogWatch log;
    log.ExpectError("cannot be filled");
    EXPECT_EQ(Format("{0} {1} {", 5), "5 {1} {");
}

TEST(Parsing, TakesOnlyWholeTexts) {
    EXPECT_EQ(ParseInt(" +12 "), 12);
    // 99999999999 is all digits but does not fit an int.
    for (const char* bad : {"", "12a", "+-1", "99999999999", "1.5"}) EXPECT_EQ(ParseInt(bad), std::nullopt) << bad;
    EXPECT_EQ(Color::Parse("#1b223880")->ToHex(), "1B223880");
    EXPECT_EQ(Color::Parse("#1b22zz"), std::nullopt);
}

}  // namespace
}  // namespace Engine
