#include "ui/race/windows/repair_window.h"

#include "core/texts/text_presets.h"
#include "engine/draw/camera.h"
#include "engine/scene/time.h"
#include "rover/race/rover_black_box.h"
#include "ui/windows/ui_manager.h"
#include "ui/wiring.h"
#include "world/track_test.h"

namespace Testing {
namespace {

using namespace Quarn;
using namespace Quarn::UI;
using CameraManagment::GameCameras;
using enum GameModes::GameModeState;
using Physics::RoverBlackBox;

/// A running race on a real track and camera, with the repair window over it. The modes answer as the race mode does:
/// repair mode stops time, opens the window and blends to the repair view; its end goes back to the race.
class RepairWindowTest : public TrackTest {
protected:
    RepairWindowTest() {
        WireUi();
        _watching = Game().OnGameStateChangeAction.Subscribe([this](auto state, auto) {
            states.push_back(state);
            if (state == REPAIRING) {
                Engine::Time::SetScale(0);
                UIManager::Instance()->OpenWindow(UiWindows::Repair);
                Cameras().SetCameraTarget(GameCameras::RoverConstructor, &RoverBlackBox::Instance()->Owner());
                Cameras().SelectCamera(GameCameras::Repair);
            } else if (state == REPAIRED) {
                Cameras().SelectCamera(GameCameras::Race);
                Engine::Time::SetScale(1);
                UIManager::Instance()->CloseAllWindows();
                Game().SetGameState(GAME_RUNING);
            }
        });
    }

    void SetUp() override {
        if (const auto former = UIManager::Find()) former->Owner().DestroyNow();
        UIManager::Create().AddWindow<RepairWindow>(UiWindows::Repair);
        LayFlat("");
        Race(BasicRoverWith({{"kit", "part_cave_repair_kit", {1.5f, 0}}}));
        FakeGameModes::EnterRace();
        RunFor(0.5);
        states.clear();
    }

    static RoverBlackBox& Rover() { return *RoverBlackBox::Instance(); }
    static bool IsRepairOpen() {
        const auto* window = UIManager::Instance()->GetWindowByType(UiWindows::Repair);
        return window && window->IsActive();
    }

    /// Asks for repair mode, as the race screen's kit button does, and waits for the bars.
    void EnterRepair() {
        Game().SetGameState(REPAIRING);
        WaitFor("Repair/Healths/Health", 3);
    }
    /// Taps the part where the camera shows it.
    void TapPart(const std::string& name) {
        const Engine::Vec2 world(Part(name).Owner().Position());
        TapAt(Cameras().MainCamera().WorldToScreen(world));
    }

    std::vector<GameModes::GameModeState> states;

private:
    Engine::Subscription _watching;
};

TEST_F(RepairWindowTest, ATappedPartIsMendedWithWhatTheKitsHoldAndThePedalGoesOn) {
    auto& cargo = Part("cargo");
    const int points = Rover().RepairPoints.Value();
    // Two repairs: the second needs more than is left.
    const int missing = points * 2 / 3;
    ASSERT_GT(points - missing, 0);
    ASSERT_LE(missing, cargo.MaxHealth());
    cargo.BringDamageToPart(static_cast<float>(missing));

    EnterRepair();
    EXPECT_EQ(Engine::Time::Scale(), 0);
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

    // With the kits empty, taps propose nothing.
    TapPart("cargo");
    EXPECT_FALSE(IsVisible("Repair/RepairRequest"));

    world->gas = true;
    RunFrames(2);
    world->gas = false;
    EXPECT_EQ(states, (std::vector{REPAIRING, REPAIRED, GAME_RUNING}));
    EXPECT_FALSE(IsRepairOpen());
    EXPECT_EQ(Engine::Time::Scale(), 1);
}

TEST_F(RepairWindowTest, TheBackKeyAndTheBrakeEndRepairModeToo) {
    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "key" : "brake");
        states.clear();
        EnterRepair();
        if (byKey) {
            TapKey(Engine::Key::Escape);
        } else {
            world->brake = true;
            RunFrames(2);
            world->brake = false;
        }
        RunFrames(2);
        EXPECT_EQ(states, (std::vector{REPAIRING, REPAIRED, GAME_RUNING}));
        EXPECT_FALSE(IsRepairOpen());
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
    TapAt({5, 5});
    EXPECT_FALSE(IsVisible("Repair/RepairRequest"));

    TapPart("cargo");
    ASSERT_TRUE(IsVisible("Repair/RepairRequest"));
    // The tap beside the bubble takes it away.
    TapAt({5, 5});
    EXPECT_FALSE(IsVisible("Repair/RepairRequest"));
    EXPECT_EQ(cargo.Health().Value(), damaged);
    EXPECT_EQ(Rover().RepairPoints.Value(), points);
    EXPECT_EQ(states, std::vector{REPAIRING});
}

TEST_F(RepairWindowTest, EachOpeningMakesFreshBarsOfTheHealthNow) {
    auto& cargo = Part("cargo");
    EnterRepair();
    TapKey(Engine::Key::Escape);
    RunFrames(2);
    cargo.BringDamageToPart(10);
    EnterRepair();
    const auto bars = Find("Repair/Healths").Children();
    int active = 0;
    for (const Engine::Object* bar : bars) active += bar->IsActive();
    EXPECT_EQ(active, static_cast<int>(Rover().GetRoverPhysicsModel().size()));
    EXPECT_TRUE(ShowsText(std::to_string(cargo.Health().Value()) + "/" + std::to_string(cargo.MaxHealth())));
}

TEST_F(RepairWindowTest, LooksRight) {
    struct Screen {
        int width;
        int height;
        const char* name;
    };
    Part("cargo").BringDamageToPart(20);
    for (const char* language : {"English", "ChineseSimplified"}) {
        Presets::TextPresets::LoadLanguage(language);
        for (const Screen& screen : {Screen{1024, 768, "4x3"}, Screen{1280, 720, "16x9"}, Screen{2520, 1080, "21x9"}}) {
            SCOPED_TRACE(std::string(language) + " " + screen.name);
            // The bars are placed once, when the camera has come to rest.
            Resize(screen.width, screen.height);
            EnterRepair();
            TapPart("cargo");
            ExpectTextsFit();
            Screenshot(std::string("Repair_") + language + "_" + screen.name);
            TapKey(Engine::Key::Escape);
            RunFrames(2);
        }
    }
}

}  // namespace
}  // namespace Testing
