// The game killed outright in the middle of what the player pays for or earns, and started again on the same saves.
//
// Each trial plays one operation in a process of its own, through the real game and its real input: a race's finish,
// a part's upgrade, a star road stage and its chest, a coin pack from the shop, an agenda's task, and a start that
// finds its store damaged and makes it again from the backup, after which the player must hear of it even when the
// start that found it was killed before it could tell them. Just before the
// operation it notes what is stored and signals; the harness kills it with SIGKILL after a random delay, anywhere in
// the operation or close to a moment at which it changed the store, and starts a second process on the same folder.
// That one compares what it finds stored with what was stored before the operation and after it, then starts the game,
// which must come up with its live balances agreeing with the stored ones.
//
// BRASSMOOR_KILLS sets how many trials run (none by default: scripts/kill runs them) and BRASSMOOR_KILL_SEED the seed.

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <sstream>
#include <string_view>
#include <thread>

#include <fcntl.h>
#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "data/currency/currency_item.h"
#include "data/currency/currency_manager.h"
#include "data/prefs/player_prefs.h"
#include "data/progress_test.h"
#include "data/service/local_service.h"
#include "economy/agendas/agenda_save_data.h"
#include "economy/shop/shop_test.h"
#include "economy/shop/shop_window.h"
#include "engine/base/strings.h"
#include "engine/input/key.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "play/player.h"
#include "sdk/toast/toast_gui.h"
#include "ui/menus/road_progress.h"
#include "ui/menus/star_road/star_road_window.h"
#include "ui/windows/ui_manager.h"

extern char** environ;

namespace Testing {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono;
using namespace Quarn;
using namespace Quarn::UI;
using enum GameModes::GameModeState;
using nlohmann::json;

constexpr const char* kRole = "BRASSMOOR_KILL_ROLE";
constexpr const char* kFolder = "BRASSMOOR_KILL_FOLDER";
constexpr const char* kOperation = "BRASSMOOR_KILL_OPERATION";
constexpr const char* kSignal = "BRASSMOOR_KILL_SIGNAL";
/// How long before a change of the store is noted an aimed kill may fall, in seconds: a change is noted at the end of
/// the frame that made it, so the flushes that made it lie within the frame or two before.
constexpr double kAim = 0.003;

enum class Operation { Finish, Upgrade, StarRoadChest, CoinPack, AgendaClaim, Rebuild };
constexpr Operation kOperations[] = {Operation::Finish,   Operation::Upgrade,     Operation::StarRoadChest,
                                     Operation::CoinPack, Operation::AgendaClaim, Operation::Rebuild};

/// What the rebuild finds in the store's place: no database at all.
const std::string kHarm(5000, 'x');

/// What the player is told when the store was made again from the backup: as damaged, or as missing when the kill
/// fell between setting the damaged one aside and putting the new one in its place.
constexpr const char* kRebuildNotices[] = {"Damaged saves were set aside; the copy from the last good start is used.",
                                           "The saves were missing; the copy from the last good start is used."};

/// The agenda's task of winning the first mission, done and waiting to be claimed.
constexpr int kDoneTask = 111;

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

/// What a sudden stop must leave whole or absent: balances, parts and their cards, missions and their stars, claimed
/// stages, opened packs, and the claims and counts of the economy's own documents. Read from the store, not from the
/// running game, so that a change that never reached the disk shows.
json StoredState() {
    json state;
    const std::string text = Engine::Preferences::GetString(Backend::LocalService::KEY_SERVICE_PROFILE);
    if (!text.empty()) {
        const json profile = json::parse(text);
        for (const char* key : {"wallet", "rover_parts", "part_cards", "ttl_stars", "opened_stars_rewards",
                                "opened_stars_prem_rewards", "opened_pack_history", "available_part_packs"}) {
            if (profile.contains(key)) state[key] = profile[key];
        }
        for (const json& mission : profile.value("company_missions", json::array())) {
            state["missions"][mission.value("ID", "")] = {mission.value("completed", false), mission.value("stars", 0)};
        }
    }
    const std::string agendas = StringPlayerPref::Get(StringPrefKey::agenda_save_data);
    if (!agendas.empty()) {
        const json document = json::parse(agendas);
        state["agenda_claims"] = {document.value("TaskClaims", json::array()),
                                  document.value("GiftClaims", json::array())};
    }
    state["ad_sales"] = StringPlayerPref::Get(StringPrefKey::ad_sales_save_data);
    state["daily_sales"] = StringPlayerPref::Get(StringPrefKey::daily_sales_save_data);
    return state;
}

/// The stored texts that `StoredState` reads, as they are: cheap enough to compare after every frame.
std::string StoredTexts() {
    return Engine::Preferences::GetString(Backend::LocalService::KEY_SERVICE_PROFILE) +
           StringPlayerPref::Get(StringPrefKey::agenda_save_data) +
           StringPlayerPref::Get(StringPrefKey::ad_sales_save_data) +
           StringPlayerPref::Get(StringPrefKey::daily_sales_save_data);
}

/// The notes that the process under test leaves for the one after it, one line each: "clock MS", "before STATE",
/// "change US" for each moment at which the store changed, "after STATE", "took US". Written unbuffered, so that a kill
/// loses no line that was written.
class Journal {
public:
    explicit Journal(const fs::path& file) : _file(file) {}

    void Note(const std::string& kind, const std::string& text) const {
        const std::string line = kind + " " + text + "\n";
        const int output = open(_file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
        ASSERT_GE(output, 0) << _file;
        EXPECT_EQ(write(output, line.data(), line.size()), static_cast<ssize_t>(line.size()));
        close(output);
    }

    /// The last note of each kind.
    std::map<std::string, std::string> Read() const {
        std::map<std::string, std::string> notes;
        for (auto& [kind, text] : ReadAll()) notes[kind] = std::move(text);
        return notes;
    }

    std::vector<std::pair<std::string, std::string>> ReadAll() const {
        std::vector<std::pair<std::string, std::string>> notes;
        std::ifstream input(_file);
        for (std::string line; std::getline(input, line);) {
            const auto space = line.find(' ');
            if (space != line.npos) notes.emplace_back(line.substr(0, space), line.substr(space + 1));
        }
        return notes;
    }

private:
    fs::path _file;
};

fs::path TrialFolder() {
    return Environment(kFolder);
}

// One process of a trial. It runs only when the harness starts it.
class SuddenStopRun : public Player {
protected:
    SuddenStopRun() {
        if (Environment(kRole).empty()) return;
        options.dataFolder = TrialFolder() / "saves";
        const auto notes = journal.Read();
        // The stopped run's clock goes on from where it was, as the device's clock would.
        if (notes.contains("clock")) {
            wallClock = system_clock::time_point(milliseconds(std::stoll(notes.at("clock")))) + minutes(1);
        }
        RestartEngine();
    }

    void SetUp() override {
        if (Environment(kRole).empty()) GTEST_SKIP() << "started only by the sudden-stop harness";
        Player::SetUp();
    }

    /// The damage that the rebuild mends, made as the store is about to be opened; the operation begins there.
    void BeforeOpeningSaves() override {
        const fs::path store = options.dataFolder / "preferences.db";
        if (Environment(kRole) == "check") {
            // A kill between setting the damaged store aside and putting the new one in its place leaves none.
            if (!fs::exists(store)) log.ExpectError("the store is missing");
            // A kill before the killed start set the damage aside leaves it to this start to find and mend.
            if (Engine::Files::Read(store) == kHarm) log.ExpectError("the store is damaged");
        }
        if (!_harmStore) return;
        _harmStore = false;
        Engine::Files::WriteAtomically(store, kHarm);
        Signal();
    }

    void BeforeLaunch() override {
        if (Environment(kRole) == "act") {
            if (_watchNotice) {
                // The store has just been made again: aimed kills fall in the rebuild.
                journal.Note("change", std::to_string(Elapsed()));
                // The first frame that shows the notice: a kill before it leaves the telling to the next start.
                _watch = Engine::Runtime::Current().On(Engine::Phase::EndOfFrame, [this] {
                    if (_noticeSeen || !Lumo::ToastGUI::HasInstance()) return;
                    const auto& toast = Lumo::ToastGUI::Instance();
                    if (!toast.IsPlaying() || toast.TxtContent() != kRebuildNotices[0]) return;
                    _noticeSeen = true;
                    journal.Note("shown", "1");
                });
            }
            return PrepareWeek();
        }
        if (checked) return;
        checked = true;
        const auto notes = journal.Read();
        ASSERT_TRUE(notes.contains("before")) << "the stopped run noted what was stored before its operation";
        const json found = StoredState();
        const json before = json::parse(notes.at("before"));
        if (notes.contains("after")) {
            const json after = json::parse(notes.at("after"));
            EXPECT_EQ(found, after) << "the operation had ended, so all of it is stored";
            journal.Note("found", "after");
        } else {
            const bool whole = notes.contains("whole") && found == json::parse(notes.at("whole"));
            EXPECT_TRUE(found == before || whole) << "found: " << found.dump() << "\nbefore: " << before.dump()
                                                  << (notes.contains("whole") ? "\nafter: " + notes.at("whole") : "");
            journal.Note("found", found == before ? "before" : "whole");
        }
    }

    void NoteClock() {
        journal.Note("clock", std::to_string(duration_cast<milliseconds>(wallClock.time_since_epoch()).count()));
    }

    /// Notes what is stored, and tells the harness that the operation begins now.
    void Begin() {
        NoteClock();
        journal.Note("before", StoredState().dump());
        Signal();
        // The moments at which the store changes are where a kill can tear an operation: the harness aims there.
        _stored = StoredTexts();
        _watch = Engine::Runtime::Current().On(Engine::Phase::EndOfFrame, [this] {
            std::string now = StoredTexts();
            if (now == _stored) return;
            _stored = std::move(now);
            journal.Note("change", std::to_string(Elapsed()));
        });
    }

    void Signal() {
        _began = steady_clock::now();
        const int signal = std::stoi(Environment(kSignal));
        ASSERT_EQ(write(signal, "!", 1), 1);
    }

    /// The operation is over: all of it must be stored now. Then the game stays idle until the harness kills it.
    void End() {
        journal.Note("after", StoredState().dump());
        _watch = {};
        journal.Note("took", std::to_string(Elapsed()));
        NoteClock();
        const auto until = steady_clock::now() + seconds(2);
        while (steady_clock::now() < until) RunFrames();
    }

    /// A week of the first planet's tasks, one of them done, drawn before the first start.
    static void PrepareWeek() {
        const auto operation = kOperations[std::stoi(Environment(kOperation))];
        if (operation != Operation::AgendaClaim || !StringPlayerPref::Get(StringPrefKey::agenda_save_data).empty()) {
            return;
        }
        Agenda::AgendaSaveData week;
        // A start ahead of the clock is moved to the clock's now when the week loads.
        week.StartTimeStamp = std::int64_t{1} << 40;
        week.Agendas = {111, 112, 121, 123, 131, 132, 141, 143, 151, 152, 161, 163, 171, 172, 181};
        week.Complete = {kDoneTask};
        week.AdgendaRewardID = 1;
        StringPlayerPref::Set(StringPrefKey::agenda_save_data, week.ToJson(), true);
    }

    void OpenTheGarage(const std::string& until = "TopPanel/StarRoadButton") {
        WaitForState(IN_MAIN_MENU, 30);
        WaitUntilGone("LoadingScreen");
        for (int i = 0; i < 40 && !CanTap(until); ++i) {
            PutAwayAGreeting();
            RunFor(0.5);
        }
    }

    void CloseTheRewardWindow() {
        const auto* rewards = UIManager::Instance()->GetWindowByType(UiWindows::RewardWindow);
        for (int i = 0; i < 40 && rewards->IsActive(); ++i) {
            if (CanTap("RewardWindow/TapToContinue")) {
                Tap("RewardWindow/TapToContinue");
            } else {
                TapAt(CentreOf("RewardWindow"));
            }
            RunFor(0.6);
        }
        EXPECT_FALSE(rewards->IsActive());
    }

    void Play(Operation operation);

    Journal journal{TrialFolder() / "journal"};
    bool checked = false;

private:
    bool _harmStore = false;
    bool _watchNotice = false;
    bool _noticeSeen = false;

    long long Elapsed() const { return duration_cast<microseconds>(steady_clock::now() - _began).count(); }

    steady_clock::time_point _began;
    std::string _stored;
    Engine::Subscription _watch;
};

void SuddenStopRun::Play(Operation operation) {
    switch (operation) {
        case Operation::Finish:
            WaitForState(WAITING_RUN);
            WaitUntilGone("LoadingScreen");
            WaitFor("ThrottleBubble");
            Begin();
            PressKey(Engine::Key::D);
            WaitFor([] { return State() != GAME_RUNING && State() != WAITING_RUN; }, 60);
            ReleaseKey(Engine::Key::D);
            TapWhenReady("RaceStats/Continue", 20);
            WaitForState(IN_MAIN_MENU, 30);
            return End();
        case Operation::Upgrade:
            WinTheFirstMissionOnTheThrottle();
            WaitFor([] { return IsTutorialStepRunning(Tutorial::TutorialStep::WheelBasicUpgradeStart); }, 20);
            TapWhenReady("PartsButton");
            TapWhenReady("PartsView/part_terra_wheel_basic");
            WaitFor("PartProgression/Upgrade");
            Begin();
            TapWhenReady("PartProgression/Upgrade");
            TapWhenReady("PartDoubling/Continue");
            RunFor(1);
            return End();
        case Operation::StarRoadChest: {
            WaitForState(WAITING_RUN);
            EarnStarsOnFirstPlanet(14);
            Restart();
            OpenTheGarage();
            ScrollRoadTo(OpenTheStarRoad(), 14);
            RunFrames(2);
            Begin();
            Tap("StarRoad/Stage14/Free/Plate");
            CloseTheRewardWindow();
            return End();
        }
        case Operation::CoinPack: {
            WaitForState(WAITING_RUN);
            EarnStarsOnFirstPlanet(6);
            Restart();
            OpenTheGarage();
            Tap("ShopButton");
            auto& shop = *UIManager::Instance()->GetWindowByType<ShopWindow>(UiWindows::Shop);
            WaitFor([&] { return shop.IsActive(); });
            RunFor(0.6);
            const auto& pack = *shop.Coins().Items().at(0);
            Shop::ScrollTo(shop, *pack.BtnBuy->Owner().Parent()->Parent());
            RunFrames(2);
            Tap(*pack.BtnBuy);
            RunFor(0.6);
            Begin();
            TapWhenReady("PopUpApplyBuyCoins/Apply");
            RunFor(0.6);
            CloseTheRewardWindow();
            return End();
        }
        case Operation::Rebuild: {
            // A start that worked, and so left a backup; then the next finds its store damaged.
            WinTheFirstMissionOnTheThrottle();
            Restart();
            OpenTheGarage();
            RunFrames(2);
            NoteClock();
            journal.Note("before", StoredState().dump());
            log.ExpectError("the store is damaged");
            _harmStore = true;
            _watchNotice = true;
            Restart();
            OpenTheGarage();
            return End();
        }
        case Operation::AgendaClaim: {
            // The tasks open once the fifth mission is won.
            WinTheFirstMissionOnTheThrottle();
            FollowTheWheelLesson();
            for (const char* mission : {"l1_m2", "l1_m3", "l1_m4", "l1_m5"}) WinMission(mission);
            Restart();
            OpenTheGarage("AgendasButton");
            TapWhenReady("AgendasButton");
            const auto* agendas = UIManager::Instance()->GetWindowByType(UiWindows::DailyActivities);
            WaitFor([&] { return agendas->IsActive(); });
            RunFor(1);
            Begin();
            TapWhenReady("DailyActivities/Agenda" + std::to_string(kDoneTask) + "/Claim");
            CloseTheRewardWindow();
            return End();
        }
    }
}

TEST_F(SuddenStopRun, Once) {
    if (Environment(kRole) == "act") return Play(kOperations[std::stoi(Environment(kOperation))]);

    // A start that made the store again from the backup and was killed before the player saw the notice leaves the
    // telling to this one.
    const auto operation = kOperations[std::stoi(Environment(kOperation))];
    if (operation == Operation::Rebuild && !journal.Read().contains("shown")) {
        EXPECT_TRUE(RunUntil([this] { return ShowsText(kRebuildNotices[0]) || ShowsText(kRebuildNotices[1]); }, 30))
            << "the player is told that the backup took the store's place";
    }

    // The game comes up again, and what it shows is what is stored.
    WaitFor([] { return State() == IN_MAIN_MENU || State() == WAITING_RUN; }, 60);
    WaitUntilGone("LoadingScreen", 30);
    for (const auto& stored : Backend::LocalService::ProfileService().wallet) {
        SCOPED_TRACE(stored.ID);
        const auto type = GameCurrency::CurrencyTypesExtension::ToCurrencyTypes(stored.ID);
        EXPECT_EQ(GameCurrency::CurrencyManager::GetCurrency(type).Balance().Value(), stored.count);
    }
}

/// A child process of this program, running one `SuddenStopRun` with the given role.
class Child {
public:
    Child(const fs::path& trial, const std::string& role, int operation, int signal) : _log(trial / (role + ".log")) {
        std::vector<std::string> environment;
        // The child's own temporary folders go inside the trial's, so that those of a killed child go with it.
        for (char** entry = environ; *entry; ++entry) {
            if (!std::string_view(*entry).starts_with("TMPDIR=")) environment.emplace_back(*entry);
        }
        environment.push_back("TMPDIR=" + trial.string());
        environment.push_back(std::string(kRole) + "=" + role);
        environment.push_back(std::string(kFolder) + "=" + trial.string());
        environment.push_back(std::string(kOperation) + "=" + std::to_string(operation));
        environment.push_back(std::string(kSignal) + "=" + std::to_string(signal));
        std::vector<char*> envp;
        envp.reserve(environment.size() + 1);
        for (std::string& entry : environment) envp.push_back(entry.data());
        envp.push_back(nullptr);

        std::string program = fs::read_symlink("/proc/self/exe");
        std::string filter = "--gtest_filter=SuddenStopRun.Once";
        char* argv[] = {program.data(), filter.data(), nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, _log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
        const int failed = posix_spawn(&_pid, program.c_str(), &actions, nullptr, argv, envp.data());
        posix_spawn_file_actions_destroy(&actions);
        if (failed) throw std::system_error(failed, std::generic_category(), "posix_spawn");
    }

    void Kill() const { kill(_pid, SIGKILL); }

    /// The status that `waitpid` gives.
    int Wait() {
        int status = 0;
        waitpid(_pid, &status, 0);
        return status;
    }

    std::string Log() const {
        std::ifstream input(_log);
        std::stringstream text;
        text << input.rdbuf();
        return text.str();
    }

private:
    fs::path _log;
    pid_t _pid = 0;
};

TEST(SuddenStop, EachOperationIsWholeOrAbsentAfterAKill) {
    const int trials = Engine::ParseInt(Environment("BRASSMOOR_KILLS")).value_or(0);
    if (trials <= 0) GTEST_SKIP() << "scripts/kill sets BRASSMOOR_KILLS";
    const auto seed = static_cast<std::uint32_t>(Engine::ParseInt(Environment("BRASSMOOR_KILL_SEED")).value_or(1));
    std::mt19937 random(seed);

    // The first run of each operation goes uninterrupted: it tells how long the operation takes, when it changes the
    // store, and what a whole one stores. After that, each run is killed after a random delay: half of them anywhere
    // within that length, half within the few milliseconds before one of those changes.
    std::map<int, std::map<std::string, std::string>> references;
    std::map<int, std::vector<double>> changes;
    std::map<std::string, int> outcomes;
    int kills = 0;
    const auto start = steady_clock::now();
    for (int trial = 0; trial < trials && !HasFailure(); ++trial) {
        const int operation = static_cast<int>(random() % std::size(kOperations));
        const bool reference = !references.contains(operation);
        const double length = reference ? 0 : std::stod(references[operation].at("took")) / 1e6;
        double delay = std::uniform_real_distribution<double>(0, length)(random);
        const bool aimed = !reference && !changes[operation].empty() && random() % 2 == 0;
        if (aimed) {
            const double change = changes[operation][random() % changes[operation].size()];
            delay = std::max(0.0, change - std::uniform_real_distribution<double>(0, kAim)(random));
        }
        SCOPED_TRACE(fmt::format("seed {}, trial {}: operation {} {}", seed, trial, operation,
                                 reference ? "uninterrupted" : fmt::format("killed after {:.4f} s", delay)));
        TemporaryFolder folder;
        const Journal journal(folder.Path() / "journal");

        int pipe[2];
        ASSERT_EQ(pipe2(pipe, 0), 0);
        Child actor(folder.Path(), "act", operation, pipe[1]);
        close(pipe[1]);
        pollfd ready{.fd = pipe[0], .events = POLLIN};
        char byte = 0;
        const bool began = poll(&ready, 1, 300'000) == 1 && read(pipe[0], &byte, 1) == 1;
        close(pipe[0]);
        if (began && !reference) std::this_thread::sleep_for(duration<double>(delay));
        if (!began || !reference) actor.Kill();
        const int status = actor.Wait();
        ASSERT_TRUE(began) << "the operation never began:\n" << actor.Log();
        const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        ASSERT_TRUE(killed || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) << "the operation failed by itself:\n"
                                                                               << actor.Log();
        kills += killed ? 1 : 0;

        auto notes = journal.Read();
        if (reference) {
            ASSERT_TRUE(notes.contains("after")) << actor.Log();
            references[operation] = notes;
            for (const auto& [kind, text] : journal.ReadAll()) {
                if (kind == "change") changes[operation].push_back(std::stod(text) / 1e6);
            }
        } else {
            // The game is seeded and its clock virtual, so each run of an operation starts from the same store.
            ASSERT_EQ(notes.at("before"), references[operation].at("before"));
            if (!notes.contains("after")) journal.Note("whole", references[operation].at("after"));
        }

        Child checker(folder.Path(), "check", operation, -1);
        const int checked = checker.Wait();
        ASSERT_TRUE(WIFEXITED(checked) && WEXITSTATUS(checked) == 0) << "after the kill:\n" << checker.Log();
        notes = journal.Read();
        const bool rebuilt = kOperations[operation] == Operation::Rebuild;
        ++outcomes[fmt::format("operation {} {}, found {}{}", operation,
                               killed ? (aimed ? "killed near a change" : "killed") : "ended",
                               notes.contains("found") ? notes.at("found") : "?",
                               !rebuilt                  ? ""
                               : notes.contains("shown") ? ", the notice shown before"
                                                         : ", the notice told by the next start")];
    }
    std::cout << trials << " runs, " << kills << " kills, in "
              << duration_cast<seconds>(steady_clock::now() - start).count() << " s\n";
    for (const auto& [outcome, count] : outcomes) std::cout << "  " << outcome << ": " << count << "\n";
}

}  // namespace
}  // namespace Testing
