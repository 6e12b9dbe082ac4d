/*
 * Draws small scenes and compares single pixels or whole pictures with colours worked out from the
 * calls. Most tests hand a lambda to Paint, which shows it as an overlay and reads the display
 * back. Tests that need another content or baked folder change the options and restart the engine
 * first. Errors that a test provokes are announced to the log, and a fatal one is taken out with
 * Log::TakeFatal.
 */
#include "engine/draw/painter.h"

#include <fstream>
#include <tuple>

#include <glm/ext/matrix_transform.hpp>

#include "engine/base/random.h"
#include "engine/draw/display.h"
#include "engine/storage/files.h"
#include "support/engine_test.h"
#include "support/pixels.h"

namespace {

using namespace Engine;
using Testing::LooksLike;

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
constexpr Color kBlack = Color::Black();
constexpr Color kWhite = Color::White();

// Fills the picture row by row, four bytes to a pixel in the order red, green, blue, alpha. A
// channel of 0.5 becomes 127.5, which RoundToInt sends to the even 128.
Texture MakeTexture(Pixels size, const std::function<Color(Pixels)>& colorAt) {
    Picture picture(size);
    auto byte = picture.bytes.begin();
    for (int i = 0; i < size.x * size.y; ++i) {
        const Color color = colorAt({i % size.x, i / size.x});
        for (const float channel : {color.r, color.g, color.b, color.a}) *byte++ = RoundToInt(channel * 255);
    }
    return Texture(picture);
}

Sprite Plain(Color color) {
    return Sprite(MakeTexture({1, 1}, [color](Pixels) { return color; }));
}

/// 30 pixels wide and high, with a border of 10.
Sprite Framed(Color rim, Color middle) {
    // Whole division puts the places 0 to 29 into thirds 0, 1 and 2; only a pixel whose column and
    // row both lie from 10 to 19 gives (1, 1) and so the middle.
    const auto colorAt = [&](Pixels place) { return place / 10 == Pixels(1) ? middle : rim; };
    return Sprite({.page = MakeTexture({30, 30}, colorAt), .size = {30, 30}, .border = {10, 10, 10, 10}});
}

class PainterTest : public Testing::EngineTest {
protected:
    // At 100 by 100 a place drawn at is also the pixel to look at afterwards. The subscription
    // must be held until Capture has run the drawing; it ends on return, so the next Paint starts
    // without this overlay.
    Picture Paint(const std::function<void(Painter&)>& draw) {
        Display::SetSize({100, 100});
        const Subscription overlay = Display::AddOverlay(0, draw);
        return Display::Capture();
    }
};

TEST_F(PainterTest, RegroupingByTextureSavesCallsAndNeverChangesThePicture) {
    // The third is half transparent, so its order against the others shows in the picture.
    const std::array sprites{Plain(kRed), Plain(kGreen), Plain({0, 0, 0.5f, 0.5f})};
    const auto scatter = [&](bool oneByOne) {
        return Paint([&](Painter& painter) {
            // The same seed for both pictures puts the same 900 sprites in the same places.
            RandomSource random(7);
            for (int i = 0; i < 900; ++i) {
                const Vec2 centre{random.Range(0.0f, 100.0f), random.Range(0.0f, 100.0f)};
                // The small sprites seldom overlap and leave room for regrouping; the last 300 are
                // large and overlap often, where a wrong order would show.
                painter.DrawSprite(sprites[random.Index(3)], Rect::Around(centre, Vec2(i < 600 ? 1.5f : 9.0f)));
                if (oneByOne) painter.Flush();
            }
        });
    };
    const Picture inOrder = scatter(true);
    EXPECT_TRUE(scatter(false).bytes == inOrder.bytes);

    Paint([&](Painter& painter) {
        // The cards stand 20 apart and are at most 18 wide, so no two touch and each layer can be
        // drawn for all 25 at once: 75 sprites in 3 calls.
        for (int card = 0; card < 25; ++card) {
            const Vec2 centre = Vec2(card % 5, card / 5) * 20.0f + 10.0f;
            for (int layer = 0; layer < 3; ++layer) {
                painter.DrawSprite(sprites[layer], Rect::Around(centre, Vec2(18 - 4 * layer)));
            }
        }
    });
    EXPECT_EQ(Display::DrawCalls(), 3);
}

TEST(PictureTest, HalvingAveragesEachSquareOfFourAndLeavesAnOddEdgeOut) {
    const auto picture = [](Pixels size, std::vector<std::uint8_t> reds) {
        Picture made(size);
        for (std::size_t i = 0; i < reds.size(); ++i) made.bytes[4 * i] = reds[i];
        return made;
    };
    // In the first case the left square is (0 + 1 + 1 + 0) / 4 = 0.5 and becomes 1, the right one
    // (10 + 20 + 30 + 40) / 4 = 25. In the column one pixel wide, pairs are averaged: (10 + 20) /
    // 2 = 15.
    const std::pair<Picture, Picture> cases[] = {
        // Rounded to the nearest, halves up.
        {picture({4, 2}, {0, 1, 10, 20, 1, 0, 30, 40}), picture({2, 1}, {1, 25})},
        // The third row and column have no room.
        {picture({3, 3}, {4, 4, 255, 8, 8, 255, 255, 255, 255}), picture({1, 1}, {6})},
        // A side of one pixel stays one.
        {picture({1, 4}, {10, 20, 30, 50}), picture({1, 2}, {15, 40})},
    };
    for (const auto& [whole, half] : cases) {
        const Picture halved = whole.Halved();
        EXPECT_EQ(halved.size, half.size);
        EXPECT_EQ(halved.bytes, half.bytes);
    }
}

TEST_F(PainterTest, BlendModes) {
    // Red at half strength over grey of 0.5, given as red and then green: Normal 0.5 * 0.5 + 0.5 =
    // 0.75 and 0.25; Additive 0.5 + 0.5 = 1 and 0.5; Multiply 0.5 * 1 and 0.5 * 0.5. Opaque
    // ignores the ground and leaves red times its alpha.
    const std::pair<Blend, Color> cases[] = {{Blend::Normal, {0.75f, 0.25f, 0.25f, 1}},
                                             {Blend::Additive, {1, 0.5f, 0.5f, 1}},
                                             {Blend::Multiply, {0.5f, 0.25f, 0.25f, 1}},
                                             {Blend::Opaque, {0.5f, 0, 0, 1}}};
    for (const auto& mode : cases) {
        const Picture picture = Paint([&](Painter& painter) {
            painter.Clear({0.5f, 0.5f, 0.5f, 1});
            painter.SetMaterial(Material(mode.first));
            painter.DrawSprite({}, {{0, 0}, {100, 100}}, kRed.WithAlpha(0.5f));
        });
        EXPECT_THAT(picture.At({50, 50}), LooksLike(mode.second)) << static_cast<int>(mode.first);
    }
}

TEST_F(PainterTest, SlicedBordersKeepTheirSizeUntilThereIsNoRoom) {
    const Sprite frame = Framed(kRed, kGreen);
    const Picture picture = Paint([&](Painter& painter) {
        painter.DrawSliced(frame, {{0, 0}, {100, 50}});
        painter.DrawSliced(frame, {{0, 60}, {10, 100}});
    });
    // Borders of 10 leave the middle from 10 to 90, whereas plain stretching would make them 33
    // wide and turn 16 red. The second frame is only 10 wide, so its two borders must shrink to
    // fit, and 11 stays black.
    EXPECT_THAT(picture.At({8, 25}), LooksLike(kRed));
    EXPECT_THAT(picture.At({16, 25}), LooksLike(kGreen));
    EXPECT_THAT(picture.At({91, 25}), LooksLike(kRed));
    EXPECT_THAT(picture.At({2, 80}), LooksLike(kRed));
    EXPECT_THAT(picture.At({11, 80}), LooksLike(kBlack));
}

TEST_F(PainterTest, ClipsNestAndMasksFollowTheTransform) {
    const Sprite window = Framed(Color::Clear(), kWhite);
    const Rect everything{{-200, -200}, {200, 200}};
    const Picture picture = Paint([&](Painter& painter) {
        // Only where both clips overlap, from 10 to 20, may red appear.
        painter.PushClip({{0, 0}, {20, 20}});
        painter.PushClip({{10, 10}, {40, 40}});
        painter.DrawSprite({}, everything, kRed);
        painter.PopClip();
        painter.PopClip();

        painter.SetTransform(glm::translate(glm::mat4(1), Vec3(40, 40, 0)));
        // The translation moves the mask to 40 to 100. Its clear rim stays 10 wide, so green shows
        // from 50 to 90; masked outside, blue shows in the rim and beyond it and leaves the middle
        // green.
        painter.PushMask(window, {{0, 0}, {60, 60}}, 1);
        painter.DrawSprite({}, everything, kGreen);
        painter.PopMask();
        painter.PushMask(window, {{0, 0}, {60, 60}}, 1, MaskSide::Outside);
        painter.DrawSprite({}, {{-40, 20}, {60, 30}}, kBlue);
    });
    const std::pair<Pixels, Color> expected[] = {{{15, 15}, kRed},   {{5, 5}, kBlack},   {{25, 25}, kBlack},
                                                 {{54, 54}, kGreen}, {{45, 54}, kBlack}, {{70, 65}, kGreen},
                                                 {{45, 65}, kBlue},  {{5, 65}, kBlue}};
    for (const auto& [place, color] : expected) {
        EXPECT_THAT(picture.At(place), LooksLike(color)) << place.x << ", " << place.y;
    }
}

TEST_F(PainterTest, GlyphFieldsTakeUpdatesBeforeAndAfterTheirFirstDraw) {
    Texture field({3, 1}, Texture::Format::SingleChannel);
    field.Update({1, 0}, {1, 1}, std::array<std::uint8_t, 1>{100});
    EXPECT_THROW(field.Update({2, 0}, {2, 1}, std::array<std::uint8_t, 2>{}), std::invalid_argument);
    const auto draw = [&](Painter& painter) {
        // Each of the three values is 30 pixels wide here. 100 of 255 is 0.39, above 0.3 but below
        // 0.5, so it shows red; 200 is 0.78, above both, and shows the green that is drawn last.
        const Vertex quad[] = {{{0, 0}, {0, 0}}, {{90, 0}, {1, 0}}, {{90, 90}, {1, 1}}, {{0, 90}, {0, 1}}};
        painter.DrawGlyphs(field, quad, 0.3f, 0.02f, kRed);
        painter.DrawGlyphs(field, quad, 0.5f, 0.02f, kGreen);
    };
    EXPECT_THAT(Paint(draw).At({75, 45}), LooksLike(kBlack));

    // This update comes after the field has been drawn and must still reach the next picture.
    field.Update({2, 0}, {1, 1}, std::array<std::uint8_t, 1>{200});
    const Picture picture = Paint(draw);
    EXPECT_THAT(picture.At({15, 45}), LooksLike(kBlack));
    EXPECT_THAT(picture.At({45, 45}), LooksLike(kRed));
    EXPECT_THAT(picture.At({75, 45}), LooksLike(kGreen));
    // Both draws use the same field, so their different thresholds and colours must not split the
    // call.
    EXPECT_EQ(Display::DrawCalls(), 1);
}

TEST_F(PainterTest, ShadersReadOwnValuesThenGlobalOnesAndAFaultyOneStopsTheGameOnce) {
    const Testing::TemporaryFolder content;
    std::filesystem::create_directory(content.Path() / "shaders");
    std::ofstream(content.Path() / "shaders/mix.glsl") << R"(
        uniform float amount; uniform vec3 extra; uniform sampler2D other;
        vec4 Shade(vec2 uv) { return mix(texture(image, uv), texture(other, uv), amount) + vec4(extra, 0); })";
    std::ofstream(content.Path() / "shaders/broken.glsl") << "vec4 Shade(";
    options.contentFolder = content.Path();
    RestartEngine();

    Material::SetGlobal("amount", 1.0f);
    Material::SetGlobal("other", Plain(kGreen).Page());
    const Material original("mix");
    Material copy = original;
    // Its own 0.25 goes before the global 1: red * 0.75 + green * 0.25 + blue is (0.75, 0.25, 1).
    // The original must not change with its copy, so there the global 1 leaves plain green.
    copy.Set("amount", 0.25f).Set("extra", kBlue);
    Texture target(Pixels(4));
    target.CopyFrom(Plain(kRed).Page(), copy);
    EXPECT_THAT(target.Read().At({1, 1}), LooksLike({0.75f, 0.25f, 1, 1}));
    target.CopyFrom(Plain(kRed).Page(), original);
    EXPECT_THAT(target.Read().At({1, 1}), LooksLike(kGreen));

    // A shader ships with the game, so one that does not compile is damage of the installation, and stops it.
    log.ExpectError("does not compile");
    for (int i = 0; i < 2; ++i) target.CopyFrom({}, Material("broken"));
    EXPECT_EQ(log.Count("does not compile"), 1);
    EXPECT_THAT(Engine::Log::TakeFatal(),
                testing::Optional(testing::AllOf(testing::HasSubstr("shaders/broken.glsl cannot be used"),
                                                 testing::HasSubstr("it does not compile"))));
}

TEST_F(PainterTest, OverlaysDrawInOrderAndOneThatThrowsSpoilsNoOther) {
    log.ExpectError("spilt");
    // Added first but with the higher order, so it is drawn over the overlay of Paint.
    const Subscription top =
        Display::AddOverlay(2, [](Painter& painter) { painter.DrawSprite({}, {{0, 0}, {50, 100}}, kGreen); });
    const Picture picture = Paint([](Painter& painter) {
        painter.DrawSprite({}, {{0, 0}, {100, 100}}, kRed);
        // This empty clip is still in force when the overlay throws; if it lasted, the green
        // overlay would be hidden.
        painter.PushClip({});
        throw std::runtime_error("spilt");
    });
    EXPECT_THAT(picture.At({25, 50}), LooksLike(kGreen));
    EXPECT_THAT(picture.At({75, 50}), LooksLike(kRed));
}

TEST_F(PainterTest, APictureFarBelowItsSizeIsAveragedInsteadOfSampled) {
    Picture stripes({64, 64});
    // Every eighth pixel is white and the rest black; i / 4 counts pixels, and i % 4 == 3 is the
    // alpha, kept full.
    for (std::size_t i = 0; i < stripes.bytes.size(); ++i) stripes.bytes[i] = i / 4 % 8 == 0 || i % 4 == 3 ? 255 : 0;
    const auto file = dataFolder.Path() / "stripes.png";
    stripes.SavePng(file);
    const Sprite sprite(Texture::FromFile(file, stripes.size, Texture::Wrap::Clamp));
    const Picture picture = Paint([&](Painter& painter) { painter.DrawSprite(sprite, {{0, 0}, {4, 4}}); });
    // Each pixel drawn covers 16 columns, 2 of them white: 2 / 16 = 0.125.
    EXPECT_THAT(picture.At({2, 2}), LooksLike({0.125f, 0.125f, 0.125f, 1}));
}

TEST_F(PainterTest, APictureReadAheadDrawsAsOneReadWhenDrawnAndABrokenOneStopsTheGameOnlyThen) {
    Picture stripes({64, 64});
    for (std::size_t i = 0; i < stripes.bytes.size(); ++i) stripes.bytes[i] = i / 4 % 3 == 0 || i % 4 == 3 ? 255 : 0;
    const auto file = dataFolder.Path() / "stripes.png";
    stripes.SavePng(file);
    const auto draw = [&](const Texture& page) {
        return Paint([&](Painter& painter) { painter.DrawSprite(Sprite(page), {{0, 0}, {20, 20}}); });
    };
    const Picture whenDrawn = draw(Texture::FromFile(file, stripes.size, Texture::Wrap::Clamp));
    const Texture ahead = Texture::FromFile(file, stripes.size, Texture::Wrap::Clamp);
    ahead.Prefetch();
    ahead.Prefetch();
    EXPECT_TRUE(draw(ahead).bytes == whenDrawn.bytes);

    // A page is shipped art, so one that is missing or damaged stops the game, as its other shipped files do.
    Files::WriteAtomically(dataFolder.Path() / "damaged.png", "not a picture");
    for (const auto& [file, size, says] : std::vector<std::tuple<std::string, Pixels, std::string>>{
             {"missing.png", {8, 8}, "missing.png is missing"},
             {"damaged.png", {8, 8}, "damaged.png cannot be used"},
             {"stripes.png", {8, 8}, "stripes.png cannot be used (it does not have the size that its index gives)"},
         }) {
        const Texture broken = Texture::FromFile(dataFolder.Path() / file, size, Texture::Wrap::Clamp);
        broken.Prefetch();
        // Expected only now, since a failed prefetch is reported when the page is drawn.
        log.ExpectError(says);
        draw(broken);
        EXPECT_THAT(Log::TakeFatal(), testing::Optional(testing::HasSubstr(says)));
    }
}

TEST_F(PainterTest, BakedSpritesKeepTheirDescriptionAndComeBackAfterLeavingTheCard) {
    const Sprite panel = Sprite::Find("ui/kit/panel");
    EXPECT_EQ(panel.Size(), Vec2(256, 256));
    EXPECT_EQ(panel.Border(), (SpriteBorder{64, 76, 64, 64}));
    EXPECT_FALSE(Sprite::Exists("ui/kit/nothing"));
    log.ExpectError("Missing sprite \"nowhere/nothing\"");
    EXPECT_FALSE(Sprite::Find("nowhere/nothing"));

    const auto show = [this](const Sprite& sprite) {
        return Paint([&](Painter& painter) { painter.DrawSprite(sprite, {{0, 0}, {100, 100}}); });
    };
    const Picture first = show(panel);
    EXPECT_THAT(first.At({0, 99}), LooksLike(kBlack));
    EXPECT_THAT(first.At({50, 50}), LooksLike(Color::Hex(0x2c395d), 0.05f));
    // The panel goes undrawn for this long, and must then come back byte for byte.
    RunFor(11);
    show(Sprite::Find("fx/dot"));
    EXPECT_TRUE(show(panel).bytes == first.bytes);
}

// The index of a folder of baked sprites ships with the game: one cut short or garbled stops it, as a damaged page
// does, and so does one whose sprite would draw what lies beyond its page.
TEST_F(PainterTest, ADamagedIndexOfBakedSpritesStopsTheGame) {
    // The folder and its index files are put in place before the restart, which takes up the
    // changed options.
    options.bakedFolder = dataFolder.Path() / "baked";
    // The sprite of "beyond" starts at 4 and is 8 wide on a page of 8; "before" has no page ahead
    // of it; "borders" needs 5 + 5 of a side of 8; "flat" has 0 where "borders" has 128.
    const std::vector<std::pair<std::string, std::string>> indexes{
        {"cut", "page \"page_0.png\" 8 8 0\nsprite \"cut/a\" 0 0 8"},
        {"garbled", "{"},
        {"beyond", "page \"page_0.png\" 8 8 0\nsprite \"beyond/a\" 4 0 8 8 0.5 0.5 0 0 0 0 128 0"},
        {"before", "sprite \"before/a\" 0 0 8 8 0.5 0.5 0 0 0 0 128 0"},
        {"borders", "page \"page_0.png\" 8 8 0\nsprite \"borders/a\" 0 0 8 8 0.5 0.5 5 0 5 0 128 0"},
        {"flat", "page \"page_0.png\" 8 8 0\nsprite \"flat/a\" 0 0 8 8 0.5 0.5 0 0 0 0 0 0"},
    };
    for (const auto& [folder, index] : indexes)
        Files::WriteAtomically(options.bakedFolder / folder / "index.txt", index);
    RestartEngine();
    for (const auto& [folder, index] : indexes) {
        const std::string says = folder + "/index.txt cannot be used";
        log.ExpectError(says);
        Log::Guard([&] { Sprite::Exists(folder + "/a"); });
        EXPECT_THAT(Log::TakeFatal(), testing::Optional(testing::HasSubstr(says)));
    }
}

}  // namespace
