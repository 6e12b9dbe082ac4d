#include <algorithm>
#include <vector>

#include "core/texts/text_presets.h"
#include "data/currency/currency.h"
#include "data/currency/currency_manager.h"
#include "data/progress/user_part.h"
#include "data/progress/user_progress.h"
#include "engine/base/format.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "flow/tutorial/tutorial_manager.h"
#include "play/player.h"
#include "ui/windows/ui_manager.h"

namespace Testing {
namespace {

using namespace Quarn;
using namespace Quarn::UI;
using enum GameModes::GameModeState;
using Tutorial::TutorialManager;
using Tutorial::TutorialStep;

using WheelUpgrade = Player;

constexpr char kWheel[] = "part_terra_wheel_basic";

bool IsWindowOpen(UiWindows id) {
    const WindowUI* window = UIManager::Instance()->GetWindowByType(id);
    return window && window->IsActive();
}

// A new player wins the first mission, and the garage's lesson leads them through their first upgrade: the parts, the
// wheel's card, its upgrade with the celebration of the new copy, and back to the garage.
TEST_F(WheelUpgrade, TheFirstGarageGuidesTheWheelsUpgradeThroughToTheDoublingWindow) {
    WaitForState(WAITING_RUN);
    WaitUntilGone("LoadingScreen");
    WaitFor("ThrottleBubble");
    PressKey(Engine::Key::D);
    WaitFor([] { return State() != GAME_RUNING && State() != WAITING_RUN; }, 60);
    ReleaseKey(Engine::Key::D);
    TapWhenReady("RaceStats/Continue", 20);

    WaitForState(IN_MAIN_MENU, 30);
    WaitUntilGone("LoadingScreen");
    WaitFor([] { return IsTutorialStepRunning(TutorialStep::WheelBasicUpgradeStart); }, 20);
    const int coins = Quarn::GameCurrency::CurrencyManager::GetCurrency(CurrencyTypes::COINS).Balance().Value();
    ASSERT_GE(coins, 30) << "the first win pays for the wheel's upgrade";
    TapWhenReady("PartsButton");
    WaitFor([] { return IsTutorialStepRunning(TutorialStep::WheelBasicUpgradePartTap); });
    TapWhenReady(std::string("PartsView/") + kWheel);
    WaitFor([] { return IsWindowOpen(UiWindows::PartProgression); });

    WaitFor([] { return IsTutorialStepRunning(TutorialStep::WheelBasicUpgradeButtonPartTap); });
    // The back key cannot leave the lesson stranded.
    TapKey(Engine::Key::Escape);
    RunFor(0.6);
    EXPECT_TRUE(IsWindowOpen(UiWindows::PartProgression));
    // The bubble leaves every figure and line of the part in sight, and stays on the screen, on a narrow screen and a
    // wide one too.
    for (const auto& [width, height] : {std::pair{1024, 768}, {2520, 1080}, {1280, 720}}) {
        Resize(width, height);
        RunFrames(3);
        Screenshot(Engine::Format("wheel_upgrade_lesson_{0}x{1}", width, height));
        const Engine::Rect bubble = Engine::RectOf(Find("UpgradeButtonBubble/Body")).WorldBounds();
        std::vector<Engine::Object*> shown{&Find("PartProgression/Requirement"), &Find("PartProgression/Upgrade")};
        const Engine::Object& rows = Find("PartProgression/Properties");
        for (int i = 0; i < rows.ChildCount(); ++i) shown.push_back(&rows.Child(i));
        for (Engine::Object* each : shown) {
            if (!each->IsActive()) continue;
            const Engine::Rect area = Engine::RectOf(*each).WorldBounds();
            EXPECT_FALSE(bubble.min.x < area.max.x && area.min.x < bubble.max.x && bubble.min.y < area.max.y &&
                         area.min.y < bubble.max.y)
                << "the bubble covers " << each->Path() << " at " << width << "x" << height;
        }
        const Engine::Rect screen = Engine::RectOf(Find("UI/Windows")).WorldBounds();
        EXPECT_TRUE(screen.min.x <= bubble.min.x && bubble.max.x <= screen.max.x && screen.min.y <= bubble.min.y &&
                    bubble.max.y <= screen.max.y)
            << "the bubble leaves the screen at " << width << "x" << height;
    }
    TapWhenReady("PartProgression/Upgrade");
    const auto& wheel = *Progress().GetRoverPartProgressByID(kWheel);
    EXPECT_EQ(wheel.Level.Value(), 1);
    EXPECT_EQ(wheel.Count.Value(), 3);

    WaitFor([] { return IsWindowOpen(UiWindows::PartDoubling); });
    TapWhenReady("PartDoubling/Continue");
    WaitFor([] { return !IsWindowOpen(UiWindows::PartDoubling); });
    WaitFor([] { return TutorialManager::IsStepComplete(TutorialStep::WheelBasicUpgradeCloseWindow); });

    TapWhenReady("PartProgression/Close");
    WaitFor([] { return !IsWindowOpen(UiWindows::PartProgression); });
    RunFor(1);
    EXPECT_TRUE(UIManager::Instance()->IsScreenOpen(UiScreens::Constructor));
    EXPECT_EQ(Progress().GetRoverPartProgressByID(kWheel)->Level.Value(), 1);
    Screenshot("wheel_upgrade_done");
}

/// The garage's first lesson, as a new player meets it in each language.
class WheelLessonTip : public Player, public testing::WithParamInterface<const char*> {
protected:
    WheelLessonTip() { locale = GetParam(); }
};

// The lesson dims the garage and lifts the parts button; the button's own tip that speaks for the lesson stands bright
// above the dim with it, on every shape of screen.
TEST_P(WheelLessonTip, TheTipOfTheLiftedPartsButtonIsNotDimmed) {
    WinTheFirstMissionOnTheThrottle();
    WaitFor([] { return IsTutorialStepRunning(TutorialStep::WheelBasicUpgradeStart); }, 20);
    const std::string said = Presets::TextPresets::GetLocalization(Presets::InGameText::BUBBLE_CAN_UPGRADE);
    for (const auto& [width, height] : {std::pair{1024, 768}, {1280, 720}, {2520, 1080}}) {
        Resize(width, height);
        RunFor(0.5);
        const auto texts = UIManager::Instance()->Owner().GetAllInChildren<Engine::Text>();
        const auto words = std::ranges::find(texts, said, &Engine::Text::GetText);
        ASSERT_NE(words, texts.end());
        // Inside the bubble, left of its words.
        const Engine::Rect bubble = Engine::RectOf(*(*words)->Owner().Parent()).WorldBounds();
        const Engine::Pixels inBubble(Engine::Vec2(bubble.min.x + 16, bubble.Centre().y));
        const Engine::Color fill =
            Screenshot(Engine::Format("wheel_lesson_tip_{0}_{1}x{2}", GetParam(), width, height)).At(inBubble);
        // The bubble is nearly white; under the dim it would be a dull grey.
        EXPECT_GT(std::min({fill.r, fill.g, fill.b}), 0.8f) << width << "x" << height;
    }
}

INSTANTIATE_TEST_SUITE_P(, WheelLessonTip, testing::Values("en_GB", "zh_CN"));

}  // namespace
}  // namespace Testing
