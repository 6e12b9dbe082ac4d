/*
 * Tests how long a toast shows, what replaces it, and how its font and boxes follow the text and
 * the screen. The layout test runs frames between showing a toast and reading its sizes.
 */
#include "core/texts/text_presets.h"
#include "core/texts/translate.h"
#include "engine/scene/time.h"
#include "sdk/start_sdk.h"
#include "sdk/toast/sdk_toast.h"
#include "sdk/toast/toast_gui.h"
#include "support/ui_test.h"

namespace {

using namespace Lumo;
using testing::ElementsAre;
using testing::IsEmpty;
using ToastTest = Testing::UiTest;

TEST_F(ToastTest, ANewToastReplacesTheOldAndLastsInRealTime) {
    Testing::StartSdk();
    // With scaled time stopped, only real seconds can end a toast.
    Engine::Time::SetScale(0);
    EXPECT_EQ(SdkToast::Toast("first", false, 1.5f), 1);
    RunFor(1);
    EXPECT_EQ(SdkToast::Toast("second", false, 1.5f), 2);
    // At 2.4 s the first toast's end at 1.5 s has passed without hiding the second, which lasts
    // until 2.5 s. The next 0.2 s go beyond that.
    RunFor(1.4);
    EXPECT_THAT(VisibleTexts(), ElementsAre("second"));
    RunFor(0.2);
    EXPECT_THAT(VisibleTexts(), IsEmpty());
}

TEST_F(ToastTest, TakesTheLargestSizeThatFitsAndFollowsTheScreen) {
    ToastGUI& toast = ToastGUI::Instance();
    // Seven square characters in 1280 * 0.8 * 0.8 = 819 pixels.
    toast.ShowToast("广告尚未准备好", 9);
    RunFrames();
    EXPECT_EQ(toast.FontSize(), 102);
    Screenshot("toast_chinese");

    Quarn::Presets::TextPresets::LoadLanguage("English");
    toast.ShowToast(Quarn::Translate("本版本不播放广告，请稍候…"), 9);
    RunFrames();
    Screenshot("toast_english");

    // Too long for one line at the smallest size: it takes two, inside its background.
    Resize(1024, 768);
    toast.ShowToast("A sentence that goes on and on and on, well past the width of the toast's box.", 9);
    RunFrames();
    EXPECT_EQ(toast.FontSize(), 24);
    // More than 48 pixels of height means more than one line of size 24.
    EXPECT_GT(toast.RectLabel().height, 2 * 24);
    EXPECT_LE(toast.RectLabel().width, toast.RectBg().width);

    // The font stays at its smallest, and the box is wider than the screen but still centred: (400
    // - 600) / 2 = -100.
    Resize(400, 300);
    EXPECT_EQ(toast.FontSize(), 24);
    EXPECT_EQ(toast.RectBg().x, -100);
    EXPECT_EQ(toast.RectBg().width, 600);
}

}  // namespace
