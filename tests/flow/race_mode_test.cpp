#include "core/time/time_manager.h"
#include "data/catalogue/game_locations_manager.h"
#include "data/currency/currency_manager.h"
#include "data/progress/core_data.h"
#include "data/progress/current_biome.h"
#include "data/progress/server_config.h"
#include "data/service/local_service.h"
#include "engine/scene/time.h"
#include "flow/flow_test.h"
#include "rover/race/rover_black_box.h"
#include "world/camera/camera_manager.h"
#include "world/loot/coin_loot_obst.h"
#include "world/track/track_controller.h"

namespace Testing {
namespace {

using namespace Quarn;
using enum GameModes::GameModeState;
using CameraManagment::GameCameras;
using testing::ElementsAre;

class RaceMode : public FlowTest {
protected:
    static TimeManager& Clock() { return *TimeManager::Instance(); }
    static float RaceTime() { return Clock().RaceTime().Value(); }
    static GameCameras Camera() { return CameraManagment::CameraManager::Instance()->CurrentCamera(); }

    static int Shown(CurrencyTypes currency) {
        return GameCurrency::CurrencyManager::GetCurrency(currency).Balance().Value();
    }
    static int Stored(CurrencyTypes currency) { return Backend::LocalService::CreateOrGetCurrency(currency).count; }
    /// As the track's coins are picked up.
    static void PickUpCoins(int count) {
        for (int i = 0; i < count; ++i) {
            Track::TrackController::Instance()->IncreaseCollectedCurrencyByOne(Data::CurrentLootCurrency());
            Game().ActiveGameMode().OnGetSomeLoot(Physics::RoverBlackBox::Instance()->Owner(),
                                                  typeid(GameObstacles::CoinLootObst), 1);
        }
    }

    /// Starts the same mission again from the result window.
    void RestartFromResults() {
        Request(TO_GAME_SCENE_WITH_CONSTRUCTOR_SKIP);
        WaitForStart();
    }
    static Physics::RoverPhysicsElement& Part(const std::string& name) {
        for (const auto& element : Physics::RoverBlackBox::Instance()->GetRoverPhysicsModel()) {
            if (element->Name() == name) return *element;
        }
        throw std::out_of_range("no part " + name);
    }

    /// Fails at the active checkpoint and turns its offer down, as the offer's window does.
    void DeclineCheckpoint(RaceEndReason reason) {
        reason == RaceEndReason::FuelEmpty ? Request(FUEL_EMPTY) : Fail(reason);
        TurnDownOffer(reason);
    }
    void TurnDownOffer(RaceEndReason reason) {
        const bool isFuel = reason == RaceEndReason::FuelEmpty;
        CloseOffer();
        Track::TrackController::Instance()->ResetCheckpoint();
        Request(CLOSE_CHECKPOINT);
        isFuel ? Request(FUEL_EMPTY) : Fail(reason, true);
        Engine::Time::SetScale(1);
    }
    void CloseOffer() {
        RunFrames();
        ASSERT_EQ(State(), WAITING_CHECKPOINT);
        ASSERT_EQ(Ui().CurrentWindow(), Ui().GetWindowByType(UiWindows::ContinueFromCheckPoint));
        Ui().CurrentWindow()->Close();
    }
    /// Accepts the offer of the active checkpoint, as its window does.
    void ContinueFromCheckpoint() {
        CloseOffer();
        Request(CLOSE_CHECKPOINT);
        Request(IN_GAME_SCENE);
        Engine::Time::SetScale(1);
    }
};

TEST_F(RaceMode, ANewPlayerIsTakenFromTheGarageToTheStartOfTheFirstMission) {
    EXPECT_EQ(Progress().ActiveCompanyMissionID().Value(), "l1_m1");
    EXPECT_TRUE(Ui().IsScreenOpen(UI::UiScreens::Race));
    EXPECT_EQ(Camera(), GameCameras::Race);
    EXPECT_THAT(agendas->started, ElementsAre("l1_m1"));
    EXPECT_FALSE(Clock().IsRaceTimerActive());
    // The tutorial's first race.
    EXPECT_EQ(log.Count("新手关卡!"), 1);

    Drive(1);
    EXPECT_EQ(State(), GAME_RUNING);
    EXPECT_NEAR(RaceTime(), 1, 0.05);
}

TEST_F(RaceMode, AContinueGoesBackToWhatThePauseInterruptedAlsoAfterTheFocusWasLost) {
    Focus(false);
    EXPECT_EQ(State(), WAITING_RUN);
    Focus(true);

    Request(PAUSE);
    RunFrames();
    EXPECT_EQ(Engine::Time::Scale(), 0);
    EXPECT_EQ(OpenCount(UiWindows::Pause), 1);
    Request(CONTINUE_GAME);
    EXPECT_EQ(State(), WAITING_RUN);
    EXPECT_FALSE(Clock().IsRaceTimerActive());
    EXPECT_EQ(Engine::Time::Scale(), 1);

    Drive(0.5);
    Focus(false);
    EXPECT_EQ(State(), PAUSE);
    Focus(true);
    EXPECT_EQ(State(), PAUSE);
    RunFor(1);
    Request(CONTINUE_GAME);
    EXPECT_EQ(State(), GAME_RUNING);
    EXPECT_TRUE(Clock().IsRaceTimerActive());
    RunFor(0.5);
    EXPECT_NEAR(RaceTime(), 1, 0.05);
}

TEST_F(RaceMode, ARepairHoldsTheRaceAndGivesItBack) {
    Drive(0.5);
    Request(REPAIRING);
    RunFrames();
    EXPECT_EQ(Engine::Time::Scale(), 0);
    EXPECT_EQ(Camera(), GameCameras::Repair);
    EXPECT_EQ(OpenCount(UiWindows::Repair), 1);

    Request(REPAIRED);
    EXPECT_EQ(State(), GAME_RUNING);
    EXPECT_EQ(Engine::Time::Scale(), 1);
    EXPECT_EQ(Camera(), GameCameras::Race);
    EXPECT_TRUE(Clock().IsRaceTimerActive());
}

TEST_F(RaceMode, APauseTakenDuringARepairResumesTheRaceWithTheRaceCamera) {
    Drive(0.5);
    Request(REPAIRING);
    RunFrames();
    Request(PAUSE);
    ASSERT_EQ(State(), PAUSE);
    Request(CONTINUE_GAME);
    EXPECT_EQ(State(), GAME_RUNING);
    EXPECT_EQ(Camera(), GameCameras::Race);
    EXPECT_EQ(Engine::Time::Scale(), 1);
    EXPECT_TRUE(Clock().IsRaceTimerActive());
}

TEST_F(RaceMode, EachEndSlowsTimeAndOpensTheResultAsItShould) {
    struct Ending {
        RaceEndReason reason;
        /// Until the result opens.
        float timeScale;
        GameCameras camera;
        /// The banner before the result.
        bool showsPreFinish;
    };
    for (const Ending& ending : {Ending{RaceEndReason::PilotDown, 0.3f, GameCameras::Pilot, true},
                                 Ending{RaceEndReason::FuelEmpty, 0.6f, GameCameras::Race, true},
                                 Ending{RaceEndReason::PilotGaveUp, 1, GameCameras::Race, false}}) {
        SCOPED_TRACE(Engine::EnumName(ending.reason));
        opened.clear();
        Drive(3);
        ending.reason == RaceEndReason::FuelEmpty ? Request(FUEL_EMPTY) : Fail(ending.reason);
        EXPECT_FLOAT_EQ(Engine::Time::Scale(), ending.timeScale);
        EXPECT_EQ(Camera(), ending.camera);
        EXPECT_FALSE(Clock().IsRaceTimerActive());

        RunFor(0.1);
        EXPECT_EQ(OpenCount(UiWindows::RaceStats), ending.showsPreFinish ? 0 : 1);
        EXPECT_FLOAT_EQ(Engine::Time::Scale(), ending.timeScale);
        RunFor(2);
        EXPECT_EQ(OpenCount(UiWindows::PreFinishWindow), ending.showsPreFinish ? 1 : 0);
        ASSERT_EQ(OpenCount(UiWindows::RaceStats), 1);
        EXPECT_EQ(Engine::Time::Scale(), 1);
        const auto& result = *opened.back().config;
        EXPECT_EQ(result.EndReason, ending.reason);
        EXPECT_EQ(result.MissionName, "l1_m1");
        EXPECT_GT(result.Mileage, 0);
        RestartFromResults();
    }
}

TEST_F(RaceMode, ARestartFromTheResultsDoesNotStoreTheFailedRaceAgain) {
    Drive(2);
    Fail(RaceEndReason::PilotDown);
    RunFor(2);
    ASSERT_EQ(Mission().LastMileagePositions.size(), 1u);
    RestartFromResults();
    EXPECT_EQ(Mission().LastMileagePositions.size(), 1u);
    EXPECT_THAT(agendas->ended, ElementsAre(false));

    // A race that is left while it runs is stored by the restart.
    Drive(2);
    RestartFromResults();
    EXPECT_EQ(Mission().LastMileagePositions.size(), 2u);
    EXPECT_THAT(agendas->ended, ElementsAre(false, false));
    EXPECT_THAT(agendas->started, ElementsAre("l1_m1", "l1_m1", "l1_m1"));
}

TEST_F(RaceMode, AFinishStoresTheResultAndThePendingCoins) {
    Drive(1);
    PickUpCoins(3);
    Request(FINISH);
    // What the race showed is also what is stored.
    EXPECT_GE(Shown(CurrencyTypes::COINS), 3);
    EXPECT_EQ(Stored(CurrencyTypes::COINS), Shown(CurrencyTypes::COINS));
    EXPECT_TRUE(Mission().IsCompleted);
    EXPECT_EQ(Mission().BestTimes.size(), 1u);
    EXPECT_THAT(agendas->ended, ElementsAre(true));

    RunFor(2);
    EXPECT_EQ(OpenCount(UiWindows::PreFinishWindow), 1);
    ASSERT_EQ(OpenCount(UiWindows::RaceStats), 1);
    const auto& result = *opened.back().config;
    EXPECT_EQ(result.EndReason, RaceEndReason::Finish);
    EXPECT_FALSE(result.WasCompleted);
    EXPECT_EQ(result.CoinsRewarded, 3);
    EXPECT_EQ(result.Mileage, 270);
    EXPECT_EQ(result.OpenedFromUIWindow, UiWindows::RaceStats);
    EXPECT_EQ(result.StarsCount, Mission().Stars);
}

TEST_F(RaceMode, OnTheEventPlanetEachEndStoresTheBellsThatTheRaceCollected) {
    auto& config = *Data::CoreData::BasicServerConfig().ServerGameConfig;
    config.Locations.at("l1").Biome = BiomeType::Xmas;
    Data::GameLocationsManager::Instance().ApplyGameConfig(config);

    for (const GameModeState end : {FAIL, FINISH}) {
        SCOPED_TRACE(Engine::EnumName(end));
        Drive(1);
        const int coins = Stored(CurrencyTypes::COINS);
        PickUpCoins(2);
        EXPECT_EQ(Shown(CurrencyTypes::XMAS_BELL), Stored(CurrencyTypes::XMAS_BELL) + 2);
        end == FAIL ? Fail(RaceEndReason::PilotDown) : Request(FINISH);
        EXPECT_EQ(Stored(CurrencyTypes::XMAS_BELL), Shown(CurrencyTypes::XMAS_BELL));
        EXPECT_EQ(Stored(CurrencyTypes::COINS) - coins, Shown(CurrencyTypes::COINS) - coins);
        RunFor(2);
        // A finished race is not started again.
        if (end == FAIL) RestartFromResults();
    }
    EXPECT_EQ(Stored(CurrencyTypes::XMAS_BELL), 4);
}

// Without its cargo, or with its only battery left loose, which the build drops, the rover ends the race before it
// moves.
TEST_F(RaceMode, ARoverThatCannotRaceEndsTheRaceAtOnce) {
    Construction withoutCargo = BasicRover();
    std::erase_if(withoutCargo, [](const Placed& part) { return part.name == "cargo"; });
    struct Case {
        const char* name;
        Construction rover;
        GameModeState state;
        RaceEndReason reason;
    };
    const Case cases[] = {
        {"no cargo", withoutCargo, FAIL, RaceEndReason::MissingCargoOrPackage},
        {"a loose battery", BasicRoverWith({{"battery", "part_terra_battery_basic", {4.5f, 3}}}), FUEL_EMPTY,
         RaceEndReason::FuelEmpty},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        opened.clear();
        EnterMission("l1_m2", each.rover);
        ASSERT_TRUE(RunUntil([&each] { return State() == each.state; }, 5));
        EXPECT_FALSE(Ui().IsScreenOpen(UI::UiScreens::Race));
        RunFor(2);
        ASSERT_EQ(OpenCount(UiWindows::RaceStats), 1);
        const UI::RaceStatsWindowConfig& result = *opened.back().config;
        EXPECT_EQ(result.EndReason, each.reason);
        // Nothing was driven, so no cargo was damaged.
        EXPECT_TRUE(result.EndedInSetUp);
        EXPECT_EQ(result.PackageDamage(), 0);
        Ui().CloseAllWindows();
        RunFor(1);
    }
}

// The results tell the damage that the mission's own cargo took, after the kits mended what they could at the finish.
// A package that is not the mission's, as one left on a stored rover, neither hides that damage with its own health
// nor adds its own wear; a second package of the mission's kind does not hide a dent in the first.
TEST_F(RaceMode, TheCargoDamageIsThatOfTheMissionsCargoAfterTheFinishRepair) {
    const Placed spareFlask{"spare", "pp_flask", {-1.5f, 0}};
    const Placed spareCrate{"spare", "pp_crate", {-1.5f, 0}};
    const Placed kit{"kit", "part_cave_repair_kit", {1.5f, 0}};
    struct Case {
        const char* name;
        Construction rover;
        int cargoHit;
        int spareHit;
        /// Spent on a wheel before the cargo is hit, as the repair window does.
        int repairInRace;
        int damage;
    };
    const Case cases[] = {
        {"alone", BasicRover(), 10, 0, 0, 10},
        {"beside another kind", BasicRoverWith({spareFlask}), 10, 6, 0, 10},
        {"beside another of its kind", BasicRoverWith({spareCrate}), 10, 0, 0, 10},
        {"mended whole at the finish", BasicRoverWith({kit}), 10, 0, 0, 0},
        {"beside another kind, with a kit spent in the race", BasicRoverWith({spareFlask, kit}), 15, 0, 20, 5},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        opened.clear();
        PlayMission("l1_m2", each.rover);
        auto& built = *Physics::RoverBlackBox::Instance();
        const auto part = [&built](const std::string& name) -> Physics::RoverPhysicsElement& {
            for (const auto& element : built.GetRoverPhysicsModel()) {
                if (element->Name() == name) return *element;
            }
            throw std::out_of_range("no part " + name);
        };
        Drive(1);
        if (each.repairInRace > 0) {
            ASSERT_EQ(built.RepairPoints.Value(), 30);
            part("rear_wheel").BringDamageToPart(static_cast<float>(each.repairInRace));
            built.Repair(part("rear_wheel"));
            ASSERT_EQ(built.RepairPoints.Value(), 30 - each.repairInRace);
        }
        part("cargo").BringDamageToPart(static_cast<float>(each.cargoHit));
        if (each.spareHit > 0) part("spare").BringDamageToPart(static_cast<float>(each.spareHit));
        Request(FINISH);
        RunFor(2);
        ASSERT_EQ(OpenCount(UiWindows::RaceStats), 1);
        EXPECT_EQ(opened.back().config->PackageDamage(), each.damage);
    }
}

// The finale raced on real physics on striders with its egg: past the checkpoint on the mud after the long pool, the
// egg shaken out over the next pit ends the race there, and the loss is offered the continue rather than the results.
TEST_F(RaceMode, ALossInTheFinalesPitAfterItsCheckpointIsOfferedTheContinue) {
    // With a second mission open, the menu no longer hands a new player straight back to the first race.
    Progress().UnlockMissions({"l1_m2", "l5_m8"});
    Request(TO_MAIN_MENU_FROM_WAITING_RUN);
    WaitForState(IN_MAIN_MENU, 30);
    Request(TO_MAIN_MENU_FROM_MISSION_SELECT, std::make_shared<GameModes::ToMainMenuFromMissionSelectContext>("l5_m8"));
    RunFor(1);
    WaitForState(IN_MAIN_MENU, 30);
    ASSERT_EQ(Progress().ActiveCompanyMissionID().Value(), "l5_m8");
    PlayMission("l5_m8", {{"cockpit", "part_terra_cockpit_basic", {0, -1.5f}},
                          {"rear", "part_terra_frame_basic", {-1.5f, -2}},
                          {"front", "part_terra_frame_basic", {1.5f, -2}},
                          {"tail", "part_terra_frame_basic", {-2.5f, -2}},
                          {"rear_wheel", "part_acid_wheel_multi", {-2, -3}},
                          {"front_wheel", "part_acid_wheel_multi", {2, -3}},
                          {"battery", "part_terra_battery_basic", {1.5f, -1}},
                          {"battery2", "part_terra_battery_basic", {2.5f, -2}},
                          {"broom", "part_acid_broom", {-2.5f, -1}},
                          {"turbo", "part_acid_autoturbo", {3, -1}},
                          {"cargo", "pp_egg", {1.5f, 0}}});
    Request(RUN_GAME);
    const auto x = [] { return Physics::RoverBlackBox::Instance()->Owner().Position().x; };
    auto& track = *Track::TrackController::Instance();
    rover->gas = true;
    ASSERT_TRUE(RunUntil([&] { return track.HasActiveCheckpoint(); }, 90)) << "stuck at x = " << x();
    // The egg let loose over the pit, as a hard landing on its rim shakes it out.
    ASSERT_TRUE(RunUntil([&] { return x() > 433; }, 20)) << "stuck at x = " << x();
    for (const auto& egg : Physics::RoverBlackBox::Instance()->PackagesAsBuilt()) egg->LoosenJoints();
    EXPECT_TRUE(RunUntil([&] { return State() != GAME_RUNING || x() > 480; }, 40));
    rover->gas = false;
    RunFrames();
    EXPECT_LT(x(), 450) << "ended in the pit";
    EXPECT_EQ(State(), WAITING_CHECKPOINT);
    ASSERT_EQ(OpenCount(UiWindows::ContinueFromCheckPoint), 1);
    EXPECT_NE(opened.back().config->EndReason, RaceEndReason::Finish);
    EXPECT_EQ(OpenCount(UiWindows::RaceStats), 0);
}

class RaceWithCheckpoint : public RaceMode {
protected:
    void SetUp() override {
        RaceMode::SetUp();
        PlayMission("l1_m2");
        Drive(2);
        ReachCheckpoint();
    }
};

TEST_F(RaceWithCheckpoint, AContinueKeepsTheTimeAndALaterFreshRaceStartsAtZero) {
    const float reached = RaceTime();
    Fail(RaceEndReason::PilotDown);
    RunFrames();
    EXPECT_EQ(OpenCount(UiWindows::ContinueFromCheckPoint), 1);
    EXPECT_EQ(opened.back().config->EndReason, RaceEndReason::PilotDown);
    EXPECT_TRUE(agendas->ended.empty());
    ContinueFromCheckpoint();
    EXPECT_EQ(State(), WAITING_RUN);

    // Given up before the first input, and with it the time that the continue meant to keep.
    DeclineCheckpoint(RaceEndReason::PilotGaveUp);
    RunFrames();
    EXPECT_EQ(OpenCount(UiWindows::RaceStats), 1);
    RestartFromResults();
    Drive(0.5);
    EXPECT_LT(RaceTime(), reached);
    EXPECT_NEAR(RaceTime(), 0.5, 0.05);

    ReachCheckpoint();
    Drive(0.5);
    Fail(RaceEndReason::MissingCargoOrPackage);
    ContinueFromCheckpoint();
    Drive(0.5);
    EXPECT_NEAR(RaceTime(), 1.5, 0.05);
}

TEST_F(RaceWithCheckpoint, AfterADeclinedOfferTheResultComesAtOnceAndTheNextRaceHasItsBanner) {
    DeclineCheckpoint(RaceEndReason::FuelEmpty);
    EXPECT_EQ(State(), FUEL_EMPTY);
    RunFor(0.1);
    EXPECT_EQ(OpenCount(UiWindows::PreFinishWindow), 0);
    EXPECT_EQ(OpenCount(UiWindows::RaceStats), 1);

    RestartFromResults();
    Drive(1);
    Request(FINISH);
    RunFor(2);
    EXPECT_EQ(OpenCount(UiWindows::PreFinishWindow), 1);
    EXPECT_EQ(OpenCount(UiWindows::RaceStats), 2);
}

// Behind the offer the wreck lies on where it ended, in an acid pit or on a slope, and the clock runs on: the offer
// turned down leads to the result of the race as it stood when it ended.
TEST_F(RaceWithCheckpoint, ADeclinedOfferShowsTheRaceAsItStoodWhenItEnded) {
    PickUpCoins(3);
    const int coins = Track::TrackController::Instance()->GetCollectedCurrency(CurrencyTypes::COINS);
    Part("cargo").BringDamageToPart(2);
    Fail(RaceEndReason::PilotGaveUp);
    RunFrames();
    ASSERT_EQ(OpenCount(UiWindows::ContinueFromCheckPoint), 1);
    const UI::RaceStatsWindowConfig offered = *opened.back().config;
    EXPECT_EQ(offered.PackageDamage(), 2);

    Part("cargo").BringDamageToPart(14);
    RunFor(1);
    TurnDownOffer(RaceEndReason::PilotGaveUp);
    RunFrames();
    ASSERT_EQ(OpenCount(UiWindows::RaceStats), 1);
    const UI::RaceStatsWindowConfig& result = *opened.back().config;
    EXPECT_EQ(result.EndReason, RaceEndReason::PilotGaveUp);
    EXPECT_EQ(result.PackageDamage(), 2);
    EXPECT_EQ(result.RaceTime, offered.RaceTime);
    EXPECT_EQ(result.Mileage, offered.Mileage);
    EXPECT_EQ(result.CoinsRewarded, coins);
}

}  // namespace
}  // namespace Testing
