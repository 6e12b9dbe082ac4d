/*
 * Tests the window manager with plain pop-ups over one bare screen: order of opening, the back
 * key, covering and uncovering, forced opening and blocked input. Window motion takes several
 * frames, so tests call Open or Settle when they need the end state and RunFrames when they want
 * to interrupt it. Whether "SettingsButton" can be tapped serves throughout as the sign that the
 * screen below is uncovered and has its input back. The last but one test mixes all these
 * operations at random and checks that the stack and the screen still agree.
 */
#include <random>

#include "engine/scene/time.h"
#include "ui/kit/kit.h"
#include "ui/popups/base_pop_ups.h"
#include "ui/top_panel/top_panel.h"
#include "ui/window_test.h"
#include "ui/windows/window_commands.h"

namespace Testing {

using namespace Engine;

using namespace Quarn;
using namespace Quarn::UI;
using enum UiWindows;

namespace {

// A pop-up whose flags make it behave awkwardly on demand. It records the configuration it was
// given and how often its Apply button fired, so tests can read both.
class PlainWindow : public BasePopUpApply {
public:
    static void Build(PlainWindow& window) { window.BuildFrame(900, 600); }
    void SetWindowConfig(const std::shared_ptr<BaseWindowConfig>& given) override { config = given; }
    using BasePopUpApply::SetInteractiveButton;

    std::shared_ptr<BaseWindowConfig> config;
    bool closesAtOnce = false;
    bool givesWay = false;
    int applied = 0;

    // With givesWay set, a window that gets covered leaves the stack in the middle of the other
    // one's opening.
    void Minimize(bool withAnimation) override { givesWay ? Close() : BasePopUpApply::Minimize(withAnimation); }

private:
    // This hook runs as part of opening, so closing here reaches the manager before the opening
    // has finished.
    void InitTextFields() override {
        if (closesAtOnce) Close();
    }
    void OnApplyClick() override { ++applied; }
};

// The screen under the windows. It asks for the settings button in the top panel and answers the
// back key with the quit question.
class Garage : public ViewUI {
public:
    static void Build(Garage& screen) { screen._topPanelState.ShowSettingsButton = true; }
    void OnBackButton() override { UIManager::Instance()->OpenWindow(PopUpQuitGame); }
};

constexpr UiWindows kIds[] = {Settings, Shop, PopUpHint, RewardWindow};

class UIManagerTest : public WindowTest {
protected:
    void AddViews(UIManager& manager) override {
        // All four ids share one class, so a test tells the windows apart by id or by object name.
        for (const auto id : kIds) manager.AddWindow<PlainWindow>(id);
        manager.AddScreen<Garage>(UiScreens::Constructor);
        manager.SetScreen(UiScreens::Constructor);
    }
    static PlainWindow& Window(UiWindows id) { return *Manager().GetWindowByType<PlainWindow>(id); }
};

TEST_F(UIManagerTest, WindowsAskedForTogetherTakeTurnsAndKeepTheirFirstConfiguration) {
    const auto first = std::make_shared<BaseWindowConfig>();
    Manager().OpenWindow(Shop);
    Manager().OpenWindow(PopUpHint, first);
    // The hint is already waiting, so this second request must not replace the configuration of
    // the first.
    Manager().OpenWindow(PopUpHint, std::make_shared<BaseWindowConfig>());
    Settle();
    EXPECT_TRUE(IsOpen(Shop));
    EXPECT_FALSE(IsOpen(PopUpHint));
    // Opening returns null both for a window that is already open and for an id that was not
    // registered; the log tells the two apart.
    EXPECT_FALSE(Manager().OpenWindow(Shop));
    EXPECT_FALSE(Manager().OpenWindow(NoInternetWindow));
    EXPECT_TRUE(log.Has("Menu ID Shop already open") && log.Has("Menu ID NoInternetWindow not found"));

    Tap("Shop/Close");
    Settle();
    EXPECT_TRUE(IsOpen(PopUpHint));
    EXPECT_EQ(Window(PopUpHint).config, first);
    EXPECT_FALSE(Window(Shop).Owner().IsActive());
}

TEST_F(UIManagerTest, EscapeUnwindsTheStackWhileTimeStandsStill) {
    // Scale 0 for the whole test: the windows have to open and close on real time.
    Time::SetScale(0);
    Window(PopUpHint).HideViewBelow = true;
    Open(Shop);
    // The locked back button must swallow Escape completely, neither closing the hint nor passing
    // the key down to the shop.
    Open(PopUpHint).SetIsBackButtonLock(true);
    EXPECT_TRUE(Window(Shop).IsMinimize());
    TapKey(Key::Escape);
    EXPECT_TRUE(IsOpen(PopUpHint));

    Window(PopUpHint).SetIsBackButtonLock(false);
    TapKey(Key::Escape);
    EXPECT_TRUE(IsOpen(Shop));
    TapKey(Key::Escape);
    Settle();
    EXPECT_TRUE(CanTap("SettingsButton"));

    // With no window left, Escape reaches the garage, which opens the quit question.
    TapKey(Key::Escape);
    Settle();
    Tap("PopUpQuitGame/Apply");
    EXPECT_TRUE(Runtime::Current().IsQuitRequested());
}

TEST_F(UIManagerTest, ClosingALowerWindowLeavesTheTopOneCurrent) {
    Open(Shop);
    Open(PopUpHint);
    // Checked without settling: the count drops to 1 as soon as Close is called. Opening one more
    // window then proves that the stack still works, since Open fails if the window does not come
    // on top.
    Window(Shop).Close();
    EXPECT_EQ(Manager().CurrentWindow(), &Window(PopUpHint));
    EXPECT_EQ(Manager().OpenWindowsCount(), 1);
    Open(RewardWindow);
}

TEST_F(UIManagerTest, AWindowThatClosesWhileOpeningLeavesTheScreenItsButtons) {
    Window(RewardWindow).closesAtOnce = true;
    Manager().OpenWindow(RewardWindow);
    Settle();
    EXPECT_FALSE(Window(RewardWindow).Owner().IsActive());
    // The sum covers both the open windows and those in progress, so a window stuck in either
    // would show.
    EXPECT_EQ(Manager().OpenWindowsCount() + Manager().ProcessingWindowsCount(), 0);
    EXPECT_TRUE(CanTap("SettingsButton"));
}

TEST_F(UIManagerTest, AWindowThatGivesWayWhenCoveredUncoversTheScreenForTheNewOne) {
    Window(Shop).givesWay = true;
    Window(PopUpHint).HideViewBelow = true;
    Open(Shop);
    Open(PopUpHint);
    EXPECT_EQ(Manager().OpenWindowsCount(), 1);
    EXPECT_FALSE(Window(Shop).Owner().IsActive());
    // The shop closed instead of minimising, so the hint moves down to level 0 and has to cover
    // the garage itself.
    EXPECT_EQ(Window(PopUpHint).Level(), 0);
    EXPECT_TRUE(Manager().RoverConstructorScreen()->IsMinimize());
    EXPECT_FALSE(CanTap("SettingsButton"));

    TapKey(Key::Escape);
    Settle();
    EXPECT_EQ(Manager().OpenWindowsCount(), 0);
    EXPECT_TRUE(Manager().RoverConstructorScreen()->IsActive());
    EXPECT_TRUE(CanTap("SettingsButton"));
}

TEST_F(UIManagerTest, AForcedOpeningCallsOffARunningClose) {
    Open(RewardWindow).Close();
    // Three frames put the close midway. The forced opening must show the window in full at once,
    // and the settling afterwards proves that the old close does not hide it later.
    RunFrames(3);
    Manager().OpenWindow(RewardWindow, nullptr, false, true);
    EXPECT_EQ(Window(RewardWindow).Owner().Get<CanvasGroup>()->Alpha(), 1);
    Settle();
    EXPECT_TRUE(IsVisible("RewardWindow/Panel"));
}

TEST_F(UIManagerTest, APopUpIsBoundOnceAndUsableAtEachOpening) {
    // While its button is off, the pop-up also ignores a tap outside its frame. The next opening
    // must make it usable again.
    Open<PlainWindow>(Shop).SetInteractiveButton(false);
    TapAt({5, 5});
    EXPECT_TRUE(IsOpen(Shop));
    Manager().CloseAllWindows();
    Open(Shop);
    Tap("Shop/Apply");
    // Exactly one call after two openings: binding the button at each opening would give 2.
    EXPECT_EQ(Window(Shop).applied, 1);
    TapAt({5, 5});
    EXPECT_FALSE(IsOpen(Shop));
}

TEST_F(UIManagerTest, AWindowThatOpensUnderAHeldFingerTakesTheTapFromTheOneBelow) {
    Open(Shop);
    Press("Shop/Apply");
    // The finger stays down while the hint opens and settles. The release must neither apply the
    // shop below nor close the hint as a tap outside it.
    Open(PopUpHint);
    Release();
    EXPECT_EQ(Window(Shop).applied, 0);
    EXPECT_TRUE(IsOpen(PopUpHint));
}

TEST_F(UIManagerTest, InputReturnsWithTheLastBlock) {
    // Blocks add up: ending the first leaves the second in force.
    auto first = Manager().BlockScreen();
    auto second = Manager().BlockScreen();
    first.End();
    EXPECT_FALSE(CanTap("SettingsButton"));
    second.End();
    EXPECT_TRUE(CanTap("SettingsButton"));
}

TEST_F(UIManagerTest, TheStackStaysInStepWithTheScreenUnderRandomUse) {
    // A fixed seed makes every run take the same steps, so the round named in a failure can be
    // reached again.
    std::mt19937 random(7);
    Window(Shop).HideViewBelow = true;
    Window(PopUpHint).HideViewBelow = true;
    Window(Settings).givesWay = true;
    // Escape on the bare garage asks whether to quit, so that question takes part too.
    std::vector<UiWindows> all(std::begin(kIds), std::end(kIds));
    all.push_back(PopUpQuitGame);
    const auto* garage = Manager().RoverConstructorScreen();
    for (int round = 0; round < 150; ++round) {
        // Window motion keeps to real time, so a paused game must not strand a window halfway.
        Time::SetScale(round % 3 == 0 ? 0.0f : 1.0f);
        for (int step = 0; step < 6; ++step) {
            const UiWindows id = kIds[random() % std::size(kIds)];
            // Values 6 to 8 fall to the default, so a plain opening comes up in 3 of 9 cases and
            // the stack tends to have something on it.
            switch (random() % 9) {
                case 0: Window(id).Close(); break;
                case 1: Window(id).ForceClose(); break;
                case 2: Manager().CloseAllWindows(); break;
                case 3: Manager().OpenWindow(id, nullptr, false, true); break;
                case 4: TapKey(Key::Escape); break;
                case 5:
                    // The quit question is left out here. CanTap guards the rest, as the top
                    // window may still be moving or blocked at this step.
                    if (const WindowUI* top = Manager().CurrentWindow();
                        top && top->Name() != "PopUpQuitGame" && CanTap(top->Name() + "/Close"))
                        Tap(top->Name() + "/Close");
                    break;
                default: Manager().OpenWindow(id);
            }
            // 0, 4 or 8 frames, so the next step may come in the same frame or in the middle of a
            // motion.
            RunFrames(static_cast<int>(random() % 3) * 4);
        }
        // Twice the time of Settle, so that motions and waiting windows finish before the state is
        // compared.
        RunFor(1.2);
        const auto shown =
            std::ranges::count_if(all, [](UiWindows id) { return Manager().GetWindowByType(id)->Owner().IsActive(); });
        // Counts objects that are really active against the manager's own number. ASSERT stops at
        // the first mismatch, because later rounds build on the same state.
        ASSERT_EQ(shown, Manager().OpenWindowsCount()) << "round " << round;
        if (const WindowUI* top = Manager().CurrentWindow()) {
            ASSERT_TRUE(top->IsActive() && top->Owner().Get<CanvasGroup>()->Alpha() == 1) << "round " << round;
            ASSERT_FALSE(CanTap("SettingsButton")) << "round " << round;
        } else {
            // The garage is uncovered and the top panel shows its state again.
            ASSERT_TRUE(garage->IsActive() && CanTap("SettingsButton")) << "round " << round;
        }
    }
}

TEST_F(UIManagerTest, TheQuitQuestionLooksRight) {
    ExpectLooksRight(PopUpQuitGame);
}

}  // namespace

}  // namespace Testing
