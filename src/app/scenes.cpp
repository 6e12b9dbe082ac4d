/*
 * Registers, under each scene's name, the function that fills it with objects. The root filler
 * makes the lasting managers: the windows, the audio, the tutorial, and the `GameManager` with its
 * fader and loading screen. The uber filler builds the world and the rover's objects, then hands
 * the main camera to that same `GameManager`, so the root has to be filled before it.
 */
#include "app/scenes.h"

#include "debug/cheat_ui.h"
#include "economy/wiring.h"
#include "engine/draw/camera.h"
#include "engine/scene/scenes.h"
#include "flow/game_manager.h"
#include "flow/loading/loading_screen.h"
#include "flow/loading/scene_names.h"
#include "flow/splash/splash.h"
#include "flow/tutorial/tutorial_manager.h"
#include "rover/garage/rover_constructor.h"
#include "rover/rover_builder.h"
#include "ui/fader/fader_controller.h"
#include "ui/kit/kit.h"
#include "ui/menus/wiring.h"
#include "ui/race/wiring.h"
#include "ui/windows/ui_manager.h"
#include "world/audio/audio_manager.h"
#include "world/camera/camera_manager.h"
#include "world/ghost/replay_controller.h"
#include "world/world_scene.h"

namespace Brassmoor {

using namespace Engine;
using namespace Quarn;
using namespace Quarn::UI::Kit;

namespace {

// Gives back the canvas's object, not the canvas, so that a caller can add a component to it or
// build children under it.
Object& CreateCanvas(std::string name, int order) {
    return Object::Create(std::move(name)).Add<Canvas>(order).Owner();
}

void FillSplash() {
    CreateCanvas("Splash", CanvasOrder::kInterface).Add<Splash>();
}

void FillRoot() {
    UI::UIManager& manager = UI::UIManager::Create();
    AddMenusUiWindows(manager);
    AddRaceUiWindows(manager);
    AddEconomyWindows(manager);
    Object::Create("AudioManager").Add<Audio::AudioManager>();
    Object::Create("TutorialManager").Add<Tutorial::TutorialManager>();

    auto& game = Object::Create("GameManager").Add<GameManager>();
    // The fader comes before the loading screen, which is built as a box inside the fader's
    // default cover.
    game.FaderController = game.Owner().Add<UI::FaderController>();
    Object& cover = game.FaderController->DefaultCover();
    game.LoadingScreen = AddBox(cover, "LoadingScreen", At::Fill()).Owner().Add<LoadingScreen>();
    Cheat::CheatUI::Create();
}

// One order below the canvas of the splash.
void FillLoading() {
    AddImage(CreateCanvas("Loading", CanvasOrder::kInterface - 1), "Backdrop", At::Fill(), "", kInk);
}

void FillUber() {
    BuildWorldScene();
    Object::Create("RoverConstructor").Add<RoverConstructor>();
    Object::Create("RoverBuilder").Add<RoverBuilder>();
    Object::Create("ReplayController").Add<ReplaySystem::ReplayController>();
    // Comes after the world is built, and searches inactive objects too, so that a camera manager
    // which is switched off is still found.
    GameManager::Instance()->MainCamera = Scenes::Find<CameraManagment::CameraManager>(Inactive::Include)->MainCamera();
}

}  // namespace

void RegisterScenes() {
    Scenes::Register(SceneNames::kSplash, FillSplash);
    Scenes::Register(SceneNames::kRoot, FillRoot);
    Scenes::Register(SceneNames::kLoading, FillLoading);
    Scenes::Register(SceneNames::kUber, FillUber);
}

}  // namespace Brassmoor
