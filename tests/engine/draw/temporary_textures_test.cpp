/*
 * Checks the pool that lends textures by size and format, and a typical use of it: a camera that
 * gathers a mask in a borrowed texture. A texture goes from Get to its user and back through
 * Release, after which it waits for the next Get that matches.
 */
#include "engine/draw/temporary_textures.h"

#include "engine/draw/camera.h"
#include "engine/draw/display.h"
#include "engine/draw/material.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/scene/object.h"
#include "support/engine_test.h"

namespace {

using namespace Engine;
using Format = Texture::Format;

using TemporaryTexturesTest = Testing::EngineTest;

TEST_F(TemporaryTexturesTest, ATextureGivenBackIsReusedForTheSameSizeAndFormatOnly) {
    Texture first = TemporaryTextures::Get({8, 4}, Format::SingleChannel);
    ASSERT_TRUE(first);
    EXPECT_EQ(first.GetFormat(), Format::SingleChannel);
    // A second handle to the same texture outlives the emptying of the first, and lets the later
    // calls be checked for identity.
    const Texture kept = first;
    TemporaryTextures::Release(first);
    EXPECT_FALSE(first) << "the handle is emptied, so it cannot be given back twice";
    TemporaryTextures::Release(first);
    EXPECT_EQ(TemporaryTextures::Waiting(), 1u);

    // Another format or swapped sides must not hand out the waiting texture, and the exact match
    // then takes it, which leaves none waiting.
    EXPECT_NE(TemporaryTextures::Get({8, 4}, Format::Rgba), kept);
    EXPECT_NE(TemporaryTextures::Get({4, 8}, Format::SingleChannel), kept);
    EXPECT_EQ(TemporaryTextures::Get({8, 4}, Format::SingleChannel), kept);
    EXPECT_EQ(TemporaryTextures::Waiting(), 0u);
    EXPECT_FALSE(TemporaryTextures::Get({0, 4}, Format::SingleChannel));

    TemporaryTextures::SetDrawable(Format::SingleChannel, false);
    EXPECT_FALSE(TemporaryTextures::CanDrawInto(Format::SingleChannel));
    EXPECT_FALSE(TemporaryTextures::Get({8, 4}, Format::SingleChannel));
    EXPECT_TRUE(TemporaryTextures::Get({8, 4}, Format::Rgba));
}

// A camera without a background adds what it sees to its single-channel target, so a mask only grows; its Rendered
// event comes after each picture, in time to copy it on.
TEST_F(TemporaryTexturesTest, AMaskCameraWithoutBackgroundBuildsUpCoverage) {
    Texture mask = TemporaryTextures::Get({20, 10}, Format::SingleChannel);
    Texture copy = TemporaryTextures::Get({20, 10}, Format::SingleChannel);
    auto& camera = Object::Create("Mask").Add<Camera>();
    camera.SetTarget(mask);
    camera.SetBackground(std::nullopt);
    // Half the view's height is 1, so 10 rows show 2 units, at 5 pixels per unit. The square of 1
    // covers about 5 * 5 pixels, and its places at x -1 and 1 do not overlap, so the second
    // picture doubles the count. The tolerance of 6 allows for half-covered edges.
    camera.SetSize(1);
    camera.SetLayerMask(1u << 3);
    int copies = 0;
    const Subscription copying = camera.Rendered.Subscribe([&] {
        copy.CopyFrom(mask, Material());
        ++copies;
    });
    Object& square = Object::Create("Square");
    square.SetLayer(3);
    square.Add<SpriteRenderer>(Sprite({.size = Vec2(1), .pixelsPerUnit = 1}));
    Object::Create("Unseen").Add<SpriteRenderer>(Sprite({.size = Vec2(4), .pixelsPerUnit = 1}));

    const auto covered = [](const Texture& texture) {
        const Picture picture = texture.Read();
        int count = 0;
        // The picture has four bytes per pixel even for a single-channel texture, so the step of 4
        // reads the first channel.
        for (std::size_t i = 0; i < picture.bytes.size(); i += 4) count += picture.bytes[i] > 128;
        return count;
    };
    square.SetPosition(Vec2(-1, 0));
    Display::Render();
    const int once = covered(mask);
    EXPECT_NEAR(once, 5 * 5, 6);
    square.SetPosition(Vec2(1, 0));
    Display::Render();
    EXPECT_NEAR(covered(mask), 2 * once, 6);
    EXPECT_EQ(covered(copy), covered(mask));
    EXPECT_EQ(copies, 2);
    EXPECT_EQ(Camera::Main(), nullptr) << "a camera with a target never draws onto the screen";
}

}  // namespace
