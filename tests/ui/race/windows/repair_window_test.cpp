#include "ui/race/windows/repair_window.h"

#include "core/texts/text_presets.h"
#include "engine/draw/camera.h"
#include "engine/input/key.h"
#include "engine/scene/time.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "rover/race/rover_black_box.h"
#include "ui/race/race/race_screen_animation.h"
#include "ui/race/race/rpe_health_ui.h"
#include "ui/race/race_screen_test.h"
#include "ui/widgets/custom_slider_ui.h"

namespace Testing {
namespace {

using namespace Quarn;
using namespace Quarn::UI;
using CameraManagment::GameCameras;
using enum GameModes::GameModeState;
using Engine::Key;
using Physics::RoverBlackBox;

/// A running race with a repair kit, its screen and the repair window. The modes answer as the race mode does: repair
/// mode stops time, opens the window and blends to the repair view; its end goes back to the race camera and the race.
class RepairWindowTest : public RaceScreenTest {
protected:
    RepairWindowTest() {
        _watching = Game().OnGameStateChangeAction.Subscribe([this](auto state, auto) {
            states.push_back(state);
            switch (state) {
                case REPAIRING:
                    Engine::Time::SetScale(0);
                    Manager().OpenWindow(UiWindows::Repair);
                    Cameras().SetCameraTarget(GameCameras::RoverConstructor, &RoverBlackBox::Instance()->Owner());
                    Cameras().SelectCamera(GameCameras::Repair);
                    break;
                case REPAIRED:
                    Cameras().SelectCamera(GameCameras::Race);
                    Engine::Time::SetScale(1);
                    Manager().CloseAllWindows();
                    Game().SetGameState(GAME_RUNING);
                    break;
                default: break;
            }
        });
    }

    void SetUp() override { Show("English"); }

    /// Builds the interface in a language and starts the race with the kit, running slowly enough to repair.
    void Show(const std::string& language,
              const Construction& rover = BasicRoverWith({{"kit", "part_cave_repair_kit", {1.5f, 0}}})) {
        RebuildInterface(language);
        Manager().AddWindow<RepairWindow>(UiWindows::Repair);
        LayFlat("");
        Race(rover);
        WaitForStart();
        Manager().SetScreen(UiScreens::Race);
        RunFor(0.6);
        Game().SetGameState(RUN_GAME);
        Game().SetGameState(GAME_RUNING);
        RunFor(0.5);
        states.clear();
    }

    static RoverBlackBox& Rover() { return *RoverBlackBox::Instance(); }
    static bool IsRepairOpen() {
        const auto* window = Manager().GetWindowByType(UiWindows::Repair);
        return window && window->IsActive();
    }

    /// Through the race screen's kit button, then waits for the bars.
    void EnterRepair() {
        Tap("RaceScreen/RepairKit/Use");
        ASSERT_EQ(State(), REPAIRING);
        WaitFor("Repair/Healths/Health", 3);
    }
    /// Taps the part where the camera shows it.
    void TapPart(const std::string& name) {
        const Engine::Vec2 world(Part(name).Owner().Position());
        TapAt(Cameras().MainCamera().WorldToScreen(world));
    }
    static RPEHealthUI& BarOf(const std::string& part) {
        const auto* window = Manager().GetWindowByType<RepairWindow>(UiWindows::Repair);
        for (Engine::Object* bar : window->Owner().Find("Healths")->Children()) {
            auto* health = bar->Get<RPEHealthUI>();
            if (bar->IsActive() && health && health->ShownValue() == Part(part).Health().Value()) return *health;
        }
        throw std::runtime_error("no bar shows the health of " + part);
    }

    std::vector<GameModes::GameModeState> states;

private:
    Engine::Subscription _watching;
};

TEST_F(RepairWindowTest, ATappedPartIsMendedWithWhatTheKitsHoldAndTheThrottleGoesOn) {
    auto& cargo = Part("cargo");
    const int points = Rover().RepairPoints.Value();
    // Two repairs: the second needs more than is left.
    const int missing = points * 2 / 3;
    ASSERT_GT(points - missing, 0);
    ASSERT_LE(missing, cargo.MaxHealth());
    cargo.BringDamageToPart(static_cast<float>(missing));

    EnterRepair();
    EXPECT_EQ(Engine::Time::Scale(), 0);
    EXPECT_TRUE(Screen().Animation().IsPulsing());
    TapPart("cargo");
    ASSERT_TRUE(IsVisible("Repair/RepairRequest"));
    EXPECT_EQ(TextOf("Repair/RepairRequest/CurrentHp"),
              std::to_string(cargo.MaxHealth() - missing) + "/" + std::to_string(cargo.MaxHealth()));
    EXPECT_EQ(TextOf("Repair/RepairRequest/HpToRepair"), std::to_string(missing));
    Tap("Repair/RepairRequest/Repair");
    EXPECT_EQ(cargo.Health().Value(), cargo.MaxHealth());
    EXPECT_EQ(Rover().RepairPoints.Value(), points - missing);
    EXPECT_FALSE(IsVisible("Repair/RepairRequest"));

    cargo.BringDamageToPart(static_cast<float>(missing));
    TapPart("cargo");
    EXPECT_EQ(TextOf("Repair/RepairRequest/HpToRepair"), std::to_string(missing));
    Tap("Repair/RepairRequest/Repair");
    EXPECT_EQ(cargo.Health().Value(), cargo.MaxHealth() - missing + (points - missing));
    EXPECT_EQ(Rover().RepairPoints.Value(), 0);
    // The bar counts up to the new health, in real time.
    RunFor(RPEHealthUI::kCountTimePerPoint * (points - missing) + 0.2);
    EXPECT_EQ(BarOf("cargo").ShownValue(), cargo.Health().Value());
    // The race screen's counter has come down to nothing, with time stopped.
    RunFor(1);
    EXPECT_EQ(TextOf("RaceScreen/RepairKit/Power"), "0");

    // With the kits empty, taps propose nothing.
    TapPart("cargo");
    EXPECT_FALSE(IsVisible("Repair/RepairRequest"));

    // The pedal lies under the window, and still takes the finger.
    Tap("RaceScreen/Throttle");
    EXPECT_EQ(states, (std::vector{REPAIRING, REPAIRED, GAME_RUNING}));
    EXPECT_FALSE(IsRepairOpen());
    EXPECT_EQ(Engine::Time::Scale(), 1);
    EXPECT_FALSE(Screen().Animation().IsPulsing());
}

TEST_F(RepairWindowTest, TheBackKeyAndTheBrakeKeyEndRepairModeToo) {
    for (const Key key : {Key::Escape, Key::A}) {
        SCOPED_TRACE(key == Key::A ? "brake" : "back");
        states.clear();
        EnterRepair();
        TapKey(key);
        // The race screen's groups slide back.
        RunFor(0.5);
        EXPECT_EQ(states, (std::vector{REPAIRING, REPAIRED, GAME_RUNING}));
        EXPECT_FALSE(IsRepairOpen());
        EXPECT_EQ(Cameras().CurrentCamera(), GameCameras::Race);
    }
}

TEST_F(RepairWindowTest, CancellingOrTappingAWholePartOrNothingMendsNothing) {
    auto& cargo = Part("cargo");
    cargo.BringDamageToPart(10);
    const int damaged = cargo.Health().Value();
    const int points = Rover().RepairPoints.Value();
    EnterRepair();

    TapPart("battery");
    EXPECT_FALSE(IsVisible("Repair/RepairRequest"));
    TapAt({600, 650});
    EXPECT_FALSE(IsVisible("Repair/RepairRequest"));

    TapPart("cargo");
    ASSERT_TRUE(IsVisible("Repair/RepairRequest"));
    // The tap beside the bubble takes it away.
    TapAt({600, 650});
    EXPECT_FALSE(IsVisible("Repair/RepairRequest"));
    EXPECT_EQ(cargo.Health().Value(), damaged);
    EXPECT_EQ(Rover().RepairPoints.Value(), points);
    EXPECT_EQ(states, std::vector{REPAIRING});
}

TEST_F(RepairWindowTest, EachOpeningMakesFreshBarsOfTheHealthNow) {
    auto& cargo = Part("cargo");
    EnterRepair();
    TapKey(Key::Escape);
    RunFor(0.5);
    cargo.BringDamageToPart(10);
    EnterRepair();
    int shown = 0;
    for (const Engine::Object* bar : Find("Repair/Healths").Children()) shown += bar->IsActive();
    EXPECT_EQ(shown, static_cast<int>(Rover().GetRoverPhysicsModel().size()));
    EXPECT_EQ(BarOf("cargo").ShownValue(), cargo.MaxHealth() - 10);
}

// Small parts one cell apart, across and up: the kit beside the battery, a frame beside the front frame.
TEST_F(RepairWindowTest, TheNumbersOfSmallPartsSideBySideStandApartEachByItsPart) {
    Show("English",
         BasicRoverWith({{"kit", "part_cave_repair_kit", {2.5f, -1}}, {"side", "part_terra_frame_basic", {2.5f, -2}}}));
    for (const auto& [width, height] : {std::pair{1024, 768}, std::pair{1280, 720}, std::pair{2520, 1080}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        Resize(width, height);
        RunFrames(2);
        EnterRepair();
        const auto& camera = Cameras().MainCamera();
        const float cell = glm::distance(camera.WorldToScreen({0, 0}), camera.WorldToScreen({1, 0}));
        std::vector<Engine::Rect> bars;
        for (const Engine::Object* bar : Find("Repair/Healths").Children()) {
            const auto* health = bar->Get<RPEHealthUI>();
            if (!bar->IsActive() || !health || !health->Part()) continue;
            const Engine::Rect box = bar->Get<Engine::UiRect>()->WorldBounds();
            const Engine::Vec2 part = camera.WorldToScreen(Engine::Vec2(health->Part()->Owner().Position()));
            EXPECT_LT(glm::distance(box.Centre(), part), cell) << health->Part()->Name();
            for (const Engine::Rect& other : bars) EXPECT_FALSE(box.Overlaps(other)) << health->Part()->Name();
            bars.push_back(box);
        }
        EXPECT_EQ(bars.size(), Rover().GetRoverPhysicsModel().size());
        Screenshot("Repair_SideBySide_" + std::to_string(width) + "x" + std::to_string(height));
        TapKey(Key::Escape);
        RunFor(0.5);
    }
}

TEST_F(RepairWindowTest, LooksRight) {
    struct Size {
        int width;
        int height;
        const char* name;
    };
    for (const char* language : {"English", "ChineseSimplified"}) {
        Show(language);
        Part("cargo").BringDamageToPart(20);
        for (const Size& size : {Size{1024, 768, "4x3"}, Size{1280, 720, "16x9"}, Size{2520, 1080, "21x9"}}) {
            SCOPED_TRACE(std::string(language) + " " + size.name);
            // The bars are placed once, when the camera has come to rest.
            Resize(size.width, size.height);
            RunFrames(2);
            EnterRepair();
            TapPart("cargo");
            ExpectTextsFit();
            ExpectControlsApart();
            Screenshot(std::string("Repair_") + language + "_" + size.name);
            TapKey(Key::Escape);
            RunFor(0.5);
        }
    }
}

}  // namespace
}  // namespace Testing
