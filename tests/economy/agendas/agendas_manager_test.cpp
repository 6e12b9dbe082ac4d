/*
 * Drives the live agendas manager through its period of tasks: the draw, resuming after a restart,
 * completing and claiming, the reset and the badge. The cases act through Manager() and then
 * compare its SaveData() with StoredPeriod(), which parses the stored preference afresh, so memory
 * and storage are checked separately. A game that keeps running gets its time shifts from
 * MoveClock(), which also synchronises the network time, while the cases that go on to Restart()
 * may shift wallClock alone. Claims depend on order: a task pays only once it is completed, and a
 * gift only once the claimed tasks have brought enough medals.
 */
#include <filesystem>
#include <set>

#include "data/config/game_config.h"
#include "data/prefs/player_pref_tools.h"
#include "data/progress_test.h"
#include "data/tables/table_helper.h"
#include "economy/agendas/agendas_test.h"

namespace Testing {
namespace {

using namespace std::chrono_literals;
using namespace Quarn;
using namespace Testing::Agendas;
using namespace testing;
using Agenda::AgendaNotifierType;
using Agenda::AgendaSaveData;
using Tables::TableHelper::AllTables;

// The full length of a period in seconds. The first case pins it to seven days: six days in, 24 *
// 3600 seconds are still left.
constexpr float kWeek = GameConfig::AGENDA_RESET_TIME;

class AgendasTest : public ProgressTest {
protected:
    /// Moves the device's clock, and the network's with it.
    void MoveClock(std::chrono::seconds by) {
        // The shift comes before the synchronisation, so that the network time is taken from the
        // clock already moved. A negative value moves both back.
        wallClock += by;
        NTP::Instance().SynchronizationTime({}, {}, true);
    }

    /// Every currency that a task or a gift pays, live and as stored.
    static std::vector<int> Balances(bool stored) {
        // The order of the currencies is fixed, so a live and a stored result can be compared
        // element by element.
        std::vector<int> balances;
        for (const auto type : {CurrencyTypes::COINS, CurrencyTypes::KEYCARDS, CurrencyTypes::CRYSTALS}) {
            balances.push_back(stored ? Backend::LocalService::CreateOrGetCurrency(type).count : Balance(type));
        }
        return balances;
    }

    // Works in three passes because each depends on the one before: a claim needs a completed
    // task, and a gift needs the medals that the claimed tasks bring.
    static void CompleteAndClaimAll() {
        for (const int id : Manager().SaveData().Agendas) Manager().CompleteAgenda(id);
        for (const int id : Manager().SaveData().Agendas) Manager().ClaimAgendaReward(id);
        for (const auto& gift : Manager().GetGiftStates()) Manager().ClaimAgendaGift(gift.RewardID);
    }
};

// Follows the same save through three starts: a fresh draw, a resume with one day left, and a
// redraw at the very end of the week.
TEST_F(AgendasTest, APeriodIsDrawnFromThePlanetsReachedResumedAndRedrawnWhenOver) {
    const AgendaSaveData first = Manager().SaveData();
    ASSERT_EQ(first.Agendas.size(), 15u);
    // A set drops duplicates, so a size of 15 here means that no task was drawn twice.
    EXPECT_EQ(std::set(first.Agendas.begin(), first.Agendas.end()).size(), 15u);
    for (const int id : first.Agendas) EXPECT_EQ(AllTables().FindTableAgendaById(id).Location, "l1") << id;
    // The stamp is stored in whole seconds while Now() has a fraction, hence the tolerance of 1.
    EXPECT_NEAR(static_cast<double>(first.StartTimeStamp), Now(), 1);
    EXPECT_NEAR(Manager().GetCountDown(), kWeek, 1);
    EXPECT_EQ(StoredPeriod()->Agendas, first.Agendas);

    wallClock += 6 * 24h;
    Restart();
    EXPECT_EQ(Manager().SaveData().Agendas, first.Agendas);
    EXPECT_EQ(Manager().SaveData().StartTimeStamp, first.StartTimeStamp);
    EXPECT_NEAR(Manager().GetCountDown(), 24 * 3600, 1);

    // Six days and one day make exactly seven, so this also fixes the boundary: a period with
    // nothing left counts as over.
    wallClock += 24h;
    Restart();
    EXPECT_NEAR(static_cast<double>(Manager().SaveData().StartTimeStamp), Now(), 1);
    EXPECT_NEAR(Manager().GetCountDown(), kWeek, 1);
    EXPECT_EQ(StoredPeriod()->StartTimeStamp, Manager().SaveData().StartTimeStamp);
}

// A start stamp that lies in the future must not stretch the period. The tasks and claims are
// kept, and only the start is moved to the present.
TEST_F(AgendasTest, APeriodDrawnWhileTheClockWasAheadLastsAWeekFromTheNextStart) {
    MoveClock(400 * 24h);
    Manager().CheatReset();
    const int task = Manager().SaveData().Agendas[0];
    Manager().CompleteAgenda(task);
    Manager().ClaimAgendaReward(task);
    const AgendaSaveData ahead = Manager().SaveData();

    // The stored start is now 400 days ahead. Taken as it stands, it would leave about 407 days on
    // the countdown instead of 7.
    MoveClock(-400 * 24h);
    Restart();
    EXPECT_EQ(Manager().SaveData().Agendas, ahead.Agendas);
    EXPECT_EQ(Manager().SaveData().TaskClaims, std::vector{task});
    EXPECT_NEAR(Manager().GetCountDown(), kWeek, 1);
    // The corrected start has to be stored too, or the next start would meet the future stamp
    // again.
    EXPECT_EQ(StoredPeriod()->StartTimeStamp, Manager().SaveData().StartTimeStamp);
}

TEST_F(AgendasTest, TasksNeverDoneComeBeforeThoseDoneInEarlierWeeks) {
    std::vector<int> done;
    // Holds the tasks of the location beyond the first eight. There may be no more of them than a
    // period has tasks, since the check below takes that many from the front of the draw.
    std::set<int> neverDone;
    for (const auto& row : AllTables().agenda.Data) {
        if (row.Location != "l1") continue;
        if (done.size() < 8) {
            done.push_back(row.Id);
        } else {
            neverDone.insert(row.Id);
        }
    }
    for (const int id : done) PlayerPrefTools::CompleteAgenda(id, true);
    for (int draw = 0; draw < 5; ++draw) {
        Manager().CheatReset();
        const auto& drawn = Manager().SaveData().Agendas;
        // Comparing sets leaves the order among the tasks never done free. What matters is that
        // they fill the front of the list before any task done earlier appears.
        EXPECT_EQ(std::set(drawn.begin(), drawn.begin() + static_cast<long>(neverDone.size())), neverDone);
    }
}

TEST_F(AgendasTest, ASaveThatCannotBeUsedGivesANewPeriod) {
    const std::string now = std::to_string(static_cast<std::int64_t>(Now()));
    // Builds the text by hand with the fields in the order that ToJson() writes them, because the
    // kept case is compared with ToJson() as text.
    const auto document = [&](const std::string& agendas, const std::string& gifts, int giftRow) {
        return R"({"StartTimeStamp":)" + now + R"(,"Agendas":)" + agendas + R"(,"Complete":[],"TaskClaims":[],)" +
               R"("GiftClaims":)" + gifts + R"(,"AdgendaRewardID":)" + std::to_string(giftRow) + "}";
    };
    // Two known tasks, a gift claim that fits row 5 and a start of now, so the period is neither
    // damaged nor over. The damaged documents below mostly differ from it in one respect.
    const std::string usable = document("[111,112]", "[1]", 5);
    // The refused texts cover broken structure, unknown ids, a claim on a task that the period
    // does not hold, and numbers out of range. 4294967407 is 2^32 + 111, so a reader that cut it
    // to 32 bits would take it for the valid task 111.
    const struct {
        std::string text;
        bool isKept;
    } cases[] = {{usable, true},
                 {"not a document", false},
                 {"[111]", false},
                 {R"({"Agendas":"111"})", false},
                 {document("[111,99999]", "[]", 5), false},
                 {document("[111]", "[99999]", 5), false},
                 {document("[111]", "[7]", 5), false},
                 {R"({"StartTimeStamp":)" + now + R"(,"Agendas":[111],"TaskClaims":[112],"AdgendaRewardID":5})", false},
                 {document("[111]", "[]", 99999), false},
                 // Numbers that no whole number of the save could be: a fraction, and one far beyond an int.
                 {document("[111,112.5]", "[]", 5), false},
                 {document("[111,1.3e21]", "[]", 5), false},
                 {document("[111,4294967407]", "[]", 5), false},
                 {R"({"StartTimeStamp":1e300,"Agendas":[111,112],"AdgendaRewardID":5})", false}};
    // Declared before the loop, because the manager logs this error while it restarts on a text
    // that it refuses.
    log.ExpectError("AgendasManager: the saved period is damaged");
    for (const auto& [text, isKept] : cases) {
        SCOPED_TRACE(text);
        StringPlayerPref::Set(StringPrefKey::agenda_save_data, text, true);
        Restart();
        const AgendaSaveData& period = Manager().SaveData();
        // The size tells the two outcomes apart: the usable save has 2 tasks, a new draw has 15.
        EXPECT_EQ(period.Agendas.size(), isKept ? 2u : 15u);
        EXPECT_EQ(StoredPeriod()->Agendas, period.Agendas);
        if (isKept) {
            EXPECT_EQ(period.ToJson(), usable);
        }
    }
}

TEST_F(AgendasTest, ClaimsPayOnceAndStoredAndLiveBalancesAgreeAfterARestart) {
    const std::vector<int> tasks = Manager().SaveData().Agendas;
    const std::vector<int> before = Balances(false);
    Manager().ClaimAgendaReward(tasks[0]);
    EXPECT_EQ(Balances(false), before) << "a task that is not done pays nothing";

    // Claims tasks until the first gift's 50 medals are reached. The loop has no bound on the
    // index, so it relies on the period's tasks being worth at least 50 together, and on the total
    // staying below 100 for the refusal of the second gift.
    int medals = 0;
    for (std::size_t i = 0; medals < 50; ++i) {
        Manager().CompleteAgenda(tasks[i]);
        Manager().ClaimAgendaReward(tasks[i]);
        // The second claim of the same task must change nothing. Were it counted, CurrentMedals()
        // would exceed the sum below, which adds each task once.
        Manager().ClaimAgendaReward(tasks[i]);
        medals += AllTables().FindTableAgendaById(tasks[i]).Medals;
    }
    EXPECT_EQ(Manager().CurrentMedals(), medals);
    const auto gifts = Manager().GetGiftStates();
    Manager().ClaimAgendaGift(gifts[1].RewardID);
    EXPECT_TRUE(Manager().SaveData().GiftClaims.empty()) << "100 medals are not reached";
    // Read after the refused claim and just before the accepted one, so the difference is what the
    // first gift pays and nothing else.
    const int coins = Balance(CurrencyTypes::COINS);
    Manager().ClaimAgendaGift(gifts[0].RewardID);
    EXPECT_EQ(Balance(CurrencyTypes::COINS),
              coins + AllTables().FindTableAdgendaRewardItemById(gifts[0].RewardID).Coins);
    EXPECT_NE(Balances(false), before);
    EXPECT_EQ(Balances(true), Balances(false));

    const std::vector<int> live = Balances(false);
    const AgendaSaveData claimed = Manager().SaveData();
    Restart();
    EXPECT_EQ(Balances(false), live);
    EXPECT_EQ(Manager().SaveData().TaskClaims, claimed.TaskClaims);
    EXPECT_EQ(Manager().SaveData().GiftClaims, std::vector{gifts[0].RewardID});
    EXPECT_TRUE(Manager().GetGiftStates()[0].IsClaim);
}

TEST_F(AgendasTest, AClaimsMarkReachesTheDiskOnlyWithItsGoods) {
    namespace fs = std::filesystem;
    const int task = Manager().SaveData().Agendas[0];
    Manager().CompleteAgenda(task);
    const std::vector<int> before = Balances(true);
    // What a crash would leave at the moment the claim is announced.
    const TemporaryFolder onDisk;
    // The copy runs inside ClaimAgendaReward(), at the moment listeners are told, so it catches
    // the files before anything that the claim may still write afterwards.
    Engine::Subscription copying = Manager().Updated.SubscribeOnce([&] {
        fs::copy(dataFolder.Path(), onDisk.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    });
    Manager().ClaimAgendaReward(task);
    copying.End();
    const std::vector<int> after = Balances(true);
    // Without a payment, the comparisons after the restart would hold even if the goods had been
    // lost.
    ASSERT_NE(after, before);

    // The engine is stopped before its files are replaced, so that it neither holds them open nor
    // writes over the copy. The folder is emptied first, so no newer file survives beside the
    // older ones.
    StopEngine();
    fs::remove_all(dataFolder.Path());
    fs::copy(onDisk.Path(), dataFolder.Path(), fs::copy_options::recursive);
    Restart();
    EXPECT_EQ(Manager().SaveData().TaskClaims, std::vector{task});
    EXPECT_EQ(Balances(true), after);
    EXPECT_EQ(Balances(false), after);
}

TEST_F(AgendasTest, AClaimWhoseGoodsCannotBeGrantedLeavesNoMark) {
    // Done, but without a row that says what it pays: the grant fails after the mark is set.
    constexpr int kUnknown = 99999;
    Manager().CompleteAgenda(kUnknown);
    // Taken after the completion, so any difference later can come only from the failed claim.
    const std::string stored = StringPlayerPref::Get(StringPrefKey::agenda_save_data);
    int updates = 0;
    const Engine::Subscription counting = Manager().Updated.Subscribe([&] { ++updates; });
    EXPECT_ANY_THROW(Manager().ClaimAgendaReward(kUnknown));
    // The mark has to be gone from memory as well as from storage, and listeners must not have
    // heard of a claim that did not happen.
    EXPECT_TRUE(Manager().SaveData().TaskClaims.empty());
    EXPECT_EQ(StringPlayerPref::Get(StringPrefKey::agenda_save_data), stored);
    EXPECT_EQ(updates, 0);
}

TEST_F(AgendasTest, ClaimingEverythingLeavesAtMostHalfAnHourOfThePeriod) {
    // With 48 hours passed, the rest of the week is cut down to the configured time. With 10
    // minutes left, the remaining 600 seconds are already shorter and stay as they are, so
    // claiming everything never prolongs a period.
    const struct {
        std::chrono::seconds passed;
        float left;
    } cases[] = {{48h, GameConfig::AGENDA_CLEAR_MODIFY_TIME}, {7 * 24h - 10min, 600}};
    for (const auto& [passed, left] : cases) {
        Manager().CheatReset();
        MoveClock(passed);
        int updates = 0;
        const Engine::Subscription counting = Manager().Updated.Subscribe([&] { ++updates; });
        CompleteAndClaimAll();
        EXPECT_TRUE(Manager().SaveData().IsAllClaim());
        // 15 completions and 15 task claims make 30 updates, and the gifts add 6. More are
        // allowed, fewer are not.
        EXPECT_GE(updates, 15 * 2 + 6);
        EXPECT_NEAR(Manager().GetCountDown(), left, 1);
        EXPECT_EQ(StoredPeriod()->StartTimeStamp, Manager().SaveData().StartTimeStamp);
    }
}

TEST_F(AgendasTest, ARunningGameRedrawsOnlyOnceThePeriodIsOver) {
    const auto first = Manager().SaveData().StartTimeStamp;
    int resets = 0;
    int updates = 0;
    const Engine::Subscription resetting = Manager().OnResetSuccess.Subscribe([&] { ++resets; });
    const Engine::Subscription updating = Manager().Updated.Subscribe([&] { ++updates; });
    // One second short of the week the reset is refused. The next second brings the countdown to
    // exactly 0, and the reset goes through.
    MoveClock(7 * 24h - 1s);
    EXPECT_FALSE(Manager().TryReset());
    MoveClock(1s);
    EXPECT_EQ(Manager().GetCountDown(), 0);
    EXPECT_TRUE(Manager().TryReset());
    EXPECT_EQ(resets, 1);
    // A reset is announced through OnResetSuccess alone, so a listener that must follow a new
    // period cannot rely on Updated.
    EXPECT_EQ(updates, 0);
    EXPECT_GT(Manager().SaveData().StartTimeStamp, first);
    EXPECT_EQ(StoredPeriod()->StartTimeStamp, Manager().SaveData().StartTimeStamp);
}

TEST_F(AgendasTest, TheBadgeWaitsForTheOpeningMissionThenAsksToLookClaimAndPlay) {
    // Starts at -1 so that the 0 expected below proves that the call wrote the count.
    int count = -1;
    EXPECT_EQ(Manager().GetNotifierType(count), AgendaNotifierType::None);
    EXPECT_EQ(count, 0);
    WinMission(GameConfig::AGENDA_OPEN_MISSION);
    EXPECT_EQ(Manager().GetNotifierType(count), AgendaNotifierType::New);

    int updates = 0;
    const Engine::Subscription counting = Manager().Updated.Subscribe([&] { ++updates; });
    Manager().MarkOpen();
    // Marking an opened period again is a no-op and sends no second update.
    Manager().MarkOpen();
    EXPECT_EQ(updates, 1);
    int playable = 0;
    for (const int id : Manager().SaveData().Agendas) {
        // The bool adds 0 or 1, so this counts the tasks whose mission the player can already
        // enter.
        playable += Progress().IsMissionUnlocked(AllTables().FindTableAgendaById(id).MissionId);
    }
    ASSERT_GT(playable, 0);
    EXPECT_EQ(Manager().GetNotifierType(count), AgendaNotifierType::HasTask);
    EXPECT_EQ(count, playable);

    // A finished but unclaimed task changes the badge to CanClaim, which reports a count of 0
    // rather than the number of playable tasks.
    Manager().CompleteAgenda(Manager().SaveData().Agendas[0]);
    EXPECT_EQ(Manager().GetNotifierType(count), AgendaNotifierType::CanClaim);
    EXPECT_EQ(count, 0);
}

TEST_F(AgendasTest, AWeekNeverOffersAnOutfitOfWhichThePlayerOwnsAPiece) {
    Backend::Reward skins;
    for (const auto& row : AllTables().adgendaReward.Data) {
        const auto pieces = AllTableExtension::GetSkins(row);
        // One piece from each outfit row is enough, as owning a single piece must rule out the
        // whole outfit.
        if (!pieces.empty()) skins.pilot_skins.push_back(pieces.back());
    }
    ASSERT_GE(skins.pilot_skins.size(), 2u);
    // The reward goes into the stored profile first and is then applied to the live progress, so
    // both agree on what the player owns before the draws.
    Backend::LocalService::AddRewardToProfile(skins, Backend::Reason::unknown, true);
    Progress().ApplyProfileAndResponseReward({{&Backend::LocalService::ProfileService(), {skins}}}, true);
    for (int draw = 0; draw < 10; ++draw) {
        Manager().CheatReset();
        EXPECT_TRUE(
            AllTableExtension::GetSkins(AllTables().FindTableAdgendaRewardById(Manager().SaveData().AdgendaRewardID))
                .empty());
    }
}

TEST_F(AgendasTest, ATaskIsDoneOnceAndCountedOverAllWeeks) {
    const int id = Manager().SaveData().Agendas[0];
    int updates = 0;
    const Engine::Subscription counting = Manager().Updated.Subscribe([&] { ++updates; });
    Manager().CompleteAgenda(id);
    // The repeated completion must leave all three traces alone: no second update, no second count
    // over the weeks, and no duplicate id in the stored list.
    Manager().CompleteAgenda(id);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(PlayerPrefTools::GetAgendaCompleteTimes(id), 1);
    EXPECT_EQ(StoredPeriod()->Complete, std::vector{id});
}

}  // namespace
}  // namespace Testing
