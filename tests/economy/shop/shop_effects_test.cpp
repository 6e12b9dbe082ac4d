/*
 * Drives the shop's decorative components directly on bare objects, without a shop window: looks
 * applied by index, pictures looked up by name, and the sticker with its passing light. Each test
 * first wires the component's public references by hand, because the calls that follow act on
 * those objects, and then reads the result back from them.
 */
#include "core/texts/text_presets.h"
#include "data/data_test.h"
#include "economy/shop/effects/shop_item_effect.h"
#include "economy/shop/effects/shop_item_ui_animation.h"
#include "economy/shop/effects/sprites_data.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Quarn::UI;

using ShopEffectsTest = DataTest;

TEST_F(ShopEffectsTest, AnItemsLookComesFromItsIndexAndKeepsTheBurstWhenItNamesNone) {
    Object& item = Object::Create("Item");
    item.Add<UiRect>();
    auto& effect = item.Add<ShopItemEffect>();
    Image& background = Object::Create("Background", &item).Add<Image>(Color{});
    ParticleSystem& sparks = Object::Create("Sparks", &item).Add<ParticleSystem>();
    sparks.settings.burst = 5;
    effect.ImgBackgroud = background;
    effect.VFX = sparks;
    // The last number of a look is its burst: the first has 0 and leaves the 5 set above, the
    // second replaces it with 12.
    effect.Settings = {{{100, 100}, Color::Hex(0xff0000), {50, 50}, {}, 0},
                       {{200, 120}, Color::Hex(0x00ff00), {80, 80}, {}, 12}};

    effect.ShowEffect(0);
    EXPECT_EQ(background.Box().SizeDelta(), Vec2(100, 100));
    EXPECT_EQ(sparks.settings.burst, 5) << "no count of its own";
    effect.ShowEffect(1);
    EXPECT_EQ(background.GetColor(), Color::Hex(0x00ff00));
    EXPECT_EQ(sparks.settings.burst, 12);
    // Two looks make 0 and 1 the valid indices, so 2 and -1 try both sides, and the box keeps the
    // size from look 1.
    effect.ShowEffect(2);
    effect.ShowEffect(-1);
    EXPECT_EQ(background.Box().SizeDelta(), Vec2(200, 120)) << "an index past the looks changes nothing";
}

TEST_F(ShopEffectsTest, APictureIsFoundByItsName) {
    SpritesData pictures;
    pictures.Sprite = {Sprite::Find("shop/coins_1"), Sprite::Find("shop/coins_2")};
    ASSERT_TRUE(pictures.Get("shop/coins_2"));
    EXPECT_EQ(pictures.Get("shop/coins_2")->Name(), "shop/coins_2");
    EXPECT_FALSE(pictures.Get("shop/coins_9"));
}

TEST_F(ShopEffectsTest, AnEmptyLabelHidesTheStickerAndTheLightSweepsAcrossIt) {
    Object& sticker = Object::Create("Sticker");
    auto& label = sticker.Add<UIShopItemLabel>();
    Image& background = sticker.Add<Image>(Color{});
    background.Box().SetSizeDelta({200, 50});
    Image& light = Object::Create("Light", &sticker).Add<Image>(Color{});
    light.Box().SetSizeDelta({40, 50});
    label._labelBackground = background;
    label._labelLight = light;
    label._labelText = Object::Create("Text", &sticker).Add<Text>();

    // The label's key is the Chinese text, so the language must be loaded before SetLabel can turn
    // it into Popular.
    Quarn::Presets::TextPresets::LoadLanguage("English");
    label.SetLabel("");
    EXPECT_FALSE(sticker.IsActiveSelf());
    label.SetLabel("热门");
    EXPECT_TRUE(sticker.IsActiveSelf());
    EXPECT_EQ(label._labelText->GetText(), "Popular");

    label.GetSequence(0.3f).Play();
    RunFrames(1);
    EXPECT_LT(light.Box().AnchoredPosition().x, 0);
    // Runs past the 0.3 second sweep to its end at 240, the sticker's 200 plus the light's 40.
    RunFor(0.4);
    EXPECT_FLOAT_EQ(light.Box().AnchoredPosition().x, 240);
}

}  // namespace
}  // namespace Testing
