#include "ui/top_panel/top_panel.h"

#include "core/texts/text_presets.h"
#include "engine/ui/pointers.h"
#include "ui/kit/kit.h"
#include "ui/tips/tip_manager.h"
#include "ui/window_test.h"

namespace Testing {

using namespace Engine;

using namespace Quarn;
using namespace Quarn::UI;
using enum CurrencyTypes;
using State = UITipEntity::UITipEntityState;

namespace {

class EmptyWindow : public WindowUI {
public:
    static void Build(EmptyWindow& window) {
        Kit::AddDialog(window, 800, 500);
        window._topPanelState.ShowSettingsButton = true;
    }
};

class TipWindow : public WindowUI {
public:
    static void Build(TipWindow& window) {
        window.tip = Kit::AddTip(Kit::AddDialog(window, 800, 500).panel, TipAnchor::Up);
    }

    Ref<UITipAnchorComponent> tip;
};

class MenuScreen : public ViewUI {
public:
    static void Build(MenuScreen& screen) {
        screen._topPanelState = {.ShowPilotSkinsButton = true, .ShowStarRoadButton = true, .ShowSettingsButton = true};
        screen.tip = Kit::AddTip(Kit::AddBox(screen, "Shop", Kit::At::Centre(200, 200)), TipAnchor::Up);
    }

    Ref<UITipAnchorComponent> tip;
};

class TopPanelTest : public WindowTest {
protected:
    void AddViews(UIManager& manager) override {
        for (const auto id : {UiWindows::Settings, UiWindows::StarRoad}) manager.AddWindow<EmptyWindow>(id);
        manager.AddWindow<TipWindow>(UiWindows::PopUpHint);
        manager.AddScreen<MenuScreen>(UiScreens::Constructor);
        manager.SetScreen(UiScreens::Constructor);
    }
    static TopPanel& Panel() { return Manager().TopPanel(); }
    static UITipAnchorComponent& ScreenTip() { return *Manager().RoverConstructorScreen<MenuScreen>()->tip; }
    static CurrencySlot& Slot(CurrencyTypes type) { return *Panel().GetCurrencySlotPosition(type); }
};

TEST_F(TopPanelTest, ACounterEndsOnTheLastValueHoweverFastTheyCome) {
    SetBalance(COINS, 100);
    RunFor(2);
    SetBalance(COINS, 200);
    RunFrames(2);
    SetBalance(COINS, 100);
    RunFor(2);
    EXPECT_EQ(TextOf(Slot(COINS)), "100");
}

TEST_F(TopPanelTest, ShowsOnlyWhatTheStateAsksFor) {
    Panel().SetState({.CurrenciesToShow = {{CRYSTALS}}, .ShowStarRoadProgressOnly = true});
    SetBalance(CRYSTALS, 7);
    SetBalance(KEYCARDS, 9);
    RunFor(2);
    EXPECT_EQ(TextOf(Slot(CRYSTALS)), "7");
    EXPECT_FALSE(Panel().GetCurrencySlotPosition(COINS));
    EXPECT_TRUE(Panel().GetCurrencySlotPosition(STARS));
    EXPECT_TRUE(IsVisible("StarRoadButton/Stars"));
    // A counter that opens nothing is no button: the tap reaches no control, and neither sounds nor dips.
    EXPECT_EQ(Engine::Pointers::PressTarget(&Find("StarRoadButton")), nullptr);
    Tap("StarRoadButton");
    Settle();
    EXPECT_FALSE(IsOpen(UiWindows::StarRoad));
    Panel().SetState({.ShowStarRoadButton = true});
    Tap("StarRoadButton");
    Settle();
    EXPECT_TRUE(IsOpen(UiWindows::StarRoad));
}

TEST_F(TopPanelTest, TheSettingsButtonOpensAndClosesItsWindow) {
    for (const bool opens : {true, false}) {
        Tap("SettingsButton");
        Settle();
        EXPECT_EQ(IsOpen(UiWindows::Settings), opens);
        EXPECT_EQ(Find<Kit::PushButton>("SettingsButton").Icon().GetSprite().Name(),
                  opens ? "ui/icons/close" : "ui/icons/settings");
    }
}

// While a race or a window hides the panel, a tap where its buttons were must not reach them.
TEST_F(TopPanelTest, AHiddenPanelTakesNoTaps) {
    const Vec2 settings = CentreOf("SettingsButton");
    Panel().SetVisible(false);
    TapAt(settings);
    Settle();
    EXPECT_FALSE(IsOpen(UiWindows::Settings));
    Panel().SetVisible(true);
    TapAt(settings);
    Settle();
    EXPECT_TRUE(IsOpen(UiWindows::Settings));
}

TEST_F(TopPanelTest, ATouchElsewhereClosesACountersTipAndStillLands) {
    Tap(Slot(XMAS_BELL));
    Settle();
    EXPECT_TRUE(ShowsText("Spin the wheel"));
    TapAt(CentreOf("StarRoadButton"));
    Settle();
    EXPECT_FALSE(ShowsText("Spin the wheel"));
    EXPECT_TRUE(IsOpen(UiWindows::StarRoad));
    EXPECT_FALSE(Manager().Owner().Find("TipCatcher")->IsActive());
}

// A tip that finishes opening while a finger is down on another button puts up its catcher only once the finger
// lifts: the tap lands on the button it came down on.
TEST_F(TopPanelTest, ATipThatOpensUnderAHeldFingerLetsItsTapLand) {
    Tap(Slot(XMAS_BELL));
    PressAt(CentreOf("StarRoadButton"));
    Settle();
    EXPECT_TRUE(ShowsText("Spin the wheel"));
    Release();
    Settle();
    EXPECT_TRUE(IsOpen(UiWindows::StarRoad));
}

TEST_F(TopPanelTest, ADragClosesATipAtOnceAndGoesOnToTheControlBelow) {
    Slider& slider = Kit::AddSlider(Manager().EffectsLayer(), "Slider", Kit::At::Centre(800, 72));
    Tap(Slot(XMAS_BELL));
    Settle();
    PressAt(CentreOf(slider));
    MoveTo(CentreOf(slider) + Vec2(400, 0), 0.1);
    EXPECT_FALSE(ShowsText("Spin the wheel"));
    Release();
    EXPECT_EQ(slider.Value(), 1);
    EXPECT_FALSE(Manager().Owner().Find("TipCatcher")->IsActive());
}

// Neighbouring counters' tips stand over each other, so the tap that opens one closes the other, also while that one
// is still opening.
TEST_F(TopPanelTest, ATapOnTheNextCounterReplacesItsTipWhileItOpensOrOnceItHas) {
    for (const int framesBetween : {2, 60}) {
        SCOPED_TRACE(framesBetween);
        TapAt(CentreOf(Slot(KEYCARDS)));
        RunFrames(framesBetween);
        TapAt(CentreOf(Slot(COINS)));
        Settle();
        EXPECT_TRUE(ShowsText("Coins upgrade"));
        EXPECT_FALSE(ShowsText("Keycards are"));
        Manager().CloseTips(true);
        RunFrames(2);
    }
}

TEST_F(TopPanelTest, ACounterTapsItsTipOpenAndShut) {
    for (const bool shown : {true, false, true}) {
        // Through whatever lies over it, as the second tap meets the catcher of the open tip.
        TapAt(CentreOf(Slot(COINS)));
        Settle();
        EXPECT_EQ(ShowsText("Coins upgrade"), shown);
    }
}

TEST_F(TopPanelTest, ATipInAWindowGoesAtOnceWhenTheWindowStartsToClose) {
    auto& window = Open<TipWindow>(UiWindows::PopUpHint);
    window.tip->Show("Over here");
    Settle();
    EXPECT_TRUE(ShowsText("Over here"));
    window.Close();
    EXPECT_FALSE(window.tip->IsShowing());
    EXPECT_FALSE(ShowsText("Over here"));
}

// The screen's tips may open in the very frame in which a window is asked for, or as the screen is uncovered by a
// window that still fades out. Either way the window's dim is never under them, and they are back once it has gone.
TEST_F(TopPanelTest, AScreensTipStaysOutOfSightWhileAWindowCoversIt) {
    struct Case {
        const char* name;
        std::function<void()> coverWhileTheTipOpens;
    };
    const Case cases[] = {
        {"a window asked for in the same frame", [] { Manager().OpenWindow(UiWindows::Settings); }},
        {"a window that fades out",
         [this] {
             Open(UiWindows::Settings);
             Manager().CurrentWindow()->Close();
         }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        each.coverWhileTheTipOpens();
        ScreenTip().Show("New offers!");
        for (int frame = 0; frame < 3; ++frame) {
            RunFrames();
            if (frame == 1)
                Screenshot(std::string("tip_covered_by_") + (&each == cases ? "new_window" : "fading_window"));
            EXPECT_FALSE(ShowsText("New offers!")) << "frame " << frame;
        }
        if (IsOpen(UiWindows::Settings)) Manager().CurrentWindow()->Close();
        Settle();
        EXPECT_TRUE(ShowsText("New offers!")) << "the tip comes back once the window has gone";
        ScreenTip().Close(true);
        RunFrames();
    }
}

TEST_F(TopPanelTest, EveryArrowEndsOnItsTarget) {
    const Vec3 target{640, 360, 0};
    for (int side = 0; side < 12; ++side) {
        const auto tip = Manager().ShowTip(target, {.TipAnchor = TipAnchor(side), .BodyText = "Here"});
        Settle();
        EXPECT_LT(glm::distance(Find("Tips/Arrow").Position(), target), 0.5f) << side;
        tip->Close(true);
        RunFrames(2);
    }
}

TEST_F(TopPanelTest, OnlyATipThatHasOpenedClosesWithoutForce) {
    const auto animated = Manager().ShowTip({}, {.BodyText = "Slow"});
    const auto instant = Manager().ShowTip({}, {.SkipOpenAnimation = true, .BodyText = "Quick"});
    Manager().CloseTips(false);
    EXPECT_TRUE(log.Has("Closing is not allowed"));
    Settle();
    EXPECT_EQ(animated->State(), State::Opened);
    EXPECT_EQ(instant->State(), State::Closed);
}

TEST_F(TopPanelTest, EveryCounterHasItsTipInBothLanguages) {
    for (const std::string language : Presets::TextPresets::kLanguages) {
        RebuildInterface(language);
        for (const auto type : {KEYCARDS, COINS, CRYSTALS, XMAS_BELL}) Slot(type).TryShowTip();
        Settle();
        EXPECT_FALSE(ShowsText("-#")) << language;
    }
}

}  // namespace

}  // namespace Testing
