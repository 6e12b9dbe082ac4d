#include "core/settings.h"
#include "data/config/game_config.h"
#include "data/game_state/game_mode_manager.h"
#include "data/progress/core_data.h"
#include "data/progress/user_progress.h"
#include "engine/scene/scenes.h"
#include "flow/game_manager.h"
#include "flow/splash/aa_downloader.h"
#include "play/player.h"
#include "support/http_server.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Quarn;
using enum GameModes::GameModeState;
using testing::UnorderedElementsAre;

using StartUp = Player;

TEST_F(StartUp, ANewPlayerGoesFromTheSplashToTheFirstMissionsStart) {
    EXPECT_TRUE(IsVisible("Splash"));
    Screenshot("splash");
    WaitFor([&] { return ShowsText("Loading the planet"); });
    RunFor(0.3);
    ExpectTextsFitEveryScreen();
    Screenshot("loading_screen");

    WaitForState(WAITING_RUN);
    WaitUntilGone("LoadingScreen");
    EXPECT_EQ(Progress().ActiveCompanyMissionID().Value(), "l1_m1");
    EXPECT_THAT(Scenes::LoadedNames(), UnorderedElementsAre("_root", "uber"));
    EXPECT_TRUE(GameManager::IsFirstLaunch());

    const auto offerStart = GameConfig::NewPeoplePackAppearTime();
    Restart(std::chrono::hours(1));
    WaitForState(WAITING_RUN);
    EXPECT_FALSE(GameManager::IsFirstLaunch());
    EXPECT_EQ(GameConfig::NewPeoplePackAppearTime(), offerStart);
}

TEST_F(StartUp, AReloadTakesTheGameDownAndBringsItBack) {
    WaitForState(WAITING_RUN);
    WaitUntilGone("LoadingScreen");
    const Ref<Object> oldGarage = Scenes::FindObject("RoverConstructor");
    GameModes::GameModeManager::Instance()->SetGameState(RELOAD_GAME);
    WaitForState(TO_MAIN_MENU_FROM_LOADER);
    WaitForState(WAITING_RUN);
    WaitUntilGone("LoadingScreen");
    EXPECT_EQ(oldGarage, nullptr);
    EXPECT_THAT(Scenes::LoadedNames(), UnorderedElementsAre("_root", "uber"));
}

class StartUpOnline : public Player {
protected:
    void BeforeLaunch() override { Settings::Override("ntp.url", server.Url("/time")); }

    HttpServer server;
};

TEST_F(StartUpOnline, WaitsForTheTimeServerAndTriesAgain) {
    ASSERT_TRUE(AwaitUntil([&] { return ShowsText("Could not connect"); }));
    EXPECT_EQ(State(), TO_MAIN_MENU_FROM_LOADER);
    server.Serve("/time", {.headers = {{"Date", "Tue, 10 Jun 2025 12:00:00 GMT"}}});
    RunFor(3);
    EXPECT_TRUE(AwaitUntil([&] { return State() == WAITING_RUN; }, 30));
}

TEST_F(EngineTest, TheDownloaderNamesSizesAndReportsMissingContent) {
    AADownloader& downloader = AADownloader::CreateInstance({"no_such_label"});
    for (const auto& [bytes, text] :
         std::map<int, std::string>{{1023, "1023 b"}, {1024, "1.0 kb"}, {1048575, "1024.0 kb"}, {1048576, "1.0 mb"}}) {
        downloader.DownloadSize = bytes;
        EXPECT_EQ(downloader.DisplayDownloadSize(), text);
    }

    std::optional<AADownloaderErrorType> error;
    const Subscription listening = downloader.OnError.Subscribe([&](AADownloaderErrorType type) { error = type; });
    log.ExpectError("no_such_label");
    downloader.StartDownload();
    RunFrames(10);
    EXPECT_EQ(error, AADownloaderErrorType::GetDownloadSizeAsync);
}

}  // namespace
}  // namespace Testing
