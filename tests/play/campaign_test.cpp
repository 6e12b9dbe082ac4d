#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/texts/text_presets.h"
#include "data/catalogue/game_locations_manager.h"
#include "data/catalogue/reward_road_manager.h"
#include "data/catalogue/rover_parts_manager.h"
#include "data/config/sub_game_config.h"
#include "data/currency/currency_manager.h"
#include "data/progress/core_data.h"
#include "data/progress/user_mission.h"
#include "data/progress/user_part.h"
#include "engine/base/format.h"
#include "engine/draw/camera.h"
#include "engine/physics/body.h"
#include "engine/storage/content.h"
#include "play/campaign/plan.h"
#include "play/player.h"
#include "rover/garage/rover_constructor.h"
#include "rover/race/rover_black_box.h"
#include "ui/lists/strong_scroll_rect.h"
#include "ui/menus/road_progress.h"
#include "ui/menus/star_road/star_road_window.h"
#include "ui/race/garage/parts_category_select_ui.h"
#include "ui/race/garage/task_part_mover_ui.h"
#include "ui/widgets/grayscale_buttons.h"
#include "ui/windows/ui_manager.h"
#include "world/camera/camera_manager.h"

namespace Testing {
namespace {

using namespace Quarn;
using enum GameModes::GameModeState;
using Engine::Key;
using Engine::Vec2;
using Physics::RoverBlackBox;

using CampaignPlans::Driver;
using CampaignPlans::kFirstCargo;
using CampaignPlans::kFirstRover;
using CampaignPlans::Pedals;
using CampaignPlans::Placed;
using CampaignPlans::Plan;
using CampaignPlans::Ride;
using CampaignPlans::With;

/// Every mission that has a track, in the campaign's order. A mission without a plan fails the test.
const CampaignPlans::Plans& Plans() {
    return CampaignPlans::All();
}

/// One race, as the harness measured it.
struct Result {
    bool won = false;
    std::string end;
    double time = 0;
    float energy = 0;
    /// The lost health, of its whole: of the cargo, and of the rover with its cargo.
    float damage = 0;
    float wear = 0;
    float farthest = 0;
    /// Where the battery first ran dry.
    float dry = 0;
};

RoverConstructor& Constructor() {
    return *RoverConstructor::Instance();
}

Vec2 GridPoint(Vec2 cell) {
    return CameraManagment::CameraManager::Instance()->MainCamera().WorldToScreen(
        Constructor().Owner().TransformPoint(cell));
}

Vec2 CellOf(const RoverConstructor::RoverModelElement& part) {
    return Constructor().Owner().InverseTransformPoint(part.PartPolygon().Bounds().Centre());
}

int Coins() {
    return GameCurrency::CurrencyManager::GetCurrency(CurrencyTypes::COINS).Balance().Value();
}

bool IsPackage(const std::string& id) {
    return id.starts_with("pp_");
}

/// The parts list's tab that shows a part, by its kind in the catalogue.
const char* TabOf(const std::string& id) {
    switch (Data::RoverPartsManager::Instance().GetGameItemByID(id).PartCategory()) {
        case RoverPartCategories::Cockpit: return "Cockpits";
        case RoverPartCategories::Wheel: return "Wheels";
        case RoverPartCategories::Battery: return "Batteries";
        case RoverPartCategories::Frame: return "Frames";
        default: return "Utilities";
    }
}

class LongCampaign : public Player {
protected:
    /// Plays one mission until it is won, and returns the winning run with the races that it took.
    Result Win(const std::string& mission, const Plan& plan, int& races) {
        for (int attempt = 0; attempt < 4; ++attempt) {
            ++races;
            Build(plan.rover.empty() ? kFirstRover : plan.rover, plan.cargo);
            const Result result = Race(plan.driver, mission);
            if (result.won) return result;
            std::printf("  %s lost: %s at x = %.0f\n", mission.c_str(), result.end.c_str(), result.farthest);
        }
        ADD_FAILURE() << mission << " was never won";
        return {};
    }

    /// Races the first rover, with this mission's cargo, once more on a mission already won.
    Result Probe(const std::string& mission, const Plan& plan) {
        Choose(mission);
        Build(kFirstRover, plan.firstCargo);
        return Race(plan.driver, mission, false);
    }

    // The garage

    /// Picks the mission in the missions window, unless it is the current one.
    void Choose(const std::string& mission) {
        if (Progress().ActiveCompanyMissionID().Value() == mission) return;
        SettleInTheGarage();
        TapWhenReady("MissionsButton");
        RunFor(1);
        const auto& locations = Data::GameLocationsManager::Instance().GetAllSortedLocations();
        for (std::size_t planet = 0; planet < locations.size(); ++planet) {
            const auto& missions = locations[planet]->CompanyMissions();
            for (std::size_t i = 0; i < missions.size(); ++i) {
                if (missions[i]->ID() != mission) continue;
                TapWhenReady(Engine::Format("Missions/Planets/Planet{0}/Plate", planet));
                RunFor(1);
                TapWhenReady(Engine::Format("Missions/Mission{0}/Go", i));
            }
        }
        WaitFor([&] { return Progress().ActiveCompanyMissionID().Value() == mission; }, 10);
        WaitForState(IN_MAIN_MENU, 30);
        WaitUntilGone("LoadingScreen");
        RunFor(1);
    }

    /// Takes every stage of the free road that the stars reach, but the packs, whose parts are drawn by chance.
    void ClaimTheStarRoad() {
        const auto& road = Data::CoreData::ServerGameConfig().RewardsRoad;
        std::vector<int> due;
        for (const auto& [stars, reward] : road) {
            const auto& claimed = Progress().OpenedStarsRewards().Value();
            if (stars > Progress().CollectedStars().Value() || reward.starts_with("pp_")) continue;
            if (std::ranges::find(claimed, stars) == claimed.end()) due.push_back(stars);
        }
        if (due.empty()) return;
        SettleInTheGarage();
        auto& window = OpenTheStarRoad();
        for (const int stars : due) {
            ScrollRoadTo(window, stars);
            RunFrames(2);
            TapWhenReady(Engine::Format("StarRoad/Stage{0}/Free/Plate", stars));
            RunFor(1);
            TapKey(Key::Escape);
            RunFor(1);
            const auto& claimed = Progress().OpenedStarsRewards().Value();
            EXPECT_NE(std::ranges::find(claimed, stars), claimed.end()) << "stage " << stars;
            std::printf("  star road %d: %s\n", stars, road.at(stars).c_str());
        }
        while (UI::UIManager::Instance()->OpenWindowsCount() > 0) {
            TapKey(Key::Escape);
            RunFor(0.6);
        }
        RunFor(0.5);
    }

    /// Raises a part in its progression window; false when the coins are short.
    bool Upgrade(const std::string& part, int level) {
        // A part not yet owned stands below level 0, and its first card unlocks it.
        const auto level_of = [&] {
            const auto* owned = Progress().GetRoverPartProgressByID(part);
            return owned && owned->Count.Value() > 0 ? owned->Level.Value() : -1;
        };
        while (level_of() < level) {
            SettleInTheGarage();
            OpenParts();
            OpenTab(part);
            TapWhenReady("PartsView/" + part);
            RunFor(0.5);
            // The first tap on a card that is marked new only takes the mark away.
            if (!CanTap("PartProgression/Upgrade")) {
                TapWhenReady("PartsView/" + part);
                RunFor(0.5);
            }
            const int before = level_of();
            TapWhenReady("PartProgression/Upgrade");
            RunFor(1);
            if (CanTap("PartDoubling/Continue")) Tap("PartDoubling/Continue");
            RunFor(0.5);
            const bool raised = level_of() > before;
            while (UI::UIManager::Instance()->OpenWindowsCount() > 0) {
                TapKey(Key::Escape);
                RunFor(0.6);
            }
            CloseParts();
            if (!raised) return false;
            std::printf("  %s raised to level %d, %d coins left\n", part.c_str(), level_of(), Coins());
        }
        return true;
    }

    void OpenParts() {
        if (!IsVisible("PartsPanel")) TapWhenReady("PartsButton");
        RunFor(0.8);
    }

    void CloseParts() {
        if (IsVisible("PartsPanel")) TapWhenReady("TopPanel/Back");
        RunFor(1);
    }

    /// Unfolds the tab of a part's kind, and folds the others so that its cards stay in view.
    void OpenTab(const std::string& part) {
        const std::string wanted = TabOf(part);
        // A tab that is open may have scrolled the others out of view; folding it brings them back.
        auto& list = Find<UI::StrongScrollRect>("PartsPanel/List");
        for (int pass = 0; pass < 3; ++pass) {
            list.SetNormalizedPosition(1, Engine::kVertical);
            RunFrames(2);
            for (const char* tab : {"Frames", "Utilities", "Batteries", "Wheels", "Cockpits"}) {
                if (tab != wanted && Find<UI::PartsCategorySelectUI>(tab).IsSelected() && CanTap(tab)) {
                    Tap(tab);
                    RunFor(0.6);
                }
            }
        }
        list.SetNormalizedPosition(1, Engine::kVertical);
        RunFrames(2);
        if (!Find<UI::PartsCategorySelectUI>(wanted).IsSelected()) {
            TapWhenReady(wanted);
            RunFor(0.6);
        }
        if (!CanTap("PartsView/" + part)) Screenshot("campaign_tabs");
    }

    /// Builds the rover from the parts list with drags, unless it stands there already, and loads the cargo.
    void Build(const std::vector<Placed>& rover, Vec2 cargo, Target::Line at = Target::Line::current()) {
        SettleInTheGarage();
        if (!Matches(rover)) {
            OpenParts();
            // A cockpit alone has nothing to clear.
            if (IsVisible("DeleteRover")) {
                Tap("DeleteRover");
                RunFor(1.5);
            }
            for (const Placed& part : rover) {
                OpenTab(part.id);
                const int before = Constructor().CountOnGrid(part.id);
                for (int i = 0; i < 3 && Constructor().CountOnGrid(part.id) == before; ++i) {
                    Press("PartsView/" + part.id);
                    MoveTo(GridPoint(part.cell), 0.4);
                    RunFrames(3);
                    const bool dragging = Constructor().IsDragging();
                    Release();
                    RunFor(1.2);
                    if (!dragging) {
                        // A card that is marked new is looked at first, which the garage asks before it lets go.
                        Tap("PartsView/" + part.id);
                        RunFor(1);
                        while (UI::UIManager::Instance()->OpenWindowsCount() > 0) {
                            TapKey(Key::Escape);
                            RunFor(0.6);
                        }
                    }
                    WaitFor([] { return !Constructor().IsSomePartsRotateOrMoving(); });
                }
            }
            CloseParts();
            if (!Matches(rover)) {
                Screenshot("campaign_unplanned");
                Fail({"The rover", at}, "was not built as planned");
            }
        }
        using enum RoverConstructor::PlayAvailableStatus;
        for (int i = 0; i < 3 && (Constructor().IsRaceAvailable() == MissingCargo ||
                                  Constructor().IsRaceAvailable() == MissingPackage);
             ++i) {
            Drag(Find<UI::TaskPartMoverUI>("Cargo"), GridPoint(cargo), 0.4);
            RunFor(1.5);
        }
        WaitFor([] { return !Constructor().IsSomePartsRotateOrMoving(); });
        if (Constructor().IsRaceAvailable() != RoverConstructor::PlayAvailableStatus::Available) {
            Screenshot("campaign_refused");
            Fail({"The garage", at},
                 Engine::Format("refuses the rover ({0})", static_cast<int>(Constructor().IsRaceAvailable())));
        }
        Tap("Play");
        WaitForState(WAITING_RUN, 30);
        WaitUntilGone("LoadingScreen");
        RunFor(0.5);
    }

    /// Whether the grid holds the cockpit and these parts, in their cells, and nothing else but cargo.
    static bool Matches(const std::vector<Placed>& rover) {
        std::vector<Placed> left = rover;
        for (const auto& part : Constructor().PartsOnGrid()) {
            if (IsPackage(part->ID()) || part->ID().find("cockpit") != std::string::npos) continue;
            const Vec2 cell = CellOf(*part);
            const auto match = std::ranges::find_if(left, [&](const Placed& p) {
                return p.id == part->ID() && std::abs(p.cell.x - cell.x) < 0.2f && std::abs(p.cell.y - cell.y) < 0.2f;
            });
            if (match == left.end()) return false;
            left.erase(match);
        }
        return left.empty();
    }

    // The race

    /// Drives one race with the race's controls alone, and takes the player back to the garage.
    Result Race(const Driver& driver, const std::string& mission, bool shots = true) {
        WaitForState(WAITING_RUN, 30);
        WaitUntilGone("LoadingScreen");
        RunFor(0.3);
        const float length = Progress().CurrentMission()->DataItem->Length();
        Result result;
        Pedals held;
        const auto hold = [&](const Pedals& want) {
            const auto set = [&](bool now, bool was, Key key) {
                if (now && !was) PressKey(key);
                if (!now && was) ReleaseKey(key);
            };
            set(want.gas, held.gas, Key::D);
            set(want.brake, held.brake, Key::A);
            set(want.boost, held.boost, Key::Space);
            held = want;
        };
        constexpr double kTick = 0.05;
        constexpr double kLimit = 180;
        double still = 0;
        // Where the rover stood when it last made headway.
        float mark = 0;
        int shot = 0;
        for (double t = 0; t < kLimit; t += kTick) {
            const auto state = State();
            if (state != GAME_RUNING && state != WAITING_RUN) break;
            const auto box = RoverBlackBox::Instance();
            if (!box) break;
            Ride ride;
            ride.x = box->CockpitPosition.Value().x;
            ride.speed = box->RealSpeedGlobal.Value();
            ride.energy = box->MaxEnergy.Value() > 0 ? box->RealEnergy.Value() / box->MaxEnergy.Value() : 0;
            if (const Engine::Body* body = box->BlackBoxRigidbody()) {
                ride.pitch = std::remainder(body->Angle(), 360.0f);
            }
            hold(driver.Decide(ride));
            if (state == GAME_RUNING) result.time += kTick;
            result.energy = ride.energy;
            if (ride.energy <= 0 && result.dry == 0) result.dry = ride.x;
            int health = 0, whole = 0;
            for (const auto& package : box->Packages()) {
                health += package->Health().Value();
                whole += package->MaxHealth();
            }
            if (whole > 0) result.damage = 1 - static_cast<float>(health) / static_cast<float>(whole);
            int intact = health, all = whole;
            for (const auto& part : box->GetRoverPhysicsModel()) {
                if (part->Category() == RoverPartCategories::Package) continue;
                intact += part->Health().Value();
                all += part->MaxHealth();
            }
            if (all > 0) result.wear = 1 - static_cast<float>(intact) / static_cast<float>(all);
            result.farthest = std::max(result.farthest, ride.x);
            // Stuck, or out of energy and rolling to a stop: 8 s without half a metre of headway, and the player gives
            // up.
            if (ride.x > mark + 0.5f) {
                mark = ride.x;
                still = 0;
            } else {
                still += kTick;
            }
            if (still > 8) break;
            if (shots && shot < 3 && ride.x > length * (0.25f + 0.25f * shot)) {
                Screenshot(Engine::Format("campaign_{0}_{1}", mission, ++shot));
            }
            RunFor(kTick);
        }
        hold({});
        result.won = State() == FINISH;
        if (!result.won && (State() == GAME_RUNING || State() == WAITING_RUN)) {
            Tap("Pause");
            TapWhenReady("Pause/ToMenu");
            RunFor(0.5);
        }
        if (State() == WAITING_CHECKPOINT) {
            // The checkpoint's paid continue is turned down.
            WaitFor("ContinueFromCheckPoint/RespawnForCrystal", 5);
            TapKey(Key::Escape);
        }
        result.end = Engine::EnumName(State());
        if (!result.won) {
            WaitFor("RaceStats/RestartLose", 30);
            RunFor(1.5);
            result.end = TextOf("RaceStats/Reason");
        }
        TapWhenReady(result.won ? "RaceStats/Continue" : "RaceStats/RestartLose", 30);
        WaitForState(IN_MAIN_MENU, 30);
        WaitUntilGone("LoadingScreen");
        RunFor(0.5);
        return result;
    }
};

// A newcomer's road through the first planet: the third mission's sapling is dropped on the left frame and takes its
// place, so in the fourth the left wheel is loose; the pipes then sit on the cockpit's dome, where nothing joins them.
// The pipes look loose and their card has no check mark, but every part on the grid counts, so Start lets the race
// begin: it drops the pipes at once and ends in its set-up, with the garage's words and no damage. Carried where they
// join, the pipes race.
TEST_F(LongCampaign, PipesLeftLooseEndTheRaceInItsSetUpWithTheGaragesHint) {
    WaitForState(WAITING_RUN);
    WaitFor("ThrottleBubble");
    ASSERT_TRUE(Race(Plans().at("l1_m1").driver, "l1_m1", false).won);
    FollowTheWheelLesson();
    int races = 0;
    Choose("l1_m2");
    ASSERT_TRUE(Win("l1_m2", Plans().at("l1_m2"), races).won);

    Choose("l1_m3");
    SettleInTheGarage();
    const auto& onGrid = [](const std::string& id) -> const RoverConstructor::RoverModelElement* {
        for (const auto& part : Constructor().PartsOnGrid()) {
            if (part->ID() == id) return part;
        }
        return nullptr;
    };
    Drag(Find<UI::TaskPartMoverUI>("Cargo"), GridPoint({-1.5f, -1.5f}), 0.4);
    RunFor(1.5);
    ASSERT_NE(onGrid("pp_sapling"), nullptr);
    ASSERT_FALSE(onGrid("pp_sapling")->IsDisconnected());
    ASSERT_EQ(Constructor().CountOnGrid("part_terra_frame_basic"), 1) << "the sapling takes the left frame's place";
    Tap("Play");
    ASSERT_TRUE(Race(Plans().at("l1_m3").driver, "l1_m3", false).won);

    Choose("l1_m4");
    SettleInTheGarage();
    EXPECT_EQ(onGrid("pp_sapling"), nullptr);
    ASSERT_NE(onGrid("part_terra_wheel_basic"), nullptr);
    const auto& play = Find<UI::AnimatedButtonWithGrayscale>("Play");
    Drag(Find<UI::TaskPartMoverUI>("Cargo"), GridPoint({-0.5f, 0}), 0.4);
    RunFor(1.5);
    ASSERT_NE(onGrid("pp_pipes"), nullptr);
    EXPECT_TRUE(onGrid("pp_pipes")->IsDisconnected());
    EXPECT_EQ(Constructor().IsRaceAvailable(), RoverConstructor::PlayAvailableStatus::Available);
    EXPECT_TRUE(play.IsVisualActive);
    EXPECT_FALSE(IsVisible("Cargo/Placed"));
    Screenshot("campaign_pipes_on_the_dome");
    Tap("Play");
    WaitFor("RaceStats/RestartLose", 30);
    RunFor(1.5);
    EXPECT_EQ(TextOf("RaceStats/Reason"), "Cargo lost");
    EXPECT_EQ(TextOf("RaceStats/Tip"), Presets::TextPresets::GetLocalization(Presets::InGameText::MISSING_CARGO));
    EXPECT_FALSE(IsVisible("RaceStats/Damage"));
    TapWhenReady("RaceStats/RestartLose", 30);
    WaitForState(IN_MAIN_MENU, 30);
    WaitUntilGone("LoadingScreen");

    // Rebuilt whole, with the pipes where the first rover carries this mission's cargo, it races.
    Build(kFirstRover, Plans().at("l1_m4").firstCargo);
    RunFor(1);
    EXPECT_EQ(State(), WAITING_RUN);
    const auto box = RoverBlackBox::Instance();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->Packages().size(), 1u);
}

/// The missions, in the order of their planets: all of them, or only those that have a track. Once the campaign is
/// whole, that is every mission.
std::vector<std::string> Missions(bool withTracks) {
    std::vector<std::string> ids;
    for (const auto* location : Data::GameLocationsManager::Instance().GetAllSortedLocations()) {
        for (const auto* mission : location->CompanyMissions()) {
            if (!withTracks || Engine::Content::Exists("tracks/" + mission->PrefabName())) ids.push_back(mission->ID());
        }
    }
    return ids;
}

// A new player wins every mission that has a track, in order, with the rovers that the garage accepts and the parts
// that the missions and the free star road have given, driving with the race's controls only. It prints the table of
// the campaign: how each mission went, and whether the first rover wins it too.
TEST_F(LongCampaign, ANewPlayerWinsEveryMissionWithWhatTheGameHasGiven) {
    struct Row {
        std::string mission;
        Result result;
        int races = 0;
        bool firstRover = false;
    };
    std::vector<Row> rows;
    // The first race skips the garage, and the catalogue is loaded by then.
    WaitForState(WAITING_RUN);
    // To work on a later planet, CAMPAIGN_FROM=l3 (or a mission's id) gives the missions before it as won with every
    // star and a share of coins, after the first race, whether they have tracks yet or not. Only the whole campaign
    // proves anything.
    const char* from = std::getenv("CAMPAIGN_FROM");
    bool skipping = from != nullptr && *from != 0;
    bool skipped = false;
    const std::vector<std::string> missions = Missions(!skipping);
    const std::vector<std::string> tracked = Missions(true);
    ASSERT_FALSE(tracked.empty());

    for (const std::string& mission : missions) {
        SCOPED_TRACE(mission);
        if (skipping && mission.starts_with(from)) skipping = false;
        if (!skipping && std::ranges::find(tracked, mission) == tracked.end()) continue;
        if (skipping && mission != missions.front()) {
            constexpr int kCoinsOfASkippedMission = 150;
            Progress().UnlockMissions({mission});
            Data::UserProgress::ById<int> stars;
            stars.Add(mission, 3);
            Progress().SetMissionStar(stars);
            Progress().SetCurrency({Coins() + kCoinsOfASkippedMission, CurrencyTypes::COINS});
            skipped = true;
            continue;
        }
        if (skipped) {
            Progress().UnlockMissions({mission});
            Restart();
            WaitForState(IN_MAIN_MENU, 30);
            WaitUntilGone("LoadingScreen");
            skipped = false;
        }
        ASSERT_TRUE(Plans().contains(mission)) << mission << " has no plan";
        const Plan& plan = Plans().at(mission);
        Row row{.mission = mission};
        std::printf("%s (%d coins, %d stars)\n", mission.c_str(), Coins(), Progress().CollectedStars().Value());
        if (mission == missions.front()) {
            WaitFor("ThrottleBubble");
            ++row.races;
            row.result = Race(plan.driver, mission);
            ASSERT_TRUE(row.result.won) << row.result.end;
            FollowTheWheelLesson();
        } else {
            ClaimTheStarRoad();
            for (const auto& [part, level] : plan.upgrades) {
                // Coins that run short are earned again on the mission before.
                for (int replay = 0; !Upgrade(part, level); ++replay) {
                    ASSERT_LT(replay, 6) << part << " is out of reach";
                    const std::string& before = rows.back().mission;
                    Choose(before);
                    ++row.races;
                    Build(Plans().at(before).rover.empty() ? kFirstRover : Plans().at(before).rover,
                          Plans().at(before).cargo);
                    Race(Plans().at(before).driver, before, false);
                }
            }
            Choose(mission);
            row.result = Win(mission, plan, row.races);
            ASSERT_TRUE(row.result.won);
        }
        if (!plan.rover.empty()) {
            const Result first = Probe(mission, plan);
            std::printf("  the first rover: %s at x = %.0f after %.1f s, %.0f%% energy left, dry at %.0f\n",
                        first.end.c_str(), first.farthest, first.time, 100 * first.energy, first.dry);
            row.firstRover = first.won;
        } else {
            row.firstRover = true;
        }
        rows.push_back(row);
    }

    std::printf(
        "\n| Mission | Idea | Time | Energy left | Cargo damage | Rover damage | Repeats | First rover wins |\n");
    std::printf("|---|---|---|---|---|---|---|---|\n");
    for (const Row& row : rows) {
        std::printf("| %s | %s | %.1f s | %.0f%% | %.0f%% | %.0f%% | %d | %s |\n", row.mission.c_str(),
                    Plans().at(row.mission).idea.c_str(), row.result.time, 100 * row.result.energy,
                    100 * row.result.damage, 100 * row.result.wear, row.races - 1, row.firstRover ? "yes" : "no");
    }

    // Building matters: the first rover, unchanged but for its cargo, wins the first three missions, and most of the
    // missions that were planned with another rover are beyond it.
    if (from != nullptr && *from != 0) return;
    for (std::size_t i = 0; i < rows.size() && i < 3; ++i) {
        EXPECT_TRUE(Plans().at(rows[i].mission).rover.empty()) << rows[i].mission;
    }
    const auto built =
        std::ranges::count_if(rows, [](const Row& row) { return !Plans().at(row.mission).rover.empty(); });
    const auto beyond = std::ranges::count_if(
        rows, [](const Row& row) { return !Plans().at(row.mission).rover.empty() && !row.firstRover; });
    EXPECT_GT(2 * beyond, built);
}

// A player who won the first six missions on the wheels that the lesson raised, and never took the star road's wheel
// cards, meets the bomb mission with the parts those missions gave: two batteries and the gyroscope in front, and the
// turbine on a third frame at the back. Full gas, and the boost on the run-ups to the pits and up the wall, must take
// that rover over the three pits; a pit that asks for the wheels of the level after loses such a player for good.
TEST_F(LongCampaign, TheBombMissionsPitsAreClearedOnTheLessonsWheels) {
    WaitForState(WAITING_RUN);
    WaitFor("ThrottleBubble");
    ASSERT_TRUE(Race(Plans().at("l1_m1").driver, "l1_m1", false).won);
    FollowTheWheelLesson();
    for (const char* mission : {"l1_m2", "l1_m3", "l1_m4", "l1_m5", "l1_m6"}) {
        Progress().UnlockMissions({mission});
        Data::UserProgress::ById<int> stars;
        stars.Add(mission, 3);
        Progress().SetMissionStar(stars);
    }
    Progress().UnlockMissions({"l1_m7"});
    Progress().SetCurrency({Coins() + 600, CurrencyTypes::COINS});
    Restart();
    WaitForState(IN_MAIN_MENU, 30);
    WaitUntilGone("LoadingScreen");
    ClaimTheStarRoad();
    for (const char* part : {"part_terra_turbine_basic", "part_terra_gyroscope_basic"}) ASSERT_TRUE(Upgrade(part, 0));
    ASSERT_TRUE(Upgrade("part_terra_battery_basic", 1));
    ASSERT_EQ(Progress().GetRoverPartProgressByID("part_terra_wheel_basic")->Level.Value(), 1);

    Choose("l1_m7");
    Build(With(kFirstRover, {{"part_terra_battery_basic", {2.5f, -2}},
                             {"part_terra_gyroscope_basic", {2.5f, -1}},
                             {"part_terra_frame_basic", {-2.5f, -2}},
                             {"part_terra_turbine_basic", {-2.5f, -1}}}),
          kFirstCargo);
    const Driver driver{.boost = {{150, 180}, {330, 360}, {404, 434}, {530, 560}}};
    const Result result = Race(driver, "l1_m7", false);
    EXPECT_TRUE(result.won) << result.end << " at x = " << result.farthest;
}

}  // namespace
}  // namespace Testing
