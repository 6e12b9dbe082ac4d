/*
 * Checks the animations that play when a currency counter changes: the number counting, the icon's
 * swell and the star bar's shine. Each test builds a config, starts the show through one helper
 * and samples it part way and after its end.
 */
#include "ui/top_panel/currency_slot_animation_ui.h"

#include "ui/kit/gauges.h"
#include "ui/widget_test.h"
#include "ui/widgets/custom_slider_ui.h"

namespace Quarn::UI {
namespace {

using namespace Engine;
using Config = CurrencySlotAnimationConfig;

class SlotShowTest : public Testing::WidgetTest {
protected:
    Tween Show(BaseCurrencySlotAnimationUI& animation, const Config& config) {
        animation.Setup(GameCurrency::Currency(CurrencyTypes::COINS), [this](int value) { shown = value; });
        animation.SetupAnimation(config);
        return animation.GetAnimationSequence();
    }

    Image& icon = Box("Icon").Owner().Add<Image>("ui/icons/coin");
    // No test expects -1, so a callback that never ran cannot pass for a shown value.
    int shown = -1;
};

TEST_F(SlotShowTest, CoinsCountForLongerTheMoreThereAreAndLandExactly) {
    auto& coins = root.Add<CurrencySlotCoinsAnimationUI>(icon);
    // A gain of 50 takes 0.7 seconds and a loss of 50 only 0.4. The last target must not pass
    // through a float, which would round 99999999 to 100000000.
    for (const auto& [from, to, length] : {std::tuple(250, 300, 0.7), {300, 250, 0.4}, {0, 99999999, 1.2}}) {
        EXPECT_NEAR(Show(coins, Config::GetCoinsSlotConfig(from, to)).Duration(), length, 0.001);
        RunFor(0.16);
        EXPECT_EQ(shown, from);
        RunFor(length);
        EXPECT_EQ(shown, to);
    }
}

TEST_F(SlotShowTest, KillingTheShowPutsTheIconBack) {
    const Tween show = Show(root.Add<CurrencySlotCoinsAnimationUI>(icon), Config::GetCoinsSlotConfig(0, 5));
    RunFor(0.16);
    // Proves the kill lands while the icon is swollen; otherwise the scale of 1 below would prove
    // nothing.
    ASSERT_GT(icon.Owner().LocalScale().x, 1.1);
    show.Kill();
    EXPECT_EQ(icon.Owner().LocalScale().x, 1);
}

TEST_F(SlotShowTest, TheShineCoversTheNewStarsAndShrinksAway) {
    CustomSliderUI& bar = Kit::AddFillBar(root, "Bar", Kit::At::Centre(500, 40));
    UiRect& shine = UiRect::Create("Shine", &bar.FillRect().Owner());
    auto& stars = root.Add<CurrencySlotStarAnimationUI>(icon, bar, shine);
    // From 7 stars, reaching 9 makes the shine two fifths of the fill's width, and staying at 7
    // makes none. At 14 the number shows 14 while the bar stops at 10.
    for (const auto& [to, units] : {std::pair(9, 2.0f), {14, 1.0f}, {7, 0.0f}}) {
        Show(stars, Config::GetStarSlotConfig(7, to, 5, 10));
        RunFor(0.2);
        EXPECT_EQ(shown, to);
        EXPECT_NEAR(shine.Width(), bar.FillRect().Box().Width() * units / 5, 0.5);
        RunFor(1);
        EXPECT_EQ(shine.Width(), 0);
        EXPECT_EQ(bar.Value(), std::min(to, 10));
    }
}

}  // namespace
}  // namespace Quarn::UI
