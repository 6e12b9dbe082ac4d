/*
 * Drives the agenda window by taps, keys, clock shifts and resizes, and compares what it shows
 * with the manager, the stored period and the table rows. Tests bring the week to the state they
 * need through Agendas::Manager() before they open the window. The period itself has to be in
 * storage before the base set-up runs. Claims made by taps are checked in live and stored balances
 * alike, so a reward paid on one side alone fails.
 */
#include "ui/menus/agendas/agenda_window.h"

#include <chrono>

#include "data/service/local_service.h"
#include "data/tables/table_helper.h"
#include "economy/agendas/agendas_test.h"
#include "engine/input/key.h"
#include "engine/ui/text.h"
#include "ui/menus/wiring.h"
#include "ui/window_test.h"

namespace Testing {
namespace {

using namespace std::chrono_literals;
using namespace Quarn;
using namespace Quarn::UI;
using namespace Testing::Agendas;
using Tables::TableHelper::AllTables;

// Tasks of the first planet: 111 and 112 race its first mission, 121 and 123 its second, 131 its third.
const std::vector<int> kWeek = {131, 123, 112, 121, 111};

class AgendaWindowTest : public WindowTest {
protected:
    void SetUp() override {
        StorePeriod(week);
        WindowTest::SetUp();
    }
    void AddViews(UIManager& manager) override { AddMenusUiWindows(manager); }

    // A copy that a derived fixture may replace in its constructor: SetUp runs after construction,
    // so the replacement is what gets stored.
    std::vector<int> week = kWeek;

    AgendaWindow& OpenAgendas() { return Open<AgendaWindow>(UiWindows::DailyActivities); }

    static std::vector<int> ListedIds(const AgendaWindow& window) {
        std::vector<int> ids;
        for (const auto& item : window.Items()) ids.push_back(item->AgendaID());
        return ids;
    }
    /// Whether that part of the task's row shows: "Claim", "Go", "UnlockMission" or "Check".
    static bool Shown(int id, const std::string& part) {
        const AgendaWindow& window = *Manager().GetWindowByType<AgendaWindow>(UiWindows::DailyActivities);
        for (const auto& item : window.Items()) {
            if (item->AgendaID() != id) continue;
            const Engine::Object& shown = part == "Claim"           ? item->ButtonClaim->Owner()
                                          : part == "Go"            ? item->ButtonGoCanvasGroup->Owner()
                                          : part == "UnlockMission" ? *item->UnlockMissionTips
                                                                    : *item->_checkMark;
            return shown.IsActive();
        }
        ADD_FAILURE() << id << " is not listed";
        return false;
    }
    // The order is fixed as coins, keycards, crystals, so index 2 is crystals where a test adjusts
    // one entry. `stored` picks the saved counts over the live ones.
    static std::vector<int> Balances(bool stored) {
        std::vector<int> balances;
        for (const auto type : {CurrencyTypes::COINS, CurrencyTypes::KEYCARDS, CurrencyTypes::CRYSTALS}) {
            balances.push_back(stored ? Backend::LocalService::CreateOrGetCurrency(type).count : Balance(type));
        }
        return balances;
    }
    /// Done and claimed without the window, until the medals reach `medals`; the rewards they show are dismissed.
    void EarnMedals(int medals) {
        // The sum is checked before each task, so it may overshoot the goal but stops at the first
        // task that reaches it. With kWeek and a goal of 50, 131 brings 20, 123 makes 45 and 112
        // makes 75, and 121 and 111 stay unclaimed. A week worth less than the goal ends the loop
        // short without a failure.
        for (const int id : week) {
            if (Agendas::Manager().CurrentMedals() >= medals) break;
            Agendas::Manager().CompleteAgenda(id);
            Agendas::Manager().ClaimAgendaReward(id);
        }
        // The comma runs Settle before each look, so a reward window still on its way in is seen.
        // The limit of ten keeps a window that will not close from hanging the test.
        for (int i = 0; i < 10 && (Settle(), IsOpen(UiWindows::RewardWindow)); ++i) TapKey(Engine::Key::Escape);
    }
    void MoveClock(std::chrono::seconds by) {
        wallClock += by;
        NTP::Instance().SynchronizationTime({}, {}, true);
    }
};

// kWeek is stored as 131, 123, 112, 121, 111, so the expected order cannot come from storage. Task
// 121 also shows that being done outranks a mission not yet open.
TEST_F(AgendaWindowTest, TasksAreListedDoneFirstThenPlayableThenLockedThenClaimed) {
    // The new player has only the first mission: 111 and 112 can be raced, the others wait for their missions.
    Agendas::Manager().CompleteAgenda(121);
    Agendas::Manager().CompleteAgenda(131);
    Agendas::Manager().ClaimAgendaReward(131);
    AgendaWindow& window = OpenAgendas();
    EXPECT_EQ(ListedIds(window), (std::vector{121, 111, 112, 123, 131}));

    struct Case {
        int row;
        bool claim, go, locked, check;
    };
    // One row for each state, with exactly one flag true, so a part left showing from another
    // state fails too. 112 is left out, as it shares the state of 111.
    for (const Case c : {Case{121, true, false, false, false}, Case{111, false, true, false, false},
                         Case{123, false, false, true, false}, Case{131, false, false, false, true}}) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(Shown(c.row, "Claim"), c.claim);
        EXPECT_EQ(Shown(c.row, "Go"), c.go);
        EXPECT_EQ(Shown(c.row, "UnlockMission"), c.locked);
        EXPECT_EQ(Shown(c.row, "Check"), c.check);
    }
    EXPECT_EQ(Find<Engine::Text>("DailyActivities/Agenda123/Title").GetText(), "Express Delivery");
    EXPECT_EQ(Find<Engine::Text>("DailyActivities/Agenda123/Description").GetText(),
              "Finish Verdance Mission 2 within 40 seconds");
    EXPECT_EQ(Find<Engine::Text>("DailyActivities/Agenda123/Medal/Count").GetText(), "25");
    EXPECT_EQ(window.MedalsCount().GetText(), "20");
    EXPECT_FLOAT_EQ(window.GiftSlider().Value(), 20);
}

TEST_F(AgendaWindowTest, ADoneTaskIsClaimedOnceThroughFastTapsAndTheBackKey) {
    Agendas::Manager().CompleteAgenda(112);
    AgendaWindow& window = OpenAgendas();

    const std::vector<int> before = Balances(false);
    // The point is taken once, before the first tap, so the later taps go to the same spot even
    // after the button has gone or the list has moved.
    const Engine::Vec2 claim = CentreOf("DailyActivities/Agenda112/Claim");
    TapAt(claim);
    TapAt(claim);
    TapKey(Engine::Key::Escape);
    TapAt(claim);
    Settle();
    Settle();
    EXPECT_FALSE(IsOpen(UiWindows::RewardWindow));
    // The back key must be spent on the reward and leave the window beneath open; the checks below
    // still read it.
    ASSERT_TRUE(IsOpen(UiWindows::DailyActivities));

    EXPECT_EQ(StoredPeriod()->TaskClaims, std::vector{112});
    std::vector<int> paid = before;
    paid[2] += AllTables().FindTableAgendaById(112).Crystals;
    EXPECT_EQ(Balances(false), paid);
    EXPECT_EQ(Balances(true), paid);
    // The bar and its count have run up to the new sum.
    EXPECT_EQ(window.MedalsCount().GetText(), "30");
    EXPECT_FLOAT_EQ(window.GiftSlider().Value(), 30);
    EXPECT_TRUE(Shown(112, "Check"));
    EXPECT_FALSE(Shown(112, "Claim"));
    EXPECT_EQ(ListedIds(window).back(), 112);
}

TEST_F(AgendaWindowTest, AGiftOpensAtItsMedalsAndOthersShowWhatTheyHold) {
    EarnMedals(50);
    AgendaWindow& window = OpenAgendas();
    const auto gifts = Agendas::Manager().GetGiftStates();
    ASSERT_EQ(window.GiftItems().size(), gifts.size());
    // Each box stands on the bar where its medals are; those beyond the week's medals wait at its end.
    const Engine::Rect bar = Find<Engine::UiRect>("DailyActivities/Gifts/Bar").WorldBounds();
    const auto max = static_cast<float>(Agendas::Manager().MaxMedals());
    for (std::size_t i = 0; i < gifts.size(); ++i) {
        // With a maximum of 120, a gift at 30 stands a quarter of the way along; one at 150 would
        // come to 1.25 and is held at 1, the bar's end.
        const float share = std::min(1.0f, static_cast<float>(gifts[i].NeedMedals) / max);
        const float x = window.GiftItems()[i]->Owner().Get<Engine::UiRect>()->WorldBounds().Centre().x;
        EXPECT_NEAR(x, bar.min.x + bar.Width() * share, 0.01f) << i;
    }
    EXPECT_TRUE(window.GiftItems()[0]->CanClaim());
    EXPECT_TRUE(window.GiftItems()[0]->IsGlowing());
    EXPECT_FALSE(window.GiftItems()[1]->CanClaim());

    // One out of reach shows its contents, and the next tap anywhere closes the bubble without a claim.
    Tap("DailyActivities/Gift1/Button");
    RunFrames(2);
    ASSERT_TRUE(window.GiftRewardView().IsShown());
    const auto& row = AllTables().FindTableAdgendaRewardItemById(gifts[1].RewardID);
    // The sum stands for the one currency a gift is expected to hold: 0 coins, 2 keycards and 0
    // crystals give 2, to be shown as a single entry of 2. A row with nothing expects an empty
    // bubble.
    const int held = row.Coins + row.Keycards + row.Crystals;
    ASSERT_EQ(window.GiftRewardView().ShownCurrencies().size(), held > 0 ? 1u : 0u);
    if (held > 0) {
        EXPECT_EQ(window.GiftRewardView().ShownCurrencies()[0].second, held);
    }
    TapAt({10, 10});
    RunFrames(2);
    EXPECT_FALSE(window.GiftRewardView().IsShown());
    EXPECT_TRUE(StoredPeriod()->GiftClaims.empty());

    const std::vector<int> before = Balances(false);
    TapAt(CentreOf("DailyActivities/Gift0/Button"));
    TapAt(CentreOf("DailyActivities/Gift0/Button"));
    TapKey(Engine::Key::Escape);
    Settle();
    Settle();
    EXPECT_FALSE(IsOpen(UiWindows::RewardWindow));
    EXPECT_EQ(StoredPeriod()->GiftClaims, std::vector<int>{gifts[0].RewardID});
    EXPECT_EQ(Balances(true), Balances(false));
    EXPECT_NE(Balances(false), before);
    EXPECT_FALSE(window.GiftItems()[0]->CanClaim());
    EXPECT_TRUE(Find("DailyActivities/Gift0/Check").IsActive());
}

TEST_F(AgendaWindowTest, TheCountdownReadsTheTimeLeftAndANewWeekIsDrawnAtZero) {
    EarnMedals(20);
    AgendaWindow& window = OpenAgendas();
    const auto left = std::chrono::seconds(static_cast<long long>(Agendas::Manager().GetCountDown()));
    // Leaves 93784 seconds on the countdown, whatever was left before: 86400 + 7200 + 180 + 4.
    // Each unit of the text then has a different digit, so two swapped units would show.
    MoveClock(left - (1 * 24h + 2h + 3min + 4s));
    RunFrames(2);
    EXPECT_EQ(window.CountTime().GetText(), "New tasks in: 1d 2h 3m 4s");

    const auto started = Agendas::Manager().SaveData().StartTimeStamp;
    MoveClock(1 * 24h + 2h + 3min + 4s);
    RunFrames(2);
    EXPECT_NE(Agendas::Manager().SaveData().StartTimeStamp, started) << "the window asked for the new week";
    EXPECT_NE(window.CountTime().GetText(), "New tasks in: 0d 0h 0m 0s");
    EXPECT_EQ(ListedIds(window).size(), Agendas::Manager().GetAgendaStates().size());
    EXPECT_EQ(window.MedalsCount().GetText(), std::to_string(Agendas::Manager().CurrentMedals()));
    EXPECT_FLOAT_EQ(window.GiftSlider().MaxValue(), static_cast<float>(Agendas::Manager().MaxMedals()));
}

// The clock and the words beside it stand as one in the middle of the page, whatever the shape of the screen.
TEST_F(AgendaWindowTest, TheCountdownStandsInTheMiddle) {
    OpenAgendas();
    // The window stays open while the screen goes through 4:3, 16:9 and 21:9, so the layout has to
    // follow each change.
    for (const auto& [width, height] : {std::pair{1024, 768}, {1280, 720}, {2520, 1080}}) {
        SCOPED_TRACE(width);
        Resize(width, height);
        RunFrames(2);
        const auto& time = Find<Engine::Text>("DailyActivities/Countdown/Time");
        const Engine::Rect words = time.Box().WorldBounds();
        // The centre below is measured on the boxes. A box with 40 of blank after its words would
        // pass there and still show the pair 20 off the middle.
        EXPECT_NEAR(time.Box().Width(), time.PreferredWidth(), 1) << "no blank tail after the words";
        const Engine::Rect both = words.Union(Find<Engine::UiRect>("DailyActivities/Countdown/Clock").WorldBounds());
        EXPECT_NEAR(both.Centre().x, static_cast<float>(width) / 2, 2);
    }
}

/// The first planet's sixteen tasks: enough medals for every gift.
class AgendaWindowLooksTest : public AgendaWindowTest {
protected:
    AgendaWindowLooksTest() { week = {111, 112, 121, 123, 131, 132, 141, 143, 151, 152, 161, 163, 171, 172, 181, 183}; }
};

TEST_F(AgendaWindowLooksTest, LooksRight) {
    ExpectLooksRight("DailyActivities", [this] {
        EarnMedals(50);
        Agendas::Manager().CompleteAgenda(121);
        OpenAgendas();
    });
    ExpectLooksRight("DailyActivities_GiftBubble", [this] {
        OpenAgendas();
        // Gifts are numbered from 0, so this is the sixth. The frames after the tap give its
        // bubble time to come in before the picture is compared.
        TapAt(CentreOf("DailyActivities/Gift5/Button"));
        RunFrames(30);
    });
}

}  // namespace
}  // namespace Testing
