// The game's speed, measured on the release build: each figure is printed beside the target it must meet.
//
// Drawing goes to an offscreen window of the software rasteriser at 1280x720, on the calling thread. Each timed frame
// ends with glFinish, so that it holds the rasteriser's work and not only the queueing of it. Play runs on the virtual
// clock of the test fixtures, one fixed step a frame, so that every run draws the same frames.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include <dlfcn.h>
#include <fmt/format.h>

#include "app/game.h"
#include "app/shipped_files.h"
#include "data/catalogue/game_locations_manager.h"
#include "data/progress/core_data.h"
#include "data/progress/user_profile.h"
#include "data/progress/user_progress.h"
#include "data/progress_test.h"
#include "data/service/local_service.h"
#include "engine/base/log.h"
#include "engine/draw/camera.h"
#include "engine/draw/display.h"
#include "engine/draw/painter.h"
#include "engine/draw/sprite.h"
#include "engine/input/key.h"
#include "engine/physics/backend/physics_world.h"
#include "engine/runtime.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/storage/preferences.h"
#include "play/player.h"
#include "rover/garage/rover_constructor.h"
#include "rover/race/rover_black_box.h"
#include "support/folders.h"
#include "support/headless.h"
#include "ui/race/garage/task_part_mover_ui.h"
#include "ui/windows/ui_manager.h"
#include "world/camera/camera_manager.h"
#include "world/track_test.h"

namespace Testing {
namespace {

using namespace Quarn;
using enum GameModes::GameModeState;
using Clock = std::chrono::steady_clock;
using Engine::Key;
using Engine::Phase;

/// With BRASSMOOR_BENCH_BRIEF set, every group runs through all its steps on a few samples, so that a check can see
/// that none breaks off without waiting for figures it would not read.
int Counted(int full, int brief) {
    return std::getenv("BRASSMOOR_BENCH_BRIEF") ? brief : full;
}

double Milliseconds(Clock::duration span) {
    return std::chrono::duration<double, std::milli>(span).count();
}

/// Waits for the rasteriser to finish what it was given. The engine links the library, so the symbol is there.
void FinishDrawing() {
    using Finish = void (*)();
    static const auto finish = reinterpret_cast<Finish>(dlsym(RTLD_DEFAULT, "glFinish"));
    if (finish && Engine::Display::IsOpen()) finish();
}

struct Samples {
    std::vector<double> values;

    void Add(double value) { values.push_back(value); }
    double Quantile(double share) const {
        if (values.empty()) return 0;
        std::vector<double> sorted = values;
        std::ranges::sort(sorted);
        // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, so adding a half rounds.
        const auto at = static_cast<std::size_t>(share * static_cast<double>(sorted.size() - 1) + 0.5);
        return sorted[at];
    }
    double Median() const { return Quantile(0.5); }
    double P99() const { return Quantile(0.99); }
};

/// One line of the table that the program prints at its end.
struct Figure {
    std::string what;
    std::string measured;
    std::string target;
};

std::vector<Figure>& Figures() {
    static std::vector<Figure> figures;
    return figures;
}

void Report(std::string what, std::string measured, std::string target) {
    std::printf("%-64s %14s   target %s\n", what.c_str(), measured.c_str(), target.c_str());
    std::fflush(stdout);
    Figures().push_back({std::move(what), std::move(measured), std::move(target)});
}

std::string Ms(double value) {
    return fmt::format("{0:.2f} ms", value);
}

/// From /proc/self/status, in MB.
double StatusMb(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field + ":")) return std::stod(line.substr(field.size() + 1)) / 1024;
    }
    return 0;
}

/// Times parts of the frame by the engine's own phases. A callback added now runs after those of the game in the same
/// phase, so a span between two of them holds the game's work between those points.
class PhaseClock {
public:
    PhaseClock() {
        auto& runtime = Engine::Runtime::Current();
        _subscriptions += runtime.On(Phase::BeforeFixedUpdate, [this] { _stepStart = Clock::now(); });
        _subscriptions += runtime.On(Phase::FixedTweens, [this] {
            if (recording) steps.Add(Milliseconds(Clock::now() - _stepStart));
        });
        _subscriptions += runtime.On(Phase::Effects, [this] { _drawStart = Clock::now(); });
        _subscriptions += runtime.On(Phase::Draw, [this] {
            if (recording) draws.Add(Milliseconds(Clock::now() - _drawStart));
        });
    }

    bool recording = false;
    /// Of each fixed step, from the components' fixed update to the tweens that follow the step.
    Samples steps;
    /// Of the draw phase, without the rasteriser's deferred work.
    Samples draws;

private:
    Engine::Subscriptions _subscriptions;
    Clock::time_point _stepStart;
    Clock::time_point _drawStart;
};

/// What a run of frames cost.
struct FrameRun {
    Samples whole;
    Samples drawCalls;
    Samples steps;
    Samples draws;
};

// The first mission and the launch

TEST(Launch, ToTheFirstRace) {
    // A new player on a warm disk, on the real clock, with the window drawn in every frame: from nothing to the first
    // race's start. The first launch warms the disk and the caches; the median of the later ones is the figure.
    Samples launches;
    Samples undrawn;
    Samples beforeSaves;
    for (int attempt = 0; attempt < Counted(7, 3); ++attempt) {
        // The later ones alternate with launches that open no window, which tell the drawing's share.
        const bool drawn = attempt % 2 == 1 || attempt == 0;
        TemporaryFolder saves;
        const auto start = Clock::now();
        {
            Engine::Runtime runtime({.contentFolder = ContentFolder(),
                                     .bakedFolder = BakedFolder(),
                                     .dataFolder = saves.Path(),
                                     .seed = 1});
            // As the program does: the settings and the shipped files, before the saves.
            const auto read = Clock::now();
            Brassmoor::ApplySettings({});
            Brassmoor::CheckShippedFiles();
            if (attempt > 0) beforeSaves.Add(Milliseconds(Clock::now() - read));
            Engine::Preferences::Open();
            if (drawn) Engine::Display::Open("Brassmoor", false);
            Brassmoor::StartGame({});
            auto previous = Clock::now();
            auto due = previous;
            const auto period = Clock::duration(std::chrono::seconds(1)) / Engine::Time::TargetFrameRate();
            Samples frames;
            while (GameModes::GameModeManager::Instance()->State() != WAITING_RUN) {
                const auto now = Clock::now();
                runtime.Frame(std::chrono::duration<double>(now - std::exchange(previous, now)).count());
                FinishDrawing();
                frames.Add(Milliseconds(Clock::now() - now));
                due = std::max(due + period, Clock::now() - period);
                std::this_thread::sleep_until(due);
                ASSERT_LT(Clock::now() - start, std::chrono::seconds(30)) << "the first race never came";
            }
            const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
            if (attempt > 0) (drawn ? launches : undrawn).Add(seconds);
            if (attempt > 0 && drawn) {
                double total = 0;
                for (const double frame : frames.values) total += frame;
                std::printf("  a drawn launch: %zu frames, %.0f ms of work in them, the longest %.0f ms\n",
                            frames.values.size(), total, frames.Quantile(1));
            }
        }
    }
    Report("Launch to WAITING_RUN in the first mission, warm disk", fmt::format("{0:.2f} s", launches.Median()),
           "1.5 s");
    Report("  the same without a window", fmt::format("{0:.2f} s", undrawn.Median()), "-");
    Report("  of which the settings and the shipped files, read before the saves",
           fmt::format("{0:.0f} ms", beforeSaves.Median()), "-");
}

// What the rasteriser alone costs: four full-screen blended layers and 1,000 sprites, drawn without the game. It says
// how the machine compares with the one the targets were set on.
TEST(Rasteriser, FourLayersAndAThousandSprites) {
    TemporaryFolder saves;
    Engine::Runtime runtime(
        {.contentFolder = ContentFolder(), .bakedFolder = BakedFolder(), .dataFolder = saves.Path()});
    Engine::Display::Open("Brassmoor", false);
    const Engine::Sprite sprite = Engine::Sprite::Find("fx/glow");
    ASSERT_TRUE(sprite);
    const Engine::Vec2 screen = Engine::Display::Size();
    const auto overlay = Engine::Display::AddOverlay(0, [&](Engine::Painter& painter) {
        for (int layer = 0; layer < 4; ++layer) painter.DrawSprite(sprite, {{0, 0}, screen}, {1, 1, 1, 0.5f});
        for (int i = 0; i < 1000; ++i) {
            const Engine::Vec2 at((i * 37) % 1240, (i * 53) % 680);
            painter.DrawSprite(sprite, {at, at + Engine::Vec2(40, 40)});
        }
    });
    Samples frames;
    for (int i = 0; i < Counted(200, 10); ++i) {
        const auto start = Clock::now();
        runtime.Frame(0.02);
        FinishDrawing();
        frames.Add(Milliseconds(Clock::now() - start));
    }
    Report("Rasteriser alone: four full-screen blended layers and 1,000 sprites", Ms(frames.Median()), "about 5.5 ms");
    Report("  peak memory of that program (VmHWM)", fmt::format("{0:.0f} MB", StatusMb("VmHWM")), "about 100 MB");
}

class Bench : public Player {
protected:
    /// Draws `count` frames into the window, each to its end, and times them.
    FrameRun Measure(int count, const std::function<void(int)>& drive = {}) {
        if (!Engine::Display::IsOpen()) Engine::Display::Open("Brassmoor", false);
        PhaseClock phases;
        FrameRun run;
        for (int i = 0; i < count; ++i) {
            if (drive) drive(i);
            phases.recording = true;
            const auto start = Clock::now();
            RunFrames();
            FinishDrawing();
            run.whole.Add(Milliseconds(Clock::now() - start));
            run.drawCalls.Add(Engine::Display::DrawCalls());
        }
        run.steps = phases.steps;
        run.draws = phases.draws;
        return run;
    }

    /// The same frames without the window: all of the game's work but drawing.
    Samples MeasureUndrawn(int count) {
        Samples samples;
        for (int i = 0; i < count; ++i) {
            const auto start = Clock::now();
            RunFrames();
            samples.Add(Milliseconds(Clock::now() - start));
        }
        return samples;
    }

    /// From the garage's Play until the loading screen has gone, in real time: the loading's own work, since the
    /// fades take virtual time only, and their undrawn frames cost a fraction of a millisecond each.
    double PlayAndTimeTheLoading(bool mayFail = false) {
        const auto start = Clock::now();
        // A greeting that opens as the garage settles may take the first tap.
        for (int attempt = 0; attempt < 3 && State() == IN_MAIN_MENU; ++attempt) {
            PutAwayAGreeting();
            TapWhenReady("Play");
            std::ignore = RunUntil([] { return State() != IN_MAIN_MENU; }, 5);
        }
        if (State() == IN_MAIN_MENU) Screenshot("bench_play_refused");
        std::ignore = RunUntil([] { return State() == WAITING_RUN || State() == FAIL; }, 30);
        if (State() == FAIL && mayFail) return 0;
        if (State() == FAIL) {
            RunFor(2);
            Screenshot("bench_failed_start");
        }
        WaitForState(WAITING_RUN, 1);
        WaitUntilGone("LoadingScreen");
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        RunFor(0.5);
        return seconds;
    }

    /// Drags the mission's cargo onto the grid at the heavy rover's back, if it is not there yet.
    void LoadTheCargo() {
        auto& constructor = *RoverConstructor::Instance();
        using enum RoverConstructor::PlayAvailableStatus;
        for (int i = 0; i < 3 && (constructor.IsRaceAvailable() == MissingCargo ||
                                  constructor.IsRaceAvailable() == MissingPackage);
             ++i) {
            const Engine::Vec2 cell = constructor.Owner().TransformPoint(Engine::Vec2(-2, -0.5f));
            const Engine::Vec2 point = CameraManagment::CameraManager::Instance()->MainCamera().WorldToScreen(cell);
            Drag(Find<UI::TaskPartMoverUI>("Cargo"), point, 0.4);
            RunFor(1.5);
        }
    }

    /// Pauses, and goes back to the garage.
    void LeaveTheRace() {
        Tap("Pause");
        TapWhenReady("Pause/ToMenu");
        RunFor(0.5);
        if (State() == WAITING_CHECKPOINT) TapKey(Key::Escape);
        TapWhenReady("RaceStats/RestartLose", 30);
        WaitForState(IN_MAIN_MENU, 30);
        WaitUntilGone("LoadingScreen");
        RunFor(0.5);
    }
};

TEST_F(Bench, FirstMission) {
    WaitForState(WAITING_RUN);
    WaitUntilGone("LoadingScreen");
    WaitFor("ThrottleBubble");
    PressKey(Key::D);
    RunFor(0.5);
    const Samples undrawn = MeasureUndrawn(Counted(300, 20));
    const FrameRun run = Measure(Counted(600, 30));
    Report("Whole frame in the first mission, median", Ms(run.whole.Median()), "6 ms");
    Report("  99th percentile", Ms(run.whole.P99()), "-");
    Report("  the game's work without drawing, median", Ms(undrawn.Median()), "-");
    Report("  its draw phase before the rasteriser's deferred work, median", Ms(run.draws.Median()), "-");
    Report("  draw calls, median", fmt::format("{0}", run.drawCalls.Median()), "-");
    Report("  peak memory (VmHWM)", fmt::format("{0:.0f} MB", StatusMb("VmHWM")), "-");
}

// The heaviest mission

/// The rover of the heaviest race: 25 parts of the first planet on the garage's grid, the cockpit among them, with the
/// cargo beside the cockpit. Positions are in hundredths of a cell.
Backend::StoredRover HeavyRover() {
    struct Cell {
        const char* id;
        int x;
        int y;
    };
    const std::vector<Cell> cells = {
        {"part_terra_cockpit_basic", 0, -150},
        // The floor of frames, and the wheels below it.
        {"part_terra_frame_basic", -450, -200},
        {"part_terra_frame_basic", -350, -200},
        {"part_terra_frame_basic", -250, -200},
        {"part_terra_frame_basic", -150, -200},
        {"part_terra_frame_basic", 150, -200},
        {"part_terra_frame_basic", 250, -200},
        {"part_terra_frame_basic", 350, -200},
        {"part_terra_frame_basic", 450, -200},
        {"part_terra_wheel_basic", -450, -300},
        {"part_terra_wheel_basic", -250, -300},
        {"part_terra_wheel_basic", -150, -300},
        {"part_terra_wheel_basic", 150, -300},
        {"part_terra_wheel_basic", 250, -300},
        {"part_terra_wheel_basic", 450, -300},
        // The deck, with the cargo at its back between frames.
        {"part_terra_turbine_basic", -450, -100},
        {"part_terra_frame_basic", -350, -100},
        {"part_terra_battery_basic", 150, -100},
        {"part_terra_battery_basic", 250, -100},
        {"part_terra_gyroscope_basic", 350, -100},
        {"part_terra_frame_basic", 450, -100},
        {"part_terra_frame_basic", -450, 0},
        {"part_terra_frame_basic", -350, 0},
        {"part_terra_frame_basic", 150, 0},
        {"part_terra_frame_basic", 450, 0},
    };
    Backend::StoredRover rover;
    for (const Cell& cell : cells) {
        rover.push_back({.ID = cell.id,
                         .name = fmt::format("bench_{0}", rover.size()),
                         .position = {cell.x, cell.y},
                         .rotation = 0});
    }
    rover.push_back({.ID = "pp_egg", .name = "bench_cargo", .position = {-200, -50}, .rotation = 0});
    return rover;
}

class Heaviest : public Bench {
protected:
    /// The mission to race; the first planet's last one unless BRASSMOOR_BENCH_MISSION names another.
    static std::string Mission() {
        const char* chosen = std::getenv("BRASSMOOR_BENCH_MISSION");
        return chosen ? chosen : "l1_m8";
    }

    /// A player who has come as far as the mission, with the heavy rover in the garage.
    void PrepareThePlayer() {
        WinTheFirstMissionOnTheThrottle();
        FollowTheWheelLesson();
        for (const auto* location : Data::GameLocationsManager::Instance().GetAllSortedLocations()) {
            for (const auto* mission : location->CompanyMissions()) {
                if (mission->ID() == Mission()) break;
                WinMission(mission->ID());
            }
        }
        Progress().UnlockMissions({Mission()});
        for (const auto& part : HeavyRover()) {
            if (!Progress().IsRoverPartOwn(part.ID)) OwnPart(part.ID);
        }
        Progress().ChangeCompanyMission(Mission());
        Progress().SaveCompanyRoverConstruction(HeavyRover());
        // The garage stores the build on its grid as the game ends, so it must hold the stored rover by then.
        Data::CoreData::BasicUserProfile().RoverDataModel.Force(std::nullopt);
        RoverConstructor::Instance()->ShowConstructor();
        RunFor(1);
        Restart();
        WaitForState(IN_MAIN_MENU, 30);
        WaitUntilGone("LoadingScreen");
        SettleInTheGarage();
        auto& constructor = *RoverConstructor::Instance();
        ASSERT_EQ(constructor.PartsOnGrid().size(), HeavyRover().size()) << "the garage refused some of the rover";
        ASSERT_EQ(constructor.IsRaceAvailable(), RoverConstructor::PlayAvailableStatus::Available);
        Screenshot("bench_heavy_rover");
    }

    /// Leaves a ghost: a run on the gas that ends by the pause window's way back to the garage.
    void LeaveAGhost() {
        PressKey(Key::D);
        RunFor(12);
        ReleaseKey(Key::D);
        LeaveTheRace();
    }
};

TEST_F(Heaviest, MissionWithTheHeavyRoverItsGhostAndEffects) {
    PrepareThePlayer();
    const double firstLoad = PlayAndTimeTheLoading();
    LeaveAGhost();
    SettleInTheGarage();
    const double secondLoad = PlayAndTimeTheLoading();
    ASSERT_NE(Engine::Scenes::FindObject("ShadowPlayer"), nullptr) << "the ghost is missing";
    const auto* box = Physics::RoverBlackBox::Instance().Get();
    ASSERT_NE(box, nullptr);
    const std::size_t parts = box->GetRoverPhysicsModel().size();

    // The race's first seconds undrawn, then the same stretch again on another attempt, drawn.
    const Samples undrawn = MeasureUndrawn(Counted(300, 20));
    const std::function<void(int)> drive = [this](int frame) {
        if (frame == 0) PressKey(Key::D);
        if (frame % 150 == 0) PressKey(Key::Space);
        if (frame % 150 == 60) ReleaseKey(Key::Space);
    };
    const FrameRun drawn = Measure(Counted(900, 160), drive);
    ReleaseKey(Key::D);
    ReleaseKey(Key::Space);
    // How far the measured run came, and so which of the track's hazards were on the screen.
    const float reach = box->CockpitPosition.Value().x;

    // Box2D alone on the same world, as it stands now.
    Samples bare;
    b2World& world = Engine::PhysicsWorld::Get().Backend();
    for (int i = 0; i < Counted(300, 20); ++i) {
        const auto start = Clock::now();
        world.Step(0.02f, 100, 30);
        bare.Add(Milliseconds(Clock::now() - start));
    }

    Report(fmt::format("Heaviest mission ({0}, {1} parts with cargo, ghost): whole frame, median", Mission(), parts),
           Ms(drawn.whole.Median()), "8 ms");
    Report("  whole frame, 99th percentile", Ms(drawn.whole.P99()), "16 ms");
    Report("  the game's work without drawing, median", Ms(undrawn.Median()), "1 ms");
    Report("  its draw phase before the rasteriser's deferred work, median", Ms(drawn.draws.Median()), "-");
    Report("  draw calls, median", fmt::format("{0}", drawn.drawCalls.Median()), "60");
    Report("A fixed step, median", Ms(drawn.steps.Median()), "-");
    Report("  bare Box2D stepping the same world, median", Ms(bare.Median()), "-");
    Report("  ratio", fmt::format("{0:.2f}x", drawn.steps.Median() / bare.Median()), "1.5x");
    Report("Loading a mission, without its fades (first, with the ghost)",
           fmt::format("{0:.3f} s, {1:.3f} s", firstLoad, secondLoad), "0.2 s");
    Report("  the rover's x at the end of the measured run", fmt::format("{0:.0f} m", reach), "-");
    Report("Peak memory (VmHWM) in the heaviest mission", fmt::format("{0:.0f} MB", StatusMb("VmHWM")), "220 MB");
}

// Memory over many races

TEST_F(Heaviest, MemoryOverTwoHundredRacesAndMissionChanges) {
    PrepareThePlayer();
    const std::vector<std::string> missions = {Mission(), "l1_m1", "l1_m4"};
    double settled = 0;
    // Briefly, still past a change of mission.
    const int races = Counted(200, 5);
    const int warmUp = Counted(10, 1);
    for (int race = 0; race < warmUp + races; ++race) {
        // Every fifth race on another mission, through the game's own change of mission.
        if (race % 5 == 4) {
            bool changed = false;
            Progress().ChangeCompanyMission(missions[static_cast<std::size_t>(race / 5) % missions.size()],
                                            [&] { changed = true; });
            ASSERT_TRUE(changed);
            Restart();
            WaitForState(IN_MAIN_MENU, 30);
            WaitUntilGone("LoadingScreen");
            SettleInTheGarage();
        }
        // Another mission's cargo may not sit where the heavy rover carries it, and break at the start: a race all
        // the same, which ends in its results.
        LoadTheCargo();
        PlayAndTimeTheLoading(true);
        if (State() == FAIL) {
            TapWhenReady("RaceStats/RestartLose", 30);
            WaitForState(IN_MAIN_MENU, 30);
            WaitUntilGone("LoadingScreen");
            RunFor(0.5);
        } else {
            PressKey(Key::D);
            RunFor(3);
            ReleaseKey(Key::D);
            LeaveTheRace();
        }
        if (race + 1 == warmUp) settled = StatusMb("VmRSS");
    }
    const double grown = StatusMb("VmRSS") - settled;
    Report(fmt::format("Memory growth over {0} races and mission changes (VmRSS)", races),
           fmt::format("{0:.1f} MB", grown), "under 2 MB");
    Report("  peak memory (VmHWM)", fmt::format("{0:.0f} MB", StatusMb("VmHWM")), "220 MB");
}

// The track's length

/// Rolling grass with its coins, energy and signs every 100 m, as dense as the first planet's tracks.
std::string TrackOfLength(int metres) {
    std::string path = "-20 0, 10 0";
    std::string objects;
    for (int x = 30; x < metres + 60; x += 10) {
        // Level around the finish, as the track files need.
        const bool level = x > metres - 30;
        path += fmt::format(", {0} {1}", x, level || (x / 10) % 2 ? 0.8 : ((x / 10) % 4 == 0 ? 1.2 : 0.4));
    }
    for (int x = 20; x < metres; x += 100) {
        if (!objects.empty()) objects += ", ";
        objects += fmt::format(R"({{"kind": "coins", "x": {0}, "count": 6, "arc": 0.5}}, )"
                               R"({{"kind": "coins", "x": {1}, "count": 8, "spacing": 3}}, )"
                               R"({{"kind": "energy", "x": {2}}}, {{"kind": "sign", "x": {3}, "shows": "brake"}})",
                               x, x + 40, x + 60, x + 80);
    }
    return fmt::format(
        R"({{"planet": "terra", "finish": {0}, "terrain": [{{"ground": "grass", "path": "{1}"}}], "objects": [{2}]}})",
        metres, path, objects);
}

class TrackLength : public TrackTest {
protected:
    Samples FramesOn(int metres) {
        Choose("l1_m1");
        Lay(TrackOfLength(metres));
        Race();
        if (!Engine::Display::IsOpen()) Engine::Display::Open("Brassmoor", false);
        world->gas = true;
        RunFor(1);
        Samples frames;
        for (int i = 0; i < Counted(500, 30); ++i) {
            const auto start = Clock::now();
            RunFrames();
            FinishDrawing();
            frames.Add(Milliseconds(Clock::now() - start));
        }
        world->gas = false;
        return frames;
    }
};

TEST_F(TrackLength, FourKilometresAgainstFourHundredMetres) {
    // In turns, so that a change in the machine's load falls on both alike.
    Samples shortFrames;
    Samples longFrames;
    for (int turn = 0; turn < 2; ++turn) {
        for (const double frame : FramesOn(400).values) shortFrames.Add(frame);
        for (const double frame : FramesOn(4000).values) longFrames.Add(frame);
    }
    const double shortTrack = shortFrames.Median();
    const double longTrack = longFrames.Median();
    Report("A frame on a 4 km track, median", Ms(longTrack), "-");
    Report("  on a 400 m track of the same density, median", Ms(shortTrack), "-");
    Report("  ratio", fmt::format("{0:.2f}x", longTrack / shortTrack), "1.1x");
}

}  // namespace
}  // namespace Testing

int main(int argc, char** argv) {
    // An offscreen window on the software rasteriser, drawing on the calling thread as the tests do; no sound card.
    Testing::RunHeadless();
    Engine::Log::SetPrintLevel(std::getenv("BRASSMOOR_TEST_LOG") ? Engine::Log::Level::Debug
                                                                 : Engine::Log::Level::Error);
    testing::InitGoogleMock(&argc, argv);
    const int status = RUN_ALL_TESTS();
    std::printf("\n%-64s %14s   %s\n", "What", "Measured", "Target");
    for (const auto& figure : Testing::Figures()) {
        std::printf("%-64s %14s   %s\n", figure.what.c_str(), figure.measured.c_str(), figure.target.c_str());
    }
    return status;
}
