#include <algorithm>
#include <cctype>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "core/settings.h"
#include "data/config/game_config.h"
#include "data/currency/currency_manager.h"
#include "data/game_state/game_mode_manager.h"
#include "data/progress/core_data.h"
#include "data/progress/user_progress.h"
#include "data/service/local_service.h"
#include "engine/scene/scenes.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "flow/game_manager.h"
#include "flow/splash/aa_downloader.h"
#include "play/player.h"
#include "support/http_server.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Quarn;
using enum GameModes::GameModeState;
using Backend::LocalService::KEY_SERVICE_PROFILE;
using testing::UnorderedElementsAre;

using StartUp = Player;

int Balance(CurrencyTypes type) {
    return GameCurrency::CurrencyManager::GetCurrency(type).Balance().Value();
}

TEST_F(StartUp, ANewPlayerGoesFromTheSplashToTheFirstMissionsStart) {
    EXPECT_TRUE(IsVisible("Splash"));
    Screenshot("splash");
    WaitFor([&] { return ShowsText("Loading the planet"); });
    RunFor(0.3);
    ExpectTextsFitEveryScreen();
    Screenshot("loading_screen");

    WaitForState(WAITING_RUN);
    WaitUntilGone("LoadingScreen");
    EXPECT_FALSE(ShowsText("saves")) << "a new player has lost nothing";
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

/// A player who won the first mission and came back to the garage, whose saves are then damaged or lost before a start.
class StartUpOnHarmedSaves : public Player {
protected:
    void SetUp() override {
        Player::SetUp();
        WinTheFirstMissionOnTheThrottle();
        Restart();
        WaitForTheGarageInFront();
    }
    void BeforeOpeningSaves() override {
        if (harmFiles) std::exchange(harmFiles, {})(dataFolder.Path());
    }
    void BeforeLaunch() override {
        if (harmProfile) Preferences::SetString(KEY_SERVICE_PROFILE, std::exchange(harmProfile, {})(StoredProfile()));
    }

    static std::string StoredProfile() { return Preferences::GetString(KEY_SERVICE_PROFILE); }
    static std::optional<std::string> BackupProfile() { return Preferences::GetStringFromBackup(KEY_SERVICE_PROFILE); }

    /// The start that follows says `notice`, and reaches the garage with the win and the coins of the last good start.
    void ExpectTheLastGoodStartBack(const std::string& notice, const std::string& shot = {}) {
        const int coins = Balance(CurrencyTypes::COINS);
        const std::optional<std::string> goodBackup = BackupProfile();
        Restart();
        WaitFor([&] { return ShowsText(notice); }, 20);
        EXPECT_EQ(BackupProfile(), goodBackup) << "the backup waits until the start has proved good";
        if (!shot.empty()) {
            ExpectTextsFit();
            Screenshot(shot);
        }
        WaitForState(IN_MAIN_MENU, 30);
        EXPECT_TRUE(Progress().CompanyMissions().Value().at("l1_m1")->IsCompleted) << notice;
        EXPECT_EQ(Balance(CurrencyTypes::COINS), coins) << notice;
        // Until the notice has had its time, the next start would tell it again, whatever it finds.
        EXPECT_TRUE(RunUntil([&] { return !ShowsText(notice); }, 20)) << notice;
        RunFrames(2);
    }

    std::function<void(const std::filesystem::path&)> harmFiles;
    std::function<std::string(const std::string&)> harmProfile;
};

TEST_F(StartUpOnHarmedSaves, ADamagedProfileIsToldAndTheLastGoodStartComesBack) {
    log.ExpectError("the stored profile is damaged");
    const auto edited = [](const std::function<void(nlohmann::json&)>& edit) {
        return [edit](const std::string& text) {
            auto profile = nlohmann::json::parse(text);
            edit(profile);
            return profile.dump();
        };
    };
    const std::function<std::string(const std::string&)> harms[] = {
        [](const std::string&) { return "{}"; },
        [](const std::string& text) { return text.substr(0, text.size() / 2); },
        edited([](auto& profile) { profile["wallet"] = "coins"; }),
        edited([](auto& profile) { profile["wallet"][0]["count"] = -30; }),
        // The garage would build and join every part before the player saw it, for minutes.
        edited([](auto& profile) { profile["garage_1"] = std::vector(10000, profile["garage_1"][0]); }),
    };
    for (const auto& harm : harms) {
        harmProfile = harm;
        ExpectTheLastGoodStartBack("Damaged saves were set aside; the copy from the last good start is used.",
                                   &harm == harms ? "damaged_profile_notice" : "");
    }
    EXPECT_EQ(Preferences::GetString(KEY_SERVICE_PROFILE + std::string("_damaged_1")), "{}");
    EXPECT_TRUE(Preferences::Has(KEY_SERVICE_PROFILE + ("_damaged_" + std::to_string(std::size(harms)))))
        << "each harm was found";
}

// A start that is killed before the player was told of the damage leaves that to the next, which tells it until the
// notice has had its time on screen.
TEST_F(StartUpOnHarmedSaves, TheNoticeOfADamagedStoreOutlivesAKill) {
    constexpr char kNotice[] = "Damaged saves were set aside; the copy from the last good start is used.";
    log.ExpectError("the store is damaged");
    harmFiles = [](const std::filesystem::path& folder) {
        Files::WriteAtomically(folder / "preferences.db", std::string(5000, 'x'));
    };
    Restart();
    WaitFor([&] { return ShowsText(kNotice); }, 20);
    RestartAfterAKill();
    WaitFor([&] { return ShowsText(kNotice); }, 20);
    WaitForState(IN_MAIN_MENU, 30);
    EXPECT_TRUE(Progress().CompanyMissions().Value().at("l1_m1")->IsCompleted);
    RunFor(10);
    EXPECT_FALSE(ShowsText(kNotice));

    Restart();
    WaitForState(IN_MAIN_MENU, 30);
    RunFor(1);
    EXPECT_FALSE(ShowsText(kNotice)) << "told once it had its time on screen";
}

// The state machine is in the menu well before the player sees the garage: a start that hangs or fails in between must
// not make its saves the backup.
TEST_F(StartUpOnHarmedSaves, TheBackupIsRenewedOnlyOnceTheGarageIsInFrontOfThePlayer) {
    Progress().SetCurrency({4321, CurrencyTypes::COINS});
    const std::optional<std::string> before = BackupProfile();
    Restart();
    WaitForState(IN_MAIN_MENU, 30);
    EXPECT_EQ(BackupProfile(), before);
    WaitForTheGarageInFront();
    EXPECT_EQ(BackupProfile(), StoredProfile());
    EXPECT_NE(BackupProfile(), before);
}

// A rover whose cockpit the game does not know could never be raced: the first rover stands in, and the player hears
// of it, after the notice of a damaged store that came first, which it does not hide.
TEST_F(StartUpOnHarmedSaves, ARoverThatCannotBeUsedIsToldAndTheFirstTakesItsPlace) {
    log.ExpectError("the store is damaged");
    harmFiles = [](const std::filesystem::path& folder) {
        Files::WriteAtomically(folder / "preferences.db", std::string(5000, 'x'));
    };
    harmProfile = [](const std::string& text) {
        auto profile = nlohmann::json::parse(text);
        for (auto& part : profile["garage_1"]) {
            if (part["ID"].get<std::string>().find("cockpit") != std::string::npos) part["ID"] = "part_gone_cockpit";
        }
        return profile.dump();
    };
    Restart();
    WaitFor([&] { return ShowsText("Damaged saves were set aside; the copy from the last good start is used."); }, 20);
    RunFor(7);
    EXPECT_FALSE(ShowsText("The saved rover could not be used")) << "it waits for its turn";
    WaitFor([&] { return ShowsText("The saved rover could not be used; the first rover takes its place."); }, 20);
    WaitForState(IN_MAIN_MENU, 30);
    EXPECT_TRUE(std::ranges::any_of(Progress().Garage_1(),
                                    [](const auto& part) { return part.ID == "part_terra_cockpit_basic"; }));
}

// Also what a kill leaves in the instant after the damaged store was set aside, before it was made again.
TEST_F(StartUpOnHarmedSaves, AMissingStoreIsToldAndMadeAgainFromTheBackup) {
    log.ExpectError("the store is missing");
    harmFiles = [](const std::filesystem::path& folder) {
        std::filesystem::rename(folder / "preferences.db", folder / "preferences.damaged-1.db");
    };
    ExpectTheLastGoodStartBack("The saves were missing; the copy from the last good start is used.",
                               "missing_store_notice");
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

/// A folder stands in a file's place.
constexpr char kFolder[] = "";

struct Damage {
    /// Below the content folder.
    std::string file;
    /// Or `kFolder`.
    std::string text;
    /// What the message says of the file, after its name.
    std::string says = "cannot be used";
};

/// A sound track but for its second object.
std::string TrackWith(const std::string& object) {
    return R"({"planet": "terra", "finish": 220, "terrain": [{"ground": "grass", "path": "0 0, 300 0"}],
        "objects": [{"kind": "energy", "x": 20}, )" +
           object + "]}";
}

/// The game started on a copy of its shipped files, one of which is damaged.
class StartUpOnADamagedFile : public Player, public testing::WithParamInterface<Damage> {
protected:
    void SetUp() override {
        options.contentFolder = shipped.Path() / "content";
        std::filesystem::copy(ContentFolder(), options.contentFolder, std::filesystem::copy_options::recursive);
        const std::filesystem::path damaged = options.contentFolder / GetParam().file;
        if (GetParam().text == kFolder) {
            std::filesystem::remove(damaged);
            std::filesystem::create_directory(damaged);
        } else {
            Files::WriteAtomically(damaged, GetParam().text);
        }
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
    EXPECT_THAT(Log::TakeFatal(), testing::Optional(testing::AllOf(testing::HasSubstr(file + " cannot be used"),
                                                                   testing::HasSubstr(GetParam().says),
                                                                   testing::HasSubstr("Installing the game"))));
    // Every shipped file is read before the saves are opened.
    EXPECT_TRUE(std::filesystem::is_empty(dataFolder.Path()));
}

INSTANTIATE_TEST_SUITE_P(
    Shipped, StartUpOnADamagedFile,
    testing::Values(
        // Cut short, or not JSON at all.
        Damage{"labels.json", "{"}, Damage{"settings.json", "{"}, Damage{"TableTool/allInOne.json", "{"},
        Damage{"Config/game_config.json", "{"}, Damage{"Config/English.json", "{"}, Damage{"Config/profile.json", "{"},
        Damage{"tracks/l1_m1.json", "{"}, Damage{"pilot.json", "{"},
        // JSON of another shape.
        Damage{"labels.json", R"({"cdn": 1})"}, Damage{"labels.json", "{}", R"(the entry "cdn" is missing)"},
        Damage{"TableTool/allInOne.json", "{}", R"(the entry "exchangeProduct.Data" holds no row)"},
        Damage{"TableTool/allInOne.json", "[]", "must hold an object"},
        Damage{"TableTool/allInOne.json", R"({"agenda": {"Data": [{"Id": "one"}]}})",
               R"(the entry "agenda.Data[0].Id" holds "one"; it must hold a whole number)"},
        Damage{"Config/English.json", "{}", R"(the entry "current_language" is missing)"},
        Damage{"Config/English.json", "[]", "not an object"},
        Damage{"Config/ChineseSimplified.json", R"({"ok": 1})", R"(the entry "ok" is not a text)"},
        Damage{"Config/game_config.json", "[]"}, Damage{"Config/profile.json", "[]"},
        Damage{"Assets/GameData/AAResources/DataStorage/AllParts.json", "{}", R"(the entry "Items" is missing)"},
        Damage{"Assets/GameData/AAResources/DataStorage/AllMissions.json", "[]"},
        Damage{"tracks/l1_m1.json", "[]", "must hold an object"}, Damage{"planets/terra.json", "{}"},
        // A later mission's track, whole at its top and wrong deep inside, as its race would find it.
        Damage{"tracks/l4_m6.json", TrackWith(R"({"kind": "coins", "x": 40, "count": 5, "arc": 1e30})"),
               "objects[1].arc: takes coin 2 to y ="},
        Damage{"tracks/l5_m8.json", TrackWith(R"({"kind": "dragon", "x": 40})"), "objects[1].kind: there is no kind"},
        Damage{"tracks/l3_m7.json",
               R"({"planet": "terra", "finish": 220, "terrain": [{"ground": "grass", "path": "0 0, 1e30 0"}]})",
               R"(terrain[0].path: "1e30 0" lies farther than 10000 m)"},
        // A planet whose ground is sound but whose sky is not, as the menu's background would find it.
        Damage{"planets/terra.json",
               R"({"soil": {"fill": "fill", "topsoil": "topsoil"},
                   "surfaces": {"grass": {"edge": "edge_grass", "spray": "grass", "friction": 1},
                                "dirt": {"edge": "edge_dirt", "spray": "dirt", "friction": 1},
                                "rock": {"edge": "edge_rock", "spray": "dust", "friction": 1},
                                "ceiling": {"edge": "edge_ceiling", "spray": "dirt", "friction": 1}},
                   "background": {"sky": [[0]]}})",
               "sky[0]: expected a place and a colour"},
        Damage{"camera.json", "{}"}, Damage{"pilot.json", "{}", R"(the entry "art" is missing)"},
        Damage{"pilot.json", R"({"art": "pilot", "limbInertia": "heavy"})",
               R"(the entry "limbInertia" holds "heavy"; it must hold a number)"},
        Damage{"hazards.json", "{}", R"(the entry "fluids" is missing)"},
        Damage{"ui_effects.json", "{}", R"(the entry "particlesByAmount" is missing)"},
        Damage{"ui_effects.json", R"({"particlesByAmount": [[0, 0]], "effects": []})",
               "has no effect of the type RaceStatKeycard"},
        Damage{"sound/clips.json", "{}", R"(the entry "sounds" is missing)"},
        Damage{"parts/part_cave_lamp.json", "[]", "must hold an object"},
        Damage{"parts/part_cave_lamp.json", R"({"art": "parts/cave_lamp"})", R"(the entry "kinds" is missing)"},
        // A folder in the file's place.
        Damage{"labels.json", kFolder, "Is a directory"}, Damage{"settings.json", kFolder, "it is a folder"},
        Damage{"TableTool/allInOne.json", kFolder, "Is a directory"},
        Damage{"Config/English.json", kFolder, "Is a directory"},
        Damage{"Config/ChineseSimplified.json", kFolder, "Is a directory"},
        Damage{"Config/game_config.json", kFolder, "Is a directory"},
        Damage{"Config/profile.json", kFolder, "Is a directory"},
        Damage{"Assets/GameData/AAResources/DataStorage/AllLocations.json", kFolder, "Is a directory"},
        Damage{"tracks/l1_m1.json", kFolder, "Is a directory"}, Damage{"pilot.json", kFolder, "Is a directory"},
        Damage{"hazards.json", kFolder, "Is a directory"}, Damage{"ui_effects.json", kFolder, "Is a directory"},
        Damage{"sound/clips.json", kFolder, "Is a directory"},
        Damage{"parts/part_cave_lamp.json", kFolder, "Is a directory"},
        Damage{"sound/effects/base_click.ogg", kFolder, "it is not a file"},
        Damage{"shaders/grey.glsl", kFolder, "Is a directory"}),
    [](const testing::TestParamInfo<Damage>& damage) {
        std::string name = std::to_string(damage.index) + "_" + damage.param.file;
        std::ranges::replace_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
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
