/*
 * Fills one canvas with the moving widgets, lets them run together for 2.3 seconds and then takes
 * shots of that moment at three screen sizes. The Add methods each build a separate part of the
 * page straight under `root`, at fixed offsets from its centre, so they share nothing but the
 * canvas and the free space on it. What the test itself can fail on is text that does not fit; the
 * look of the widgets is left to the saved pictures. The whole test runs anew for each language.
 */
#include "core/time/time_manager.h"
#include "data/currency/text_formatter.h"
#include "ui/fx/hexagon_particle_controller_ui.h"
#include "ui/fx/ui_rays_shader_component.h"
#include "ui/kit/kit.h"
#include "ui/lists/strong_scroll_rect.h"
#include "ui/motion/header_with_lines_animation_ui.h"
#include "ui/motion/shine_animations.h"
#include "ui/timers/countdown_timer_ui.h"
#include "ui/timers/float_extension.h"
#include "ui/timers/ui_timer.h"
#include "ui/widget_test.h"
#include "ui/widgets/card_slider_animation_ui.h"

namespace Quarn::UI {
namespace {

using namespace Engine;
using namespace Kit;
using namespace std::chrono_literals;
using Presets::TextPresets::GetLocalization;

/// Every moving widget on one page, saved as build/shots/widgets_<language>_<width>.png.
class WidgetSheetTest : public Testing::WidgetTest, public testing::WithParamInterface<const char*> {
protected:
    void AddHeaders() {
        using enum HeaderWithLinesAnimationUI::HeaderType;
        // The first entry is a written-out std::tuple because the element type is deduced from it;
        // the bare braces after it merely convert to that type.
        for (const auto& [type, words, corner] : {std::tuple(Success, InGameText::CONGRATULATIONS, Vec2(-470, 540)),
                                                  {Fail, InGameText::MISSING_CARGO, {470, 540}},
                                                  {Restart, InGameText::RESTART, {-470, 370}},
                                                  {FarmingRecord, InGameText::GREAT_DEAL_LABEL, {470, 370}}}) {
            HeaderWithLinesAnimationUI::Create(Box("Header", {930, 150}, corner))
                .GetAnimation(GetLocalization(words), type);
        }
    }

    void AddCardSliders() {
        Image& panel = AddPanel(root, "Sliders", At::Centre(620, 600, -620, -30));
        using enum CardSliderAnimationUI::Header;

        // The cases are a part-filled bar (3 of 10), one past its end (12 of 10) and one with a
        // maximum of -1, which reads MAX. 160.0f makes the offset a float for the other rows too.
        for (const auto& [count, needed, rarity, header, y] : {std::tuple(3, 10, RarityType::Common, Always, 160.0f),
                                                               {12, 10, RarityType::Rare, WhenFull, 20},
                                                               {5, -1, RarityType::Epic, None, -95}}) {
            CardSliderAnimationUI::Create(AddBox(panel, "Slider", At::Centre(420, 52, 0, y)), header)
                .SetValue(count, needed, rarity);
        }
        CardSliderAnimationUI::Create(AddBox(panel, "InShop", At::Centre(300, 44, 0, -205)), None, true).SetValue(8, 8);
    }

    void AddPrize() {
        Image& well = AddInset(AddPanel(root, "Prize", At::Centre(580, 600, 0, -30)), "Well", At::Fill(44));
        // Later children lie above earlier ones, so the rays are added before the chest.
        UIRaysShaderComponent::CreateSunburst(AddBox(well, "Rays", At::Centre(460, 460)), kBrass);
        AddIcon(well, "Chest", At::Centre(230, 230), "ui/rewards/chest_big");
        FourLineBorderAnimation::Create(well.Box(), kBrass);
        FourLineBorderAnimation::Create(well.Box(), kTeal);
    }

    void AddTimesAndPrices() {
        Image& panel = AddPanel(root, "Times", At::Centre(620, 600, 620, -30));
        // By the time of the shots about 7.7 of the 10 seconds and 1.2 of the 3.5 are left, so
        // both dials are caught in mid-count.
        CountdownTimerUI::Create(AddBox(panel, "Calm", At::Centre(190, 190, -120, 160))).Play(10);
        CountdownTimerUI::Create(AddBox(panel, "Urgent", At::Centre(190, 190, 120, 160))).Play(3.5f);
        Text& left = AddPill(panel, "Timer", At::Centre(250, 64, -135, 10), "clock");
        // The target is a moment, not a length, so it is built from the current UTC time. 26 hours
        // make the timer show more than a day.
        left.Owner().Add<UITimer>(left).SetTime(TimeManager::RealUtcTime() + 26h + 5min);
        // 7384 seconds are 2 hours, 3 minutes and 4 seconds, so the three parts differ and a swap
        // would show.
        AddPill(panel, "Offer", At::Centre(250, 64, 135, 10), {}, FloatExtension::FormatToHMSChinese(7384));

        std::string amounts = TextFormatter::FormatCurrency(12500, CurrencyTypes::COINS);
        for (const int sprite : {1, 2, 3, 4, 5, 7, 8}) amounts += Format(" <sprite={0}>", sprite);
        AddText(panel, "Amounts", At::Centre(540, 60, 0, -80), kLabel, amounts);
        Image& face = AddImage(panel, "Advert", At::Centre(400, 110, 0, -190), "button_blue");
        // A sprite number counts within the sheet of its own text. This label needs the advert
        // sheet set, or <sprite=0> would be looked up among the usual inline icons.
        AddText(face, "Label", At::Fill(20, 14, 20, 0), kLabel, "<sprite=0> " + GetLocalization(InGameText::CONTINUE))
            .SetSpriteSheet(AdvertSpriteSheet());
        ButtonHorizontalShineFXUI::Create(face.Box());
    }

    void AddList() {
        // The well shows where the list is cut off, so that a half card reads as more to scroll to.
        Image& well = AddInset(root, "ListWell", At::Centre(1140, 290, -380, -484));
        // Cards and layout go on the content object, which is the part that scrolls, and not on
        // the list box around it.
        Object& content =
            StrongScrollRect::Create(AddBox(well, "List", At::Fill(20, 10, 20, 10)), kHorizontal).Content()->Owner();
        content.Add<RowLayout>(LineSettings{.spacing = 24, .padding = Insets::All(16)});
        // Nine cards take 9 * 180 + 8 * 24 + 2 * 16 = 1844 units, well over the 1140 of the well,
        // so the list has something to scroll.
        for (int i = 0; i < 9; ++i) {
            AddCard(content, "Card", At::Size(180, 232))
                .Show(static_cast<RarityType>(i % 3), Sprite::Find("ui/icons/category_wheel"));
        }
    }
};

TEST_P(WidgetSheetTest, FitsEveryScreen) {
    // The language has to be loaded before the widgets are built, because the Add methods fetch
    // their texts once, as they create them.
    Presets::TextPresets::LoadLanguage(GetParam());
    // Replaces the 1000 by 800 units of the fixture. The right panel alone reaches 620 + 310 = 930
    // units from the centre, where the fixture's canvas would end at 500.
    canvas.SetReferenceSize(Canvas::kReferenceSize);
    Resize(2520, 1080);
    HexagonParticleControllerUI::Create(AddImage(root, "Backdrop", At::Fill(), "", Color::Hex(0x1d3450)).Box(),
                                        kTeal.WithAlpha(0.2f));
    AddHeaders();
    AddCardSliders();
    AddPrize();
    AddTimesAndPrices();
    AddList();
    RunFor(2.3);

    // The sizes change after the widgets are built, so their layout has to follow a resize. The
    // file name holds just the width, so two sizes of equal width would overwrite each other's
    // picture.
    for (const Pixels& size : {Pixels(2520, 1080), {1280, 720}, {1024, 768}}) {
        Resize(size.x, size.y);
        ExpectTextsFit();
        Screenshot(Format("widgets_{0}_{1}", GetParam(), size.x));
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, WidgetSheetTest, testing::ValuesIn(Presets::TextPresets::kLanguages));

}  // namespace
}  // namespace Quarn::UI
