#include "flow/tutorial/tutorial_manager.h"

#include "engine/draw/camera.h"
#include "engine/ui/masks.h"
#include "engine/ui/pointer_events.h"
#include "flow/ports.h"
#include "flow/tutorial/tutorial_target.h"
#include "rover/garage/rover_constructor.h"
#include "support/pixels.h"
#include "ui/kit/kit.h"
#include "ui/tips/ui_tip_anchor_component.h"
#include "ui/window_test.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Quarn;
using namespace Quarn::UI;
using namespace Quarn::UI::Kit;
using Tutorial::TutorialManager;
using Tutorial::TutorialStep;
using Tutorial::TutorialTarget;
using enum TutorialStep;

constexpr char kBasicWheel[] = "part_terra_wheel_basic";

/// A part's card as the garage's list holds it: it counts when it is released, or pressed.
class StandInCard final : public Component,
                          public PointerDownHandler,
                          public PointerUpHandler,
                          public Tutorial::ITutorialControl {
public:
    Subscriptions HookTutorial(bool onPointerDownEnd, std::function<void()> used) override {
        Subscriptions hooks;
        hooks += released.Subscribe(used);
        if (onPointerDownEnd) hooks += pressed.Subscribe(used);
        return hooks;
    }
    void OnPointerDown(const PointerEvent&) override { pressed.Raise(); }
    void OnPointerUp(const PointerEvent&) override { released.Raise(); }

    Event<> pressed;
    Event<> released;
};

/// The garage with what the tutorial points at: the parts button, a card in a masked list, and (for the prize wheel's
/// lesson) a spin control.
class StandInGarage final : public ViewUI {
public:
    static void Build(StandInGarage& screen) {
        PushButton& parts = AddButton(screen, "Parts", At::BottomRight(300, 120, 60, 60), Hue::Brass);
        parts.Owner().Add<TutorialTarget>(TutorialTarget::PartsButton);
        screen.partsTip = AddTip(parts, TipAnchor::DownRight);
        screen.shopTip = AddTip(AddButton(screen, "Shop", At::TopLeft(200, 200, 60, -200), Hue::Blue), TipAnchor::Left);
        Object& list = AddInset(screen, "PartList", At::BottomLeft(420, 700, 60, 60)).Owner();
        list.Add<RectMask>();
        Object& card = AddPlate(list, "WheelCard", At::Top(300, 300, 0, -40)).Owner();
        screen.card = card.Add<StandInCard>();
        AddButton(screen, "Spin", At::Top(300, 300, 0, -200), Hue::Go)
            .Owner()
            .Add<TutorialTarget>(TutorialTarget::RouletteArm);
    }
    void OnBackButton() override { UIManager::Instance()->OpenWindow(UiWindows::PopUpQuitGame); }

    Ref<StandInCard> card;
    Ref<UITipAnchorComponent> partsTip;
    Ref<UITipAnchorComponent> shopTip;
};

/// The race screen's pedals and gauges, where the race screen has them.
class StandInRace final : public ViewUI {
public:
    static void Build(StandInRace& screen) {
        const auto mark = [&](Object& object, TutorialTarget::Kind kind) { object.Add<TutorialTarget>(kind); };
        mark(AddButton(screen, "Brake", At::BottomLeft(300, 232, 36, 36), Hue::Stop).Owner(), TutorialTarget::Brake);
        mark(AddButton(screen, "Throttle", At::BottomRight(300, 232, -36, 36), Hue::Go).Owner(),
             TutorialTarget::Throttle);
        mark(AddButton(screen, "Boost", At::BottomRight(206, 184, -360, 36), Hue::Blue).Owner(), TutorialTarget::Boost);
        UiRect& gauges = AddBox(screen, "Gauges", At::Bottom(640, 220, 0, 14));
        mark(AddPlate(gauges, "Battery", At::Left(470, 108, 0, -20)).Owner(), TutorialTarget::Battery);
        mark(AddPlate(gauges, "Speedometer", At::Right(220, 220)).Owner(), TutorialTarget::Speedometer);
        mark(AddPlate(screen, "Cargo", At::TopLeft(320, 420, 36, -150)).Owner(), TutorialTarget::CargoInfo);
    }
    /// The real one pauses the race.
    void OnBackButton() override { ++backPresses; }

    int backPresses = 0;
};

/// The part window: its upgrade button opens the doubling window. It stays open beneath, as the real one does, or
/// closes first, so that the lesson's last step can be reached.
class StandInUpgradeWindow final : public WindowUI {
public:
    static void Build(StandInUpgradeWindow& window) {
        const Dialog dialog = AddDialog(window, 900, 700);
        window.close = AddCloseButton(dialog.panel);
        PushButton& upgrade = AddButton(dialog.panel, "Upgrade", At::Bottom(360, 130, 0, 60), Hue::Go);
        upgrade.Owner().Add<TutorialTarget>(TutorialTarget::UpgradeButton);
        window.upgrade = upgrade;
    }
    void OnCreate() override {
        Keep(close->Clicked.Subscribe([this] { Close(); }));
        Keep(upgrade->Clicked.Subscribe([this] {
            if (closesOnUpgrade) Close();
            UIManager::Instance()->OpenWindow(UiWindows::PartDoubling);
        }));
    }

    Ref<PushButton> close;
    Ref<PushButton> upgrade;
    bool closesOnUpgrade = true;
};

class StandInDoublingWindow final : public WindowUI {
public:
    static void Build(StandInDoublingWindow& window) {
        window.close = AddCloseButton(AddDialog(window, 800, 500).panel);
    }
    void OnCreate() override {
        Keep(close->Clicked.Subscribe([this] { Close(); }));
    }

    Ref<PushButton> close;
};

class StandInGaragePort final : public ITutorialGarage {
public:
    void ShowPartsBubble(const std::string& text) override {
        partsBubble = text;
        partsTip->Show(text);
    }
    Object* FindCard(const std::string& partId) override { return partId == kBasicWheel ? card.Get() : nullptr; }
    void ScrollToCard(const std::string& partId) override { scrolledTo = partId; }
    void SetListScrolling(bool isEnabled) override { isScrolling = isEnabled; }
    Vec2 CardHomePosition(const std::string& /*partId*/) override { return Vec2(card->Position()); }

    Ref<Object> card;
    Ref<UITipAnchorComponent> partsTip;
    std::string partsBubble;
    std::string scrolledTo;
    bool isScrolling = true;
};

class TutorialTest : public WindowTest {
protected:
    TutorialTest() : garagePort(TutorialGaragePort.Wire<StandInGaragePort>()) {}

    void AddViews(UIManager& manager) override {
        garage = manager.AddScreen<StandInGarage>(UiScreens::Constructor);
        race = manager.AddScreen<StandInRace>(UiScreens::Race);
        upgradeWindow = manager.AddWindow<StandInUpgradeWindow>(UiWindows::PartProgression);
        manager.AddWindow<StandInDoublingWindow>(UiWindows::PartDoubling);
        manager.SetScreen(UiScreens::Constructor);
        garagePort.card = garage->card->Owner();
        garagePort.partsTip = garage->partsTip;
    }
    void SetUp() override {
        WindowTest::SetUp();
        Object::Create("MainCamera").Add<Camera>();
        RoverConstructor::Instance();
        Object::Create("TutorialManager").Add<TutorialManager>();
        RunFrames();
    }

    static TutorialManager& Tutorial() { return *TutorialManager::Instance(); }
    static TutorialStep Running() { return Tutorial().CurrentActiveStep(); }
    static bool IsShadowUp() { return Tutorial().Owner().Find("TutorialShadow")->IsActive(); }
    /// Plays the basic wheel's lesson up to the upgrade button's step.
    void ReachUpgradeButton() {
        Tutorial().Step(WheelBasicUpgradeStart);
        RunFrames();
        Tap("Parts");
        Tap("WheelCard");
        Settle();
        ASSERT_EQ(Running(), WheelBasicUpgradeButtonPartTap);
    }

    StandInGaragePort& garagePort;
    Ref<StandInGarage> garage;
    Ref<StandInRace> race;
    Ref<StandInUpgradeWindow> upgradeWindow;
};

// The garage's lesson leads from the parts button to the card, the upgrade, the doubling window and back to the grid;
// each step is stored as it ends, and each ends only by its own control.
TEST_F(TutorialTest, TheBasicWheelLessonRunsFromThePartsButtonBackToTheGrid) {
    // Somewhat inside the card, clear of the bubble.
    const Pixels cardPoint(CentreOf("WheelCard") - Vec2(60, 60));
    const Color cardLook = Screenshot("tutorial_garage_before").At(cardPoint);
    Tutorial().Step(WheelBasicUpgradeStart);
    EXPECT_EQ(Running(), WheelBasicUpgradeStart);
    EXPECT_FALSE(garagePort.partsBubble.empty());
    RunFrames();
    EXPECT_TRUE(IsShadowUp());
    EXPECT_FALSE(CanTap("WheelCard"));
    Tap("Parts");
    EXPECT_TRUE(TutorialManager::IsStepComplete(WheelBasicUpgradeStart));

    EXPECT_EQ(Running(), WheelBasicUpgradePartTap);
    EXPECT_EQ(garagePort.scrolledTo, kBasicWheel);
    EXPECT_FALSE(garagePort.isScrolling);
    RunFor(0.7);
    EXPECT_TRUE(IsVisible("PartTapBubble"));
    EXPECT_THAT(Screenshot("tutorial_wheel_card").At(cardPoint), LooksLike(cardLook)) << "the card is above the shadow";
    ExpectTextsFit();
    EXPECT_FALSE(CanTap("Parts"));
    Press("WheelCard");
    EXPECT_EQ(Running(), WheelBasicUpgradePartTap) << "the card counts when it is released";
    Release();
    EXPECT_TRUE(TutorialManager::IsStepComplete(WheelBasicUpgradePartTap));

    // The card opened nothing here; the next step skips the window check, so open the part window now.
    EXPECT_EQ(Running(), WheelBasicUpgradeButtonPartTap);
    EXPECT_TRUE(garagePort.isScrolling);
    Manager().OpenWindow(UiWindows::PartProgression);
    Settle();
    EXPECT_TRUE(IsVisible("UpgradeButtonBubble"));
    Screenshot("tutorial_upgrade_button");
    ExpectTextsFit();
    EXPECT_FALSE(CanTap("PartProgression/Close"));
    Tap("PartProgression/Upgrade");
    EXPECT_TRUE(TutorialManager::IsStepComplete(WheelBasicUpgradeButtonPartTap));

    EXPECT_EQ(Running(), WheelBasicUpgradeCloseWindow);
    EXPECT_FALSE(IsShadowUp());
    Settle();
    ASSERT_TRUE(IsOpen(UiWindows::PartDoubling));
    Tap("PartDoubling/Close");
    Settle();
    EXPECT_TRUE(TutorialManager::IsStepComplete(WheelBasicUpgradeCloseWindow));

    ASSERT_EQ(Running(), WheelBasicUpgradeMoveToConstructor);
    RunFor(0.3);
    EXPECT_TRUE(IsVisible("TutorialHand/Hand"));
    Screenshot("tutorial_back_to_grid");
    Tap("WheelCard");
    EXPECT_EQ(Running(), None);
    EXPECT_TRUE(TutorialManager::IsStepComplete(WheelBasicUpgradeMoveToConstructor));
    RunFrames();
    EXPECT_FALSE(IsShadowUp());
    EXPECT_FALSE(IsVisible("TutorialHand/Hand"));
    EXPECT_TRUE(CanTap("Parts"));
}

// When the part window stays open beneath the doubling window, the last step asks for an empty screen and is refused.
TEST_F(TutorialTest, TheWayBackToTheGridWaitsForAnEmptyScreen) {
    upgradeWindow->closesOnUpgrade = false;
    ReachUpgradeButton();
    Manager().OpenWindow(UiWindows::PartProgression);
    Settle();
    Tap("PartProgression/Upgrade");
    Settle();
    Tap("PartDoubling/Close");
    Settle();
    EXPECT_TRUE(TutorialManager::IsStepComplete(WheelBasicUpgradeCloseWindow));
    EXPECT_EQ(Running(), None);
    EXPECT_FALSE(IsShadowUp());
}

// The first race's lesson lets only the pedals through, and any pedal ends it for good.
TEST_F(TutorialTest, APedalEndsTheRaceLesson) {
    Manager().SetScreen(UiScreens::Race);
    RunFrames();
    Tutorial().Step(StartRace);
    RunFor(0.5);
    for (const char* bubble : {"BrakeBubble", "ThrottleBubble", "SpeedometerBubble", "CargoBubble", "BatteryBubble"})
        EXPECT_TRUE(IsVisible(bubble)) << bubble;
    EXPECT_FALSE(CanTap("Speedometer"));
    Tap("Boost");
    EXPECT_EQ(Running(), None);
    EXPECT_TRUE(TutorialManager::IsStepComplete(StartRace));
    RunFrames();
    EXPECT_FALSE(IsVisible("ThrottleBubble"));

    Tutorial().Step(StartRace);
    EXPECT_EQ(Running(), None) << "a finished lesson is never shown again";
}

// The first race has no boost: the pedal that was hidden while the lesson lifted the others must not stay lifted above
// the windows once it shows in a later race.
TEST_F(TutorialTest, APedalHiddenDuringTheRaceLessonIsNotLeftAboveTheWindows) {
    Manager().SetScreen(UiScreens::Race);
    RunFrames();
    Object& boost = Find("Boost");
    boost.SetActive(false);
    Tutorial().Step(StartRace);
    RunFor(0.5);
    Tap("Throttle");
    ASSERT_EQ(Running(), None);
    RunFrames();

    boost.SetActive(true);
    Open(UiWindows::PartDoubling);
    Settle();
    EXPECT_FALSE(CanTap("Boost")) << "the window covers the pedal";
    EXPECT_FALSE(boost.Get<Canvas>()) << "nothing of the lesson is left on it";
}

// Under a lesson's dim only the lifted control's own tip shows, as bright as the control; the screen's other tips come
// back when the dim goes.
TEST_F(TutorialTest, OnlyTheLessonsOwnTipStandsAboveItsShadow) {
    garage->shopTip->Show("New offers!");
    Settle();
    ASSERT_TRUE(ShowsText("New offers!"));
    Tutorial().Step(WheelBasicUpgradeStart);
    Settle();
    EXPECT_TRUE(ShowsText(garagePort.partsBubble)) << "the lesson's own tip";
    EXPECT_FALSE(ShowsText("New offers!"));
    // Inside the bubble, left of its words.
    const auto texts = Manager().Owner().GetAllInChildren<Text>();
    const auto words = std::ranges::find(texts, garagePort.partsBubble, &Text::GetText);
    ASSERT_NE(words, texts.end());
    const Rect bubble = RectOf(*(*words)->Owner().Parent()).WorldBounds();
    const Pixels inBubble(Vec2(bubble.min.x + 16, bubble.Centre().y));
    const Color underLesson = Screenshot("tutorial_tips_under_shadow").At(inBubble);

    Tutorial().OnPause.Raise();
    Settle();
    EXPECT_TRUE(ShowsText("New offers!"));
    EXPECT_THAT(underLesson, LooksLike(Screenshot("tutorial_tips_without_shadow").At(inBubble)))
        << "the lifted button's tip stands above the dim with it";
}

// The race lesson's bubbles stand close over the bottom controls; on no screen's shape may two cover each other.
TEST_F(TutorialTest, TheRaceBubblesNeverCoverEachOther) {
    constexpr std::array kBubbles{"BrakeBubble", "ThrottleBubble", "SpeedometerBubble", "CargoBubble", "BatteryBubble"};
    Manager().SetScreen(UiScreens::Race);
    RunFrames();
    Tutorial().Step(StartRace);
    for (const auto& [width, height] : {std::pair{1024, 768}, {1280, 720}, {2520, 1080}}) {
        Resize(width, height);
        RunFor(0.5);
        Screenshot("tutorial_race_bubbles_" + std::to_string(width));
        std::vector<Rect> bodies;
        for (const char* bubble : kBubbles) {
            EXPECT_TRUE(IsVisible(bubble)) << width << ": " << bubble;
            bodies.push_back(RectOf(*Find(bubble).Find("Body")).WorldBounds());
        }
        for (std::size_t a = 0; a < bodies.size(); ++a) {
            for (std::size_t b = a + 1; b < bodies.size(); ++b)
                EXPECT_FALSE(bodies[a].Overlaps(bodies[b])) << width << ": " << kBubbles[a] << ", " << kBubbles[b];
        }
    }
    Resize(1280, 720);
}

// The prize wheel's lesson ends by its control, or by the shadow and the back key once half a second has passed.
enum class WheelLessonEnd { Control, Shadow, BackKey };

class WheelLessonTest : public TutorialTest, public testing::WithParamInterface<WheelLessonEnd> {
protected:
    void Act() {
        switch (GetParam()) {
            case WheelLessonEnd::Control: return Tap("Spin");
            case WheelLessonEnd::Shadow: return TapAt({20, 20});
            case WheelLessonEnd::BackKey: return TapKey(Key::Escape);
        }
    }
};

TEST_P(WheelLessonTest, EndsTheLessonForGood) {
    Tutorial().Step(XmasRoulette);
    ASSERT_EQ(Running(), XmasRoulette);
    RunFrames();
    if (GetParam() != WheelLessonEnd::Control) {
        Act();
        EXPECT_EQ(Running(), XmasRoulette) << "too early";
    }
    RunFor(0.6);
    Act();
    EXPECT_EQ(Running(), None);
    EXPECT_TRUE(TutorialManager::IsStepComplete(XmasRoulette));
    RunFrames();
    EXPECT_FALSE(IsShadowUp());
    Tutorial().Step(XmasRoulette);
    EXPECT_EQ(Running(), None);
}

INSTANTIATE_TEST_SUITE_P(, WheelLessonTest,
                         testing::Values(WheelLessonEnd::Control, WheelLessonEnd::Shadow, WheelLessonEnd::BackKey));

TEST_F(TutorialTest, OnlyTheStepsThatCanStartStartAndNotOverAWindow) {
    Tutorial().Step(BoostButton);
    Tutorial().Step(SetupWheel);
    EXPECT_EQ(Running(), None);

    Manager().OpenWindow(UiWindows::PartProgression);
    Tutorial().Step(WheelBasicUpgradeStart);
    EXPECT_EQ(Running(), None) << "queued";
    Settle();
    Tutorial().Step(WheelBasicUpgradeStart);
    EXPECT_EQ(Running(), None) << "open";
    Tutorial().Step(XmasRoulette, true);
    EXPECT_EQ(Running(), XmasRoulette) << "the wheel's window asks without the check";
    Tutorial().Step(StartRace, true);
    EXPECT_EQ(Running(), XmasRoulette) << "one at a time";
}

// Without its control a step would leave the shadow up with nothing to press, so it does not start.
TEST_F(TutorialTest, AStepWhoseControlIsMissingDoesNotStart) {
    const auto remove = [this](const char* name) { Find(name).DestroyNow(); };
    struct Case {
        TutorialStep step;
        std::function<void()> takeAway;
    };
    const Case cases[] = {
        {WheelBasicUpgradeStart, [&] { remove("Parts"); }},
        {WheelBasicUpgradeButtonPartTap, [&] { remove("PartProgression/Upgrade"); }},
        {XmasRoulette, [&] { remove("Spin"); }},
        {WheelBasicUpgradePartTap, [&] { garagePort.card = nullptr; }},
        {WheelBasicUpgradeMoveToConstructor, [] {}},  // It needs the card too.
    };
    Manager().OpenWindow(UiWindows::PartProgression, nullptr, false, true);
    RunFrames();
    for (const Case& each : cases) {
        SCOPED_TRACE(EnumName(each.step));
        each.takeAway();
        Tutorial().Step(each.step, true);
        EXPECT_EQ(Running(), None);
        RunFrames();
        EXPECT_FALSE(IsShadowUp());
        EXPECT_FALSE(TutorialManager::IsStepComplete(each.step));
    }
}

// The three steps of the wheel's upgrade run again until all three are done; a lone step runs once.
TEST_F(TutorialTest, AnUnfinishedUpgradeLessonRunsAgainFromItsStart) {
    for (const auto step : {WheelBasicUpgradeStart, WheelBasicUpgradePartTap}) TutorialManager::MarkStepComplete(step);
    Tutorial().Step(WheelBasicUpgradeStart);
    EXPECT_EQ(Running(), WheelBasicUpgradeStart);
    Tutorial().OnPause.Raise();
    EXPECT_EQ(Running(), None);
    EXPECT_FALSE(TutorialManager::IsStepComplete(WheelBasicUpgradeButtonPartTap)) << "a pause stores nothing";

    TutorialManager::MarkStepComplete(WheelBasicUpgradeButtonPartTap);
    Tutorial().Step(WheelBasicUpgradeStart);
    EXPECT_EQ(Running(), None);
}

// A bubble waits a moment for the list to scroll; a step that ends before then must not leave it behind.
TEST_F(TutorialTest, AStepEndedBeforeItsBubbleAppearsLeavesNoBubble) {
    Tutorial().Step(WheelBasicUpgradeStart);
    RunFrames();
    Tap("Parts");
    RunFrames();
    Tap("WheelCard");
    ASSERT_EQ(Running(), WheelBasicUpgradeButtonPartTap);
    Manager().OpenWindow(UiWindows::PartProgression, nullptr, false, true);
    RunFrames(2);
    Tap("PartProgression/Upgrade");
    ASSERT_EQ(Running(), WheelBasicUpgradeCloseWindow);
    RunFor(1);
    EXPECT_FALSE(IsVisible("PartTapBubble"));
    EXPECT_FALSE(IsVisible("UpgradeButtonBubble"));
}

// Escape must not close the part window under the lesson's shadow; the lock goes with the step.
TEST_F(TutorialTest, TheBackKeyCannotCloseThePartWindowDuringItsLesson) {
    ReachUpgradeButton();
    Manager().OpenWindow(UiWindows::PartProgression);
    Settle();
    TapKey(Key::Escape);
    Settle();
    EXPECT_TRUE(IsOpen(UiWindows::PartProgression));
    EXPECT_EQ(Running(), WheelBasicUpgradeButtonPartTap);

    Tutorial().OnPause.Raise();
    TapKey(Key::Escape);
    Settle();
    EXPECT_FALSE(IsOpen(UiWindows::PartProgression));
}

// The back key in the garage asks whether to quit under its lessons too, in a question that stands above their shadow
// and can be answered, and a step that listens to the key ends by it as well. Under the first race's lesson the key
// reaches nothing: the race's pause window would open beneath that shadow, out of reach.
TEST_F(TutorialTest, TheBackKeyAsksToQuitOverTheGaragesLessonsAndReachesNothingUnderTheRaces) {
    Tutorial().Step(WheelBasicUpgradeStart);
    RunFrames();
    for (const TutorialStep step : {WheelBasicUpgradeStart, WheelBasicUpgradePartTap}) {
        SCOPED_TRACE(EnumName(step));
        TapKey(Key::Escape);
        Settle();
        Screenshot("lesson_back_key_" + EnumName(step));
        EXPECT_TRUE(IsOpen(UiWindows::PopUpQuitGame));
        EXPECT_TRUE(CanTap("PopUpQuitGame/Cancel"));
        EXPECT_EQ(Running(), step);
        Tap("PopUpQuitGame/Cancel");
        Settle();
        EXPECT_FALSE(IsOpen(UiWindows::PopUpQuitGame));
        EXPECT_EQ(Running(), step) << "the question answered, the lesson goes on";
        if (step == WheelBasicUpgradeStart) Tap("Parts");
    }
    Tutorial().OnPause.Raise();

    Tutorial().Step(WheelBasicUpgradeMoveToConstructor);
    RunFor(0.6);
    TapKey(Key::Escape);
    Settle();
    EXPECT_TRUE(IsOpen(UiWindows::PopUpQuitGame));
    EXPECT_EQ(Running(), None) << "the step listens to the key";
    Tap("PopUpQuitGame/Cancel");
    Settle();

    Manager().SetScreen(UiScreens::Race);
    RunFrames();
    Tutorial().Step(StartRace);
    RunFor(0.5);
    TapKey(Key::Escape);
    Settle();
    EXPECT_EQ(race->backPresses, 0);
    Tap("Throttle");
    ASSERT_EQ(Running(), None);
    TapKey(Key::Escape);
    Settle();
    EXPECT_EQ(race->backPresses, 1) << "the key is back once the lesson is over";
}

// The way back to the grid points into the garage: a window that covers the garage hides the hand until it has gone.
TEST_F(TutorialTest, TheHandHidesWhileAWindowCoversItsScreen) {
    Tutorial().Step(WheelBasicUpgradeMoveToConstructor);
    RunFor(1);
    EXPECT_TRUE(IsVisible("TutorialHand/Hand"));
    upgradeWindow->closesOnUpgrade = false;
    Manager().OpenWindow(UiWindows::PartProgression);
    for (int frame = 0; frame < 20; ++frame) {
        RunFrames();
        ASSERT_FALSE(IsVisible("TutorialHand/Hand")) << "frame " << frame;
    }
    upgradeWindow->Close();
    Settle();
    EXPECT_TRUE(IsVisible("TutorialHand/Hand"));
}

// A step that ends by its control takes its shadow and back-key handlers with it: they must not end a later step.
TEST_F(TutorialTest, TheBackKeyHandlerEndsWithItsStep) {
    Tutorial().Step(XmasRoulette);
    RunFor(0.6);
    Tap("Spin");
    ASSERT_EQ(Running(), None);
    Tutorial().Step(WheelBasicUpgradeMoveToConstructor);
    ASSERT_EQ(Running(), WheelBasicUpgradeMoveToConstructor);
    RunFrames();
    TapKey(Key::Escape);
    TapAt({20, 20});
    EXPECT_EQ(Running(), WheelBasicUpgradeMoveToConstructor) << "an old step's handler ended the new one early";
}

}  // namespace
}  // namespace Testing
