/*
 * Starts the game, builds the command queue that leads to the main menu, and can run the start
 * again. `OnStart` and `ReloadGame` both enter through `GDPR`, which clears the game state and
 * calls `Init`; that stores the launch flag and sets the state that stands for the way from the
 * loader to the menu. `LoadMenu` only assembles its steps, and its complete handler sets the menu
 * state. The rest reacts to updates, to the focus and to requests for the time scale or the main
 * camera.
 */
#include "flow/game_manager.h"

#include <locale>

#include "core/commands/scene_commands.h"
#include "core/presets/prefs_presets.h"
#include "core/time/time_manager.h"
#include "core/tools/main_thread_queue.h"
#include "data/game_state/game_mode_manager.h"
#include "engine/draw/camera.h"
#include "engine/scene/time.h"
#include "engine/storage/preferences.h"
#include "flow/loading/loading_commands.h"
#include "flow/loading/resource_commands.h"
#include "flow/loading/scene_names.h"
#include "flow/modes/menu_commands.h"
#include "flow/startup/create_console_command.h"
#include "flow/startup/data_commands.h"
#include "flow/startup/init_audio_manager_command.h"
#include "flow/startup/network_commands.h"
#include "sdk/analytics/zozavo_rirar.h"
#include "sdk/lumo_sdk.h"
#include "sdk/lumo_sdk_extension.h"
#include "ui/windows/window_commands.h"
#include "world/track/init_track_command.h"

using namespace Engine;
using namespace Lumo;
using namespace Quarn;
using namespace Quarn::ResourcesManagment;
using namespace Quarn::SceneManagment;
using namespace CoreToolkit::Command;
using GameModes::GameModeManager;
using GameModes::GameModeState;

namespace {

constexpr int kFrameRate = 60;

}  // namespace

// Not OnCreate: the flow begins with requests to the scene's other objects, which are all awake only now.
void GameManager::OnStart() {
    // Taken first, so that a duration measured from it includes the set-up below.
    ZozavoRirar::Instance().StartLoadingTime = static_cast<float>(Time::Now());
    Time::SetTargetFrameRate(kFrameRate);
    Utils::Threading::MainThreadQueue::Init();
    GDPR();
}

void GameManager::GDPR() {
    GameModeManager::Instance()->SetGameState(GameModeState::NONE);
    Init();
}

void GameManager::Init() {
    // Numbers and dates are written and read the same way whatever the device's language.
    std::locale::global(std::locale::classic());
    // The first start finds no key and stores 1; any later one finds the key and stores 0.
    // `ReloadGame` comes through here too, so after a reload in the very first session the flag is
    // already 0.
    Preferences::SetInt(Presets::PrefsPresets::IsFirstLaunch, !Preferences::Has(Presets::PrefsPresets::IsFirstLaunch));
    GameModeManager::Instance()->SetGameState(GameModeState::TO_MAIN_MENU_FROM_LOADER);
}

// Ask only after `Init`. Before it, the stored value is still the one from the previous start.
bool GameManager::IsFirstLaunch() {
    return Preferences::GetInt(Presets::PrefsPresets::IsFirstLaunch) == 1;
}

std::shared_ptr<QueueCommand> GameManager::LoadMenu(bool isFirstLoad) {
    auto queue = std::make_shared<QueueCommand>();
    // These steps run once per start and come before the scenes, because `LoadResourcesCommand`
    // further down asks the user's progress for the current mission.
    if (isFirstLoad) {
        queue->Add<NtpSyncCommand>();
        queue->Add<ClearDataCommand>();
        queue->Add<Data::LoadDataCommand>();
        queue->Add<LoadLocalServiceCommand>();
        queue->Add<LoadProgressCommand>();
        queue->Add<PreparePrefDataCommand>();
        queue->Add<LoginCommand>();
        queue->Add<GenerateTimersCommand>();
        queue->Add<ChooseGameStateCommand>();
        queue->Add<InitAudioManagerCommand>();
    }
    queue->Add<LoadLoadingCommand>();
    // Placed after `LoadLoadingCommand`, which has unloaded scenes by then, so that what they
    // alone were using can go as well.
    if (!isFirstLoad) queue->Add<UnloadUnusedCommand>();
    queue->Add<LoadUberSceneCommand>();
    queue->Add<LoadResourcesCommand>();
    queue->Add<Track::InitTrackCommand>();
    if (isFirstLoad) queue->Add<CreateConsoleCommand>();
    // The state changes only when the whole queue is done, not when the scene appears.
    queue->AddCompleteHandler(
        [](ICommand&) { GameModeManager::Instance()->SetGameState(GameModeState::IN_MAIN_MENU); });
    return queue;
}

void GameManager::ReloadGame() {
    const auto queue = std::make_shared<QueueCommand>();
    // The cover comes first and is lifted by the last step, so that the exchange of scenes in
    // between stays hidden.
    queue->Add<SceneFadeCommand>(false, UI::FaderTypeEnum::Default);
    queue->Add<UI::CloseAllWindowsCommand>();
    queue->Add<UI::SetScreenCommand>(UI::UiScreens::None);
    // The start that follows puts the stored rover on the grid.
    queue->Add<LeaveGarageWithSaveCommand>();
    queue->Add<LoadLoadingCommand>();
    queue->Add<UnloadUnusedCommand>();
    // The handler belongs to this one step: the flow starts again as soon as the loading scene is
    // gone, not at the end of the queue.
    queue->Add<UnloadSceneCommand>(SceneNames::kLoading).AddCompleteHandler([](ICommand&) { GDPR(); });
    queue->Add<SceneFadeCommand>(true, UI::FaderTypeEnum::Default);
    queue->Execute();
}

void GameManager::SetTimeScale(float newTimeScale) {
    Time::SetScale(newTimeScale);
}

void GameManager::CloseMainCameraRenderer() const {
    // Without a game scene there is no camera, and the call does nothing.
    if (MainCamera) MainCamera->SetEnabled(false);
}

void GameManager::OpenMainCameraRenderer() const {
    if (MainCamera) MainCamera->SetEnabled(true);
}

void GameManager::OnUpdate() {
    if (ZozavoRirar::Instance().HasLogin) LumoSdkExtension::TryDoEventFirstTouch(LumoSdk::Instance());
}

void GameManager::OnFocusChanged(bool focused) {
    const Ref<GameModeManager> game = GameModeManager::Instance();
    // Only a running race is paused; other states stay as they are. Getting the focus back does
    // not resume it.
    if (!focused && game->State() == GameModeState::GAME_RUNING) game->SetGameState(GameModeState::PAUSE);
}
