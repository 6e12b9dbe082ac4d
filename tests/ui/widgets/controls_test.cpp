/*
 * Tests the small controls one at a time: buttons, switch, bars, badge, click forwarder, sprite
 * table and fader. Most tests put a control straight on the effects layer of the window manager,
 * so no window has to open. They then drive it by pointer or by its setters, let time run, and
 * compare what it shows with what it reported to its subscribers.
 */
#include <set>
#include <string>

#include "core/texts/text_presets.h"
#include "engine/scene/time.h"
#include "engine/text/rich_text.h"
#include "ui/fader/fader_controller.h"
#include "ui/kit/kit.h"
#include "ui/motion/text_field_animation_ui.h"
#include "ui/widgets/slider_with_text.h"
#include "ui/widgets/sprite_helper_ui.h"
#include "ui/widgets/ui_raycast_forwarder.h"
#include "ui/window_test.h"

namespace Testing {

using namespace Engine;

using namespace Quarn;
using namespace Quarn::UI;
using namespace Kit;

namespace {

class ControlsTest : public WindowTest {
protected:
    static Object& Layer() { return Manager().EffectsLayer(); }
};

TEST_F(ControlsTest, AGreyButtonStillClicksAndADisabledOneDoesNot) {
    PushButton& button = AddButton(Layer(), "Buy", At::Centre(400, 120), Hue::Go);
    int clicks = 0;
    const auto counting = button.Clicked.Subscribe([&] { ++clicks; });
    Press(button);
    RunFor(0.3);
    EXPECT_LT(button.Background().Owner().LocalScale().x, 1);
    // The state turns grey while the button is still held down. The release must count as a click
    // all the same and bring the face back to full size.
    button.SetInteractableState(false);
    Release();
    Settle();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button.Background().Owner().LocalScale().x, 1);

    // SetInteractable, unlike SetInteractableState, does stop clicks, so the count stays at 1.
    button.SetInteractable(false);
    TapAt(CentreOf(button));
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, APriceThatCannotBePaidIsRedAndItsCaptionIsNot) {
    PushButton& button = AddButton(Layer(), "Buy", At::Centre(520, 130), Hue::Brass);
    // Collects the distinct colours in which a character occurs in the label. Comparing with a set
    // of one colour fails if the character is missing, which gives an empty set, and also if its
    // occurrences differ in colour.
    const auto colours = [&](char32_t character) {
        std::set<std::string> seen;
        for (const Symbol& symbol : ParseRichText(button.Label().GetText(), button.Label().Style())) {
            if (symbol.character == character) seen.insert(symbol.color.ToHex());
        }
        return seen;
    };
    const std::set<std::string> usual{button.TextNormalCoinsColor.ToHex()};
    const std::set<std::string> red{button.TextNotEnoughCoinsColor.ToHex()};

    // The characters tell the two parts of the label apart: '5' occurs in the price of 15 alone,
    // '+' and '3' in the caption +30 alone. With 14 crystals the price is one short.
    SetBalance(CurrencyTypes::CRYSTALS, 14);
    button.SetPrice({15, CurrencyTypes::CRYSTALS}, "+30");
    EXPECT_EQ(colours('+'), usual) << button.Label().GetText();
    EXPECT_EQ(colours('3'), usual);
    EXPECT_EQ(colours('5'), red);

    // A balance equal to the price is enough. The price is set again after the balance changes, so
    // the test does not claim that the label follows the balance by itself.
    SetBalance(CurrencyTypes::CRYSTALS, 15);
    button.SetPrice({15, CurrencyTypes::CRYSTALS}, "+30");
    EXPECT_EQ(colours('3'), usual);
    EXPECT_EQ(colours('5'), usual);
}

TEST_F(ControlsTest, ALockedButtonLooksLockedWhileStillClickingAndSelectedLooksNormal) {
    Image& face = AddImage(Layer(), "Lock", At::Centre(300, 120), "button_go");
    face.SetHitTarget(true);
    auto& button =
        face.Owner().Add<CustomButtonWithMainSpriteSwap>(face.GetSprite(), Sprite::Find("ui/kit/button_locked"));
    // Only empty entries, so the face itself takes the tints.
    button.MultiGraphics = {Ref<Graphic>()};
    StateTints tints;
    // A colour of its own for the selected state, so that the last check would fail if the
    // selected button took this tint instead of the normal one.
    tints.selected = Color::Hex(0xff0000);
    button.SetTints(tints);
    int clicks = 0;
    const auto counting = button.Clicked.Subscribe([&] { ++clicks; });
    // Gives a tint 0.2 seconds to fade in before the colours are compared.
    const auto shows = [&](ControlState state) {
        RunFor(0.2);
        return face.Tint() == tints.Of(state);
    };

    button.SetLocked(true);
    EXPECT_EQ(face.GetSprite().Name(), "ui/kit/button_locked");
    // Locked means that the button rests in the disabled tint. It still takes the pressed tint
    // under the finger and sends its click.
    EXPECT_TRUE(shows(ControlState::Disabled));
    Press(button);
    EXPECT_TRUE(shows(ControlState::Pressed));
    Release();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(shows(ControlState::Disabled));

    button.SetLocked(false);
    // Moves the pointer off the button so that hovering does not colour it. The earlier press has
    // left it selected, which the next checks rely on.
    MoveTo({5, 5});
    EXPECT_EQ(face.GetSprite().Name(), "ui/kit/button_go");
    EXPECT_TRUE(button.IsSelected());
    EXPECT_TRUE(shows(ControlState::Normal));
}

TEST_F(ControlsTest, ASwitchReportsOnlyChanges) {
    SwitcherUI& toggle = AddSwitch(Layer(), "Sound", At::Centre(200, 80));
    std::vector<bool> heard;
    const auto listening = toggle.ChangeStatusEvent.Subscribe([&](bool on) { heard.push_back(on); });
    // The new switch is already off, so this must not report anything. The list at the end holds
    // true from the tap and false from the second Initialize.
    toggle.Initialize(false);
    Tap(toggle);
    Settle();
    EXPECT_EQ(Find<UiRect>("Knob").AnchoredPosition().x, 120);
    toggle.Initialize(false);
    // No time has passed since Initialize, so the knob must jump back and not slide as it may
    // after a tap.
    EXPECT_EQ(Find<UiRect>("Knob").AnchoredPosition().x, 0);
    EXPECT_EQ(heard, (std::vector{true, false}));
}

TEST_F(ControlsTest, AFillBarClampsRoundsAndSurvivesAnyRange) {
    struct Case {
        float min, max, given, value, fill;
    };
    // Halves round to the even number: 2.5 becomes 2, a fill of 2 / 4 = 0.5, while 3.5 becomes 4.
    // Below the range, -1 gives the minimum 2. The empty range 3 to 3 gives fill 0 and no division
    // by zero. With the minimum 90 above the maximum 3, the value 95 ends at 3 with a full bar.
    for (const Case c :
         {Case{0, 4, 2.5f, 2, 0.5f}, {0, 4, 3.5f, 4, 1}, {2, 6, -1, 2, 0}, {3, 3, 3, 3, 0}, {90, 3, 95, 3, 1}}) {
        // A new bar for each case, so no range or value carries over.
        CustomSliderUI& bar = AddFillBar(Layer(), "Bar", At::Centre(300, 40));
        bar.SetWholeNumbers(true);
        bar.SetMinValue(c.min);
        bar.SetMaxValue(c.max);
        bar.SetValue(c.given);
        EXPECT_EQ(bar.Value(), c.value) << c.given;
        EXPECT_EQ(bar.FillRect().FillAmount(), c.fill) << c.given;
    }
}

TEST_F(ControlsTest, ABadgeShowsNewBeforeFreeBeforeTheCount) {
    NotificationMark& badge = AddBadge(AddBox(Layer(), "Box", At::Centre(200, 200)));
    // The count is set once, before the loop. It has to outlast the rows for NEW! and FREE! to
    // appear as 3 in the third row.
    badge.RefreshCircleCount(3);
    using Texts = std::vector<std::string>;
    for (const auto& [isNew, isFree, any, shown] : {std::tuple{true, true, true, Texts{"NEW!"}},
                                                    {false, true, true, {"FREE!"}},
                                                    {false, false, true, {"3"}},
                                                    {false, false, false, {}}}) {
        badge.SetActiveMark(isNew, isFree, any);
        EXPECT_EQ(VisibleTexts(), shown);
    }
}

TEST_F(ControlsTest, AProgressBarCountsPastItsEndWithoutOverfilling) {
    // Sets the two formats here so that the expected strings do not depend on the shipped texts.
    Presets::TextPresets::ApplyLocalization(std::nullopt, R"({"progress_format": "{0}/{1}", "exp_format": "{0} XP"})");
    Bar& bar = AddBar(Layer(), "Bar", At::Centre(300, 44));
    auto& counting = bar.Owner().Add<TextFieldAnimationUI>(bar.Label());
    auto& progress = bar.Owner().Add<AnimatedSliderWithText>(bar, counting, InGameText::EXP_FORMAT);
    // A maximum of 0 gives a full bar and the bare count, "3 XP", without a division by zero.
    progress.SetValue(3, 0);
    EXPECT_EQ(std::pair(bar.Value(), TextOf(bar)), std::pair(1.0f, std::string("3 XP")));
    progress.SetValue(8, 10);
    EXPECT_FLOAT_EQ(bar.Value(), 0.8f);
    // 8 + 5 makes 13 of 10: the text keeps the true count while the bar stops at 1.
    progress.SetAnimatedValue(8, 5, 10);
    Settle();
    EXPECT_EQ(std::pair(bar.Value(), TextOf(bar)), std::pair(1.0f, std::string("13/10 XP")));
}

TEST_F(ControlsTest, AForwarderHandsAClickToTheLowestObjectThatItDoesNotIgnore) {
    std::string clicked;
    // The areas all fill the layer, and later ones lie on top. The names are appended to one
    // string, so a click that reached two buttons would show up as well as one that reached the
    // wrong button.
    for (const char* name : {"Ignored", "Lowest", "Middle"}) {
        CustomButton& button = AddHitArea(Layer(), name, At::Fill());
        // The button keeps the subscription, since the handle is a temporary that would not
        // outlive this pass of the loop.
        button.Keep(button.Clicked.Subscribe([&clicked, name] { clicked += name; }));
    }
    Object& top = AddPanel(Layer(), "Top", At::Fill()).Owner();
    top.Add<UIRaycastForwarder>().IgnoreObjects = {Find("Ignored")};
    Tap(top);
    EXPECT_EQ(clicked, "Lowest");
}

TEST_F(ControlsTest, TheSpriteTableNamesOnlyPicturesThatExist) {
    using Table = SpriteHelperUI;
    for (const auto property : EnumValues<RoverPartProperties>()) EXPECT_TRUE(Table::GetSpriteByAttribute(property));
    for (const auto biome : EnumValues<BiomeType>()) EXPECT_TRUE(Table::GetBiomeIconImage(biome));
    for (const auto rarity : EnumValues<RarityType>()) {
        EXPECT_TRUE(Table::GetPartRarityBorder(rarity) && Table::GetSpriteSliderCardRarity(rarity));
    }
    for (const auto chest : EnumValues<ChestType>()) {
        // AsIs is the one chest without a picture here. With the flag set, pictures exist up to
        // Big in the order of the enum, so a new chest type changes this check according to where
        // it is inserted.
        EXPECT_EQ(static_cast<bool>(Table::GetChestSprite(chest, false)), chest != ChestType::AsIs);
        EXPECT_EQ(static_cast<bool>(Table::GetChestSprite(chest, true)), chest <= ChestType::Big);
    }
    for (const auto type : {CurrencyTypes::COINS, CurrencyTypes::CRYSTALS, CurrencyTypes::KEYCARDS}) {
        EXPECT_TRUE(Table::GetRewardSprite(type) && Table::GetRewardSpriteSmallPack(type) &&
                    Table::GetDefaultSprite(type));
    }
    // This currency has no entry, and the lookup must throw instead of returning an empty picture.
    EXPECT_THROW(Table::GetCurrencyImage(CurrencyTypes::BIOME_TOKEN_SAND), std::out_of_range);
}

TEST_F(ControlsTest, AFaderCoversAndRevealsOnScaledTime) {
    auto& fader = Object::Create("Game").Add<FaderController>();
    fader.DisableAllFaders();
    AddHitArea(Layer(), "Below", At::Fill());
    for (const auto& [type, seconds] : {std::pair{FaderTypeEnum::Black, 0.2}, {FaderTypeEnum::Cloud, 1.0}}) {
        int ended = 0;
        // Two seconds at scale 0 must not move the fade. After that the black one has run 0.14 of
        // its 0.2 seconds at the first check, so its callback is still due, and 0.3 at the second.
        Time::SetScale(0);
        fader.FadeOut([&] { ++ended; }, type);
        RunFor(2);
        Time::SetScale(1);
        RunFor(seconds * 0.7);
        if (type == FaderTypeEnum::Cloud) Screenshot("clouds");
        EXPECT_EQ(ended, 0);
        RunFor(seconds * 0.3 + 0.1);
        EXPECT_EQ(ended, 1);
        // Once faded out, the cover must also take the taps, and give them back after the fade in.
        EXPECT_FALSE(CanTap("Below"));

        fader.FadeIn([&] { ++ended; }, type);
        RunFor(seconds + 0.1);
        EXPECT_EQ(ended, 2);
        EXPECT_TRUE(CanTap("Below"));
    }
}

}  // namespace

}  // namespace Testing
