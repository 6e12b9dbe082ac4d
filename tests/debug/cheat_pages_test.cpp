/*
 * Works the tester panel's pages by tapping their buttons and checks the toast, the progress and
 * what a restart brings back. The fixture logs in first, so the pages act on a real profile. On
 * the currency page a number is typed digit by digit and applied by Submit to the currency
 * selected with Next, and both outlast the submit. `Stored` and `Live` are compared separately,
 * because a cheat has to change the saved amount as well as the one the running game uses.
 */
#include "data/progress/core_data.h"
#include "data/progress/user_progress.h"
#include "data/service/local_service.h"
#include "debug/cheat_currency_content.h"
#include "debug/cheat_mission_content.h"
#include "debug/cheat_sale_content.h"
#include "debug/cheat_sdk_content.h"
#include "debug/tester_panel_test.h"
#include "economy/sales/daily_sales_manager.h"
#include "sdk/lumo_sdk.h"

namespace Testing {
namespace {

using namespace Quarn;
using namespace std::chrono_literals;
using Cheat::CheatCurrencyContent;

class CheatPagesTest : public TesterPanelTest {
protected:
    void SetUp() override {
        TesterPanelTest::SetUp();
        LogIn();
    }
    void TypeNumber(const std::string& digits) {
        for (const char digit : digits) Tap("CurrencyContent/Btn_Num_" + std::string(1, digit));
    }
    // `at` throws for a mission that is not unlocked, so a missing mission cannot pass for one
    // with zero stars.
    static int MissionStars(const std::string& id) { return Progress().CompanyMissions().Value().at(id)->Stars; }
};

TEST(CheatStarsTest, StarsGoThreeToAMissionAndTheRestToTheFirst) {
    const std::vector<std::string> four{"m1", "m2", "m3", "m4"};
    using Shares = std::vector<std::pair<std::string, int>>;
    // Missions are filled in order with up to three stars: 10 over four gives 3, 3, 3 and 1.
    EXPECT_EQ(CheatCurrencyContent::ShareStars(four, 10), (Shares{{"m1", 3}, {"m2", 3}, {"m3", 3}, {"m4", 1}}));
    // Two missions hold 2 × 3 = 6 of the 20 stars, and the surplus of 14 goes to the first: 3 + 14
    // = 17.
    EXPECT_EQ(CheatCurrencyContent::ShareStars({"m1", "m2"}, 20), (Shares{{"m1", 17}, {"m2", 3}}));
    EXPECT_EQ(CheatCurrencyContent::ShareStars(four, 0), (Shares{{"m1", 0}, {"m2", 0}, {"m3", 0}, {"m4", 0}}));
    EXPECT_EQ(CheatCurrencyContent::ShareStars({}, 0), Shares{});
    // With no first mission there is nowhere to put a star, while zero stars over no missions is a
    // valid, empty share.
    EXPECT_THROW(CheatCurrencyContent::ShareStars({}, 1), std::out_of_range);
}

TEST_F(CheatPagesTest, TheCurrencyPageSetsABalanceThatOutlivesARestart) {
    TypeNumber("1250");
    EXPECT_EQ(TextOf("CurrencyContent/TxtCount"), "1250");
    Tap("CurrencyContent/Btn_BackSpace");
    Tap("CurrencyContent/Btn_Submit");
    EXPECT_EQ(Toast(), "success ");
    EXPECT_EQ(Stored(CurrencyTypes::COINS), 125);
    EXPECT_EQ(Live(CurrencyTypes::COINS), 125);
    EXPECT_EQ(TextOf("CurrencyContent/TxtCount"), "125") << "the number stays";

    // The typed number is kept, so the next submit gives the crystals 125 without typing again.
    Tap("CurrencyContent/Btn_Next");
    Tap("CurrencyContent/Btn_Submit");
    EXPECT_EQ(Stored(CurrencyTypes::CRYSTALS), 125);
    RestartWithPanel();
    EXPECT_EQ(Stored(CurrencyTypes::COINS), 125);
    EXPECT_EQ(Live(CurrencyTypes::CRYSTALS), 125);
}

TEST_F(CheatPagesTest, StarsAreSharedOverTheMissionsWithTheSurplusOnTheFirst) {
    Tap("MissionContent/Btn_Unlock_Chapter_1");
    const auto& missions = Progress().CompanyMissions().Value();
    ASSERT_GE(missions.size(), 2u);
    // The IDs are copied as strings because they are used again after the restart, when the map
    // they came from belongs to an earlier run.
    const std::string first = missions.begin()->first;
    const std::string last = std::prev(missions.end())->first;
    for (int i = 0; i < 3; ++i) Tap("CurrencyContent/Btn_Next");
    // Three stars for each mission and five more. With 8 missions that makes 29: the first gets 3
    // + 5 = 8 and the last 3. At least two missions are needed, or first and last would be the
    // same.
    const int stars = 3 * static_cast<int>(missions.size()) + 5;
    TypeNumber(std::to_string(stars));
    Tap("CurrencyContent/Btn_Submit");
    EXPECT_EQ(Toast(), "success ");
    EXPECT_EQ(MissionStars(first), 8);
    EXPECT_EQ(MissionStars(last), 3);
    EXPECT_EQ(Live(CurrencyTypes::STARS), stars);

    // Stars are the last currency in the row, so one more step wraps round to the coins.
    Tap("CurrencyContent/Btn_Next");
    EXPECT_EQ(Find<Engine::Image>("CurrencyContent/Icon").GetSprite().Name(), "ui/icons/coin");
    RestartWithPanel();
    EXPECT_EQ(MissionStars(first), 8);
    EXPECT_EQ(Progress().CollectedStars().Value(), stars);
}

TEST_F(CheatPagesTest, ANumberPast32BitsChangesNothingAndShowsNoToast) {
    RunFor(2);
    // One more than the largest 32-bit int, 2,147,483,647.
    TypeNumber("2147483648");
    Tap("CurrencyContent/Btn_Submit");
    EXPECT_EQ(Toast(), "");
    EXPECT_EQ(Stored(CurrencyTypes::COINS), 0);
    // Ten taps remove the ten digits. The tap after the loop hits an empty field and must do no
    // harm.
    for (int i = 0; i < 10; ++i) Tap("CurrencyContent/Btn_BackSpace");
    Tap("CurrencyContent/Btn_BackSpace");
    Tap("CurrencyContent/Btn_Submit");
    EXPECT_EQ(Toast(), "") << "nothing to submit";
    TypeNumber("7");
    Tap("CurrencyContent/Btn_Submit");
    EXPECT_EQ(Stored(CurrencyTypes::COINS), 7) << "the page is still usable";
}

TEST_F(CheatPagesTest, TheMissionPageUnlocksAChapterOrAllOfThem) {
    Tap("MissionContent/Btn_Unlock_Chapter_2");
    EXPECT_EQ(Toast(), "success");
    EXPECT_TRUE(Progress().CompanyMissions().Value().contains("l2_m8"));
    EXPECT_FALSE(Progress().CompanyMissions().Value().contains("l3_m1"));
    Tap("MissionContent/Btn_Unlock_All");
    RestartWithPanel();
    for (const char* mission : {"l1_m8", "l2_m1", "l3_m4", "l4_m2", "l5_m8"}) {
        EXPECT_TRUE(Progress().CompanyMissions().Value().contains(mission)) << mission;
    }
}

TEST_F(CheatPagesTest, ThePartPageUnlocksAChosenPartAndFillsItsCards) {
    constexpr char kPart[] = "part_sand_wheel_big";
    ASSERT_FALSE(Progress().IsRoverPartOwn(kPart));
    Tap("PartContent/BtnChangePart");
    // Part packs are not parts that can be unlocked, so the list must not offer them.
    for (const auto* item : Find("SelectPartsWindow/ItemContainer").Children()) {
        EXPECT_FALSE(item->Name().starts_with("pp_")) << item->Name();
    }
    Tap(std::string("SelectPartsWindow/") + kPart);
    EXPECT_FALSE(IsVisible("SelectPartsWindow/ItemContainer"));
    EXPECT_EQ(TextOf("PartContent/TxtName"), std::string(kPart) + "\nstate:lock\n");
    EXPECT_FALSE(IsVisible("PartContent/Btn_Full"));

    Tap("PartContent/Btn_Unlock");
    EXPECT_EQ(Toast(), std::string("unlock ") + kPart + " success");
    EXPECT_TRUE(Progress().IsRoverPartOwn(kPart));
    // The pattern has to match the whole text. The number after `count` is left open, while a
    // fresh unlock must show level 0 and one card.
    EXPECT_THAT(TextOf("PartContent/TxtName"),
                testing::MatchesRegex(std::string(kPart) + "\ncount:[0-9]+  extra:False  lv:0\ncard:1\n"));
    Tap("PartContent/Btn_Full");
    const int full = Backend::LocalService::GetMaxCardCount(kPart);
    EXPECT_EQ(Toast(), std::string(kPart) + " \ncard count : " + std::to_string(full));
    EXPECT_EQ(Progress().CardCount(kPart), full);

    Tap("PartContent/Btn_Unlock_All_Full_Card");
    EXPECT_EQ(Toast(), "unlock all part and card max");
    RestartWithPanel();
    // A part of another planet shows that the button reached beyond the chosen part.
    EXPECT_TRUE(Progress().IsRoverPartOwn("part_cave_wheel_sticky"));
    EXPECT_EQ(Progress().CardCount(kPart), full);
}

TEST_F(CheatPagesTest, TheSalePageDrawsFreshPeriodsAndTheSdkPageSwitchesTheLog) {
    wallClock += 5h;
    RunFrames();
    int updates = 0;
    // Subscribed after the clock has moved and the frames have run, so an update caused by the
    // passing time is not counted. The handle must stay in scope to keep the subscription.
    const Engine::Subscription counting = DailySalesManager::Instance().Updated.Subscribe([&] { ++updates; });
    Tap("SaleContent/Btn_ResetDaily");
    EXPECT_EQ(Toast(), "reset daily success");
    EXPECT_EQ(updates, 1);
    // A day has 86,400 seconds, so a countdown above 86,340 means that the period began less than
    // a minute ago.
    EXPECT_GT(DailySalesManager::Instance().GetCountDown(), 86400 - 60);
    Tap("SaleContent/Btn_ResetAdSales");
    EXPECT_EQ(Toast(), "reset ad sales success");
    Tap("SaleContent/Btn_ResetAgenda");
    EXPECT_EQ(Toast(), "reset agenda success");

    Tap("SdkContent/Btn_OpenDebug");
    EXPECT_EQ(Toast(), "sdk open log success");
    EXPECT_TRUE(Lumo::LumoSdk::LOG_MODE());
    Tap("SdkContent/Btn_CloseDebug");
    EXPECT_EQ(Toast(), "sdk close log");
    EXPECT_FALSE(Lumo::LumoSdk::LOG_MODE());

    RestartWithPanel();
    EXPECT_GT(DailySalesManager::Instance().GetCountDown(), 86400 - 60) << "the fresh day is stored";
}

}  // namespace
}  // namespace Testing
