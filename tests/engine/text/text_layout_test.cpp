/*
 * Checks how marked-up text becomes symbols, how it is broken into lines or shrunk to fit a box,
 * and which pixels come out. Parsing is tested without a fixture, while layout and drawing run on
 * the engine fixture. Expected line widths are measured with the same style rather than written
 * down as numbers. The last test paints into a texture and reads single pixels back.
 */
#include "engine/text/text_layout.h"

#include "engine/draw/painter.h"
#include "engine/text/rich_text.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using TextLayoutTest = Testing::EngineTest;

Rect Box(float width, float height) {
    return {{0, 0}, {width, height}};
}

// Sprites have a number of 0 or more and appear as @, so a whole parse can be compared as one
// string.
std::u32string CharactersOf(const std::vector<Symbol>& symbols) {
    std::u32string characters;
    for (const Symbol& symbol : symbols) characters += symbol.sprite < 0 ? symbol.character : U'@';
    return characters;
}

TEST(RichText, TagsNestAndWhatIsNoTagStaysText) {
    // The sprite numbered -1 yields no symbol, which leaves four. Closing the tags brings b back
    // to white.
    const auto symbols =
        ParseRichText("<color=#ff0000>a<size=50%>车</size></color>b<sprite=3 color=#00ff00><sprite=-1>", {});
    ASSERT_EQ(CharactersOf(symbols), U"a车b@");
    EXPECT_EQ(symbols[1].color, Color::Hex(0xff0000));
    EXPECT_EQ(symbols[1].scale, 0.5f);
    EXPECT_EQ(symbols[2].color, Color::White());
    EXPECT_EQ(symbols[3].sprite, 3);
    EXPECT_EQ(symbols[3].color, Color::Hex(0x00ff00));

    // Unknown tags and a size that is not a number stay as text, but a closing tag with nothing
    // open vanishes. The two bytes of a cut-off UTF-8 character become a single U+FFFD, and the
    // bracket after them survives.
    EXPECT_EQ(CharactersOf(ParseRichText("1<2 <size=nan><x></b>\xe8\xbd<", {})), U"1<2 <size=nan><x>\ufffd<");
    EXPECT_EQ(CharactersOf(ParseRichText("<b>", {.rich = false})), U"<b>");
}

TEST_F(TextLayoutTest, BreaksBetweenWordsAndChineseCharactersButNotBeforePunctuation) {
    const TextStyle style{.size = 40, .wrap = true};
    const auto width = [&](const char* text) { return TextLayout::Measure(text, style).x; };
    // In the fourth case four characters fit, but the full stop may not start a line, so it takes
    // the character before it along and three remain. The space at a break does not count towards
    // the width of its line.
    const struct {
        const char* text;
        float room;
        int lines;
        const char* longestLine;
    } cases[] = {
        {"brass rover", width("brass rover"), 1, "brass rover"},
        {"brass rover", width("brass rove"), 2, "brass"},
        {"探索五颗星球", width("探索五颗"), 2, "探索五颗"},
        {"探索星球。", width("探索星球"), 2, "探索星"},
        {"up\n\ndown", 1000, 3, "down"},
        // A path that names a file breaks after its slashes, as a count of parts does not.
        {"/home/player/games", width("/home/player/"), 2, "/home/player/"},
        {"parts 3/5", width("parts 3/"), 2, "parts"},
    };
    for (const auto& c : cases) {
        const TextLayout layout(c.text, style, Box(c.room, 1000));
        EXPECT_EQ(layout.LineCount(), c.lines) << c.text;
        EXPECT_NEAR(layout.Bounds().Width(), width(c.longestLine), 0.01f) << c.text;
    }
}

TEST_F(TextLayoutTest, ShrinksToFitRatherThanSplitAWordAndSaysWhenItCannot) {
    const TextStyle style{.size = 60, .minSize = 20, .horizontal = HorizontalAlign::Right, .wrap = true};
    const TextLayout shrunk("Expedition", style, Box(200, 300));
    EXPECT_EQ(shrunk.LineCount(), 1);
    EXPECT_FALSE(shrunk.Overflows());
    // The left edge shows that the text shrank no further than needed: it still fills more than
    // 190 of the 200 units.
    EXPECT_THAT(shrunk.Bounds().min.x, testing::AllOf(testing::Ge(-0.1f), testing::Lt(10)));
    EXPECT_FLOAT_EQ(shrunk.Bounds().max.x, 200);

    // Shrinking stops at minSize, so the layout keeps size 20 and reports the overflow.
    const TextLayout hopeless("Expedition to the acid marshes", style, Box(100, 30));
    EXPECT_EQ(hopeless.FontSize(), 20);
    EXPECT_TRUE(hopeless.Overflows());
}

TEST_F(TextLayoutTest, TakesSpritesFromItsOwnSheetAndLogsAMissingOne) {
    const TextStyle style{.sprites = std::make_shared<std::vector<std::string>>(1, "ui/icons/coin")};
    EXPECT_GT(TextLayout::Measure("<sprite=0>", style).x, style.size);
    // The sheet has one entry, so 0 is its only valid number. The missing sprite takes no width.
    log.ExpectError("has no number 1");
    EXPECT_EQ(TextLayout::Measure("<sprite=1>", style).x, 0);
}

TEST_F(TextLayoutTest, DrawsItsOutlineAroundItsFill) {
    const Texture target(Pixels(1100, 400));
    Painter painter(target);
    painter.Clear(Color::Hex(0x35456e));
    SetDefaultSpriteSheet(std::make_shared<std::vector<std::string>>(1, "ui/icons/coin"));
    const TextLayout bar("I", {.size = 100, .color = Color::Hex(0xff0000), .outline = 0.15f}, Box(100, 100));
    bar.Draw(painter);
    float top = 400;
    // Two lines of 1.3 times each size add up to 353.6, which fits the 400 pixels of the target.
    for (const float size : {64.0f, 36.0f, 22.0f, 14.0f}) {
        for (const FontWeight weight : {FontWeight::Bold, FontWeight::Regular}) {
            const TextStyle style{.size = size, .weight = weight, .outline = weight == FontWeight::Bold ? 0.12f : 0};
            const Rect line{{0, top - size * 1.3f}, {1100, top}};
            TextLayout("Upgrade <sprite=0>500 <color=#ffd873>升级零件，警告</color>", style, line).Draw(painter);
            top = line.min.y;
        }
    }
    painter.Flush();
    const Picture picture = target.Read();
    picture.SavePng(Testing::ShotsFolder() / "text.png");
    // The three points move outwards from the middle of the bar: fill, outline, then the cleared
    // background.
    EXPECT_EQ(picture.At({50, 50}).ToHex(), "FF0000FF");
    EXPECT_EQ(picture.At({67, 50}).ToHex(), "1B2238FF");
    EXPECT_EQ(picture.At({85, 50}).ToHex(), "35456EFF");
}

}  // namespace
}  // namespace Engine
