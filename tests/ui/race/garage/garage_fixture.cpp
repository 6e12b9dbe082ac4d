#include "core/packing/float_rounding.h"
#include "core/ports.h"
#include "core/texts/text_presets.h"
#include "data/game_state/game_mode_manager.h"
#include "data/progress/core_data.h"
#include "data/progress/user_profile.h"
#include "data/progress/user_progress.h"
#include "engine/draw/camera.h"
#include "engine/physics/collider.h"
#include "ui/kit/kit.h"
#include "ui/race/garage/garage_test.h"
#include "ui/race/wiring.h"
#include "ui/top_panel/top_panel.h"
#include "ui/wiring.h"
#include "world/camera/background_parallax.h"
#include "world/camera/camera_manager.h"

namespace Testing {

using namespace Engine;
using namespace Quarn;
using namespace Quarn::UI;
using Data::DataItem::RoverModelElement;
using enum GameModes::GameModeState;

namespace {

/// The offers that pop up over the garage belong to the shop.
struct NoOfferPopUps final : IPopUpPackCommand {
    void Execute(const std::any&) override {}
};

/// Holds the place of a window of the menus, which lie above the garage. Like them, it hides the garage.
class StandInWindow final : public WindowUI {
public:
    static void Build(StandInWindow& window) {
        window.HideViewBelow = true;
        Kit::AddDialog(window, 800, 500);
    }
};

}  // namespace

GarageTest::GarageTest() {
    WireUi();
    WireRaceUi();
    PopUpPackCommandPort.Wire<NoOfferPopUps>();
    // With the first mission only, the garage would send the rover off at once.
    Data::CoreData::BasicUserProgress().UnlockMissions({"l1_m2"});
    Game().SetGameState(TO_MAIN_MENU_FROM_INNACTIVE);
    Game().SetGameState(IN_MAIN_MENU);
}

void GarageTest::RebuildInterface(const std::string& language) {
    if (const auto former = UIManager::Find()) former->Owner().DestroyNow();
    Presets::TextPresets::LoadLanguage(language);
    UIManager& manager = UIManager::Create();
    manager.AddScreen<RoverConstructorScreen>(UiScreens::Constructor);
    for (const UiWindows window : {UiWindows::PartProgression, UiWindows::Missions}) {
        manager.AddWindow<StandInWindow>(window);
    }
    RunFrames();
}

void GarageTest::OpenGarage(const Construction& rover) {
    Backend::StoredRover stored;
    for (const Placed& part : rover) {
        stored.push_back({part.id, part.name, FloatRounding::ToSubclassPositionFromV3(part.at), part.rotation});
    }
    Data::CoreData::BasicUserProgress().SaveCompanyRoverConstruction(stored);
    Data::CoreData::BasicUserProfile().RoverDataModel.Force(std::nullopt);

    // The planet of the mission stands behind the garage.
    if (!std::exchange(_isLaid, true)) LayFlat("");
    CameraManagment::Parallax::BackgroundParallax::Instance()->Reset();
    Manager().TopPanel().Owner().SetActive(true);
    Manager().TopPanel().SetVisible(true);
    Constructor().SetConstructorWorldPos({0, 0});
    Cameras().SelectCamera(CameraManagment::GameCameras::RoverConstructor);
    Cameras().SetCameraTarget(CameraManagment::GameCameras::RoverConstructor, &Constructor().Owner());
    Constructor().ShowConstructor();
    Manager().SetScreen(UiScreens::Constructor);
    RunFor(0.8);
    // The shop's tip of the first opening takes the first touch. It is given in a corner: a touch on the middle of the
    // catcher also reaches the part of the grid below it, and lifts that part.
    if (IsVisible("TipCatcher")) TapAt({10, 10});
    RunFor(0.3);
}

RoverModelElement& GarageTest::OnGrid(const std::string& name) {
    for (RoverModelElement* part : Constructor().PartsOnGrid()) {
        if (part->Name() == name) return *part;
    }
    ADD_FAILURE() << name << " is not on the grid";
    throw std::out_of_range(name);
}

bool GarageTest::IsOnGrid(const std::string& name) {
    return std::ranges::any_of(Constructor().PartsOnGrid(),
                               [&](const RoverModelElement* part) { return part->Name() == name; });
}

Vec2 GarageTest::GridPoint(Vec2 cells) {
    return Cameras().MainCamera().WorldToScreen(Constructor().Owner().TransformPoint(cells));
}

Vec2 GarageTest::ScreenPointOf(const RoverModelElement& part) {
    return Cameras().MainCamera().WorldToScreen(part.PartPolygon().Bounds().Centre());
}

std::string GarageTest::Say(Presets::InGameText key) {
    return Presets::TextPresets::GetLocalization(key);
}

}  // namespace Testing
