#include <algorithm>
#include <cctype>
#include <filesystem>

#include "core/settings.h"
#include "data/config/game_config.h"
#include "data/game_state/game_mode_manager.h"
#include "data/progress/core_data.h"
#include "data/progress/user_progress.h"
#include "engine/scene/scenes.h"
#include "engine/storage/files.h"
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

struct Damage {
    /// Below the content folder.
    std::string file;
    std::string text;
};

/// The game started on a copy of its shipped files, one of which is damaged.
class StartUpOnADamagedFile : public Player, public testing::WithParamInterface<Damage> {
protected:
    void SetUp() override {
        options.contentFolder = shipped.Path() / "content";
        std::filesystem::copy(ContentFolder(), options.contentFolder, std::filesystem::copy_options::recursive);
        Files::WriteAtomically(options.contentFolder / GetParam().file, GetParam().text);
        RestartEngine();
        // Some files are read as the game starts, outside any frame: the program tells of those as a frame would.
        try {
            Player::SetUp();
        } catch (const Log::Fatal& fault) {
            Log::Stop(fault);
        }
    }

    TemporaryFolder shipped;
};

// A game that went on without the file would hang on the splash or the loading screen, or race on no ground.
TEST_P(StartUpOnADamagedFile, StopsWithOneMessageThatNamesTheFileAndTheMend) {
    const std::string file = (options.contentFolder / GetParam().file).string();
    log.ExpectError(file + " cannot be used");
    ASSERT_TRUE(RunUntil([&] { return log.Has(file); }, 30));
    EXPECT_EQ(log.Count("The game's files are damaged"), 1);
    EXPECT_THAT(Log::TakeFatal(),
                testing::Optional(testing::AllOf(testing::HasSubstr(file), testing::HasSubstr("Installing the game"))));
}

INSTANTIATE_TEST_SUITE_P(Shipped, StartUpOnADamagedFile,
                         testing::Values(Damage{"labels.json", "{"}, Damage{"labels.json", R"({"cdn": 1})"},
                                         Damage{"settings.json", "{"}, Damage{"TableTool/allInOne.json", "{"},
                                         Damage{"Config/game_config.json", "{"}, Damage{"Config/English.json", "{"},
                                         Damage{"Assets/GameData/AAResources/DataStorage/AllParts.json", "{}"},
                                         Damage{"Config/profile.json", "{"}, Damage{"tracks/l1_m1.json", "{"},
                                         Damage{"planets/terra.json", "{}"}, Damage{"camera.json", "{}"},
                                         Damage{"pilot.json", "{"}, Damage{"sound/clips.json", "{}"}),
                         [](const testing::TestParamInfo<Damage>& damage) {
                             std::string name = std::to_string(damage.index) + "_" + damage.param.file;
                             std::ranges::replace_if(
                                 name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
                             return name;
                         });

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
