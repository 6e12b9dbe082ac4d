/*
 * Fills the shared race record and a fake player by hand, calls the reporting functions and
 * compares the JSON texts that the started SDK collected. Events and user properties land in
 * separate lists, and the order of events is part of each check.
 */
#include "sdk/analytics/zozavo_rirar.h"
#include "sdk/fake_player_record.h"
#include "sdk/lumo_sdk_extension.h"
#include "sdk/start_sdk.h"
#include "support/engine_test.h"

namespace {

using namespace Lumo;
using namespace Lumo::LumoSdkExtension;
using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;

class AnalyticsTest : public EngineTest {
protected:
    void ReportRace() {
        TryDoEventGuidLevelStart(sdk);
        TryDoEventGuidEnd(sdk);
        TryDoEventGameState(sdk);
    }

    // Members are initialised in this order, so the SDK is started and the player wired before
    // Instance() is first asked for.
    SdkReports& reports = StartSdk();
    FakePlayerRecord& player = PlayerRecordPort.Wire<FakePlayerRecord>();
    LumoSdk& sdk = LumoSdk::Instance();
    ZozavoRirar& race = ZozavoRirar::Instance();
};

TEST_F(AnalyticsTest, GivingUpATutorialRaceIsReportedOppositeWaysInItsTwoEvents) {
    // No time is run before the report, so a start at -2.5 gives a duration of 0 - (-2.5) = 2.5.
    race = {.EnterMissionScene = EnterMissionScene::End,
            .IsGuideLevel = true,
            .HasFailReason = true,
            .FailReason = Quarn::RaceEndReason::PilotGaveUp,
            .MissionStartTime = -2.5f,
            .MissionPercent = 0.3f};
    ReportRace();
    // Giving up sets gudie_level_end's is_exception to 1 but game_is_exception to 0. The fake
    // turns "l2_m7" into chapter 2 and index 6, which is reported as level 7.
    EXPECT_THAT(reports.events,
                ElementsAre(R"({"eventName":"gudie_level_start","data":{"scene":"unknown"},"level":0})",
                            R"({"eventName":"gudie_level_end","data":{"scene":"unknown","revive_num":0,)"
                            R"("is_exception":1,"iswin":0,"duration":2.5,"progress":0.3},"level":10})",
                            R"({"eventName":"game","data":{"game_scene":"end","game_level_chapter":2,)"
                            R"("game_level_id":7,"game_revive_num":0,"game_is_exception":0,"game_iswin":0,)"
                            R"("game_duration":2.5,"game_progress":0.3},"level":10})"));
}

TEST_F(AnalyticsTest, AnOrdinaryRaceSendsOnlyTheGameEvent) {
    race.IsWin = true;
    ReportRace();
    EXPECT_THAT(reports.events, ElementsAre(HasSubstr(R"("game_is_exception":1,"game_iswin":1)")));
    // The fake's PositionOf would throw out_of_range for so short an id, so invalid_argument has
    // to come from the event's own handling.
    player.current = "l2";
    EXPECT_THROW(TryDoEventGameState(sdk), std::invalid_argument);
}

TEST_F(AnalyticsTest, TheFirstTouchIsSentOnce) {
    TryDoEventFirstTouch(sdk);
    TryDoEventFirstTouch(sdk);
    EXPECT_THAT(reports.events, ElementsAre(R"({"eventName":"player_first_touch","data":{"act":""},"level":0})"));
}

TEST_F(AnalyticsTest, OnlyAMissionBeyondTheFurthestIsReported) {
    // The repeat is not beyond the stored mission, and l1_m9 loses to l2_m1 because the chapter is
    // compared before the mission.
    for (const char* id : {"l1_m1", "l1_m1", "l2_m1", "l1_m9"}) TrySetUserProperty_max_level_id(sdk, id);
    EXPECT_THAT(reports.properties, ElementsAre(R"({"max_level_id":"l1_m1"})", R"({"max_level_id":"l2_m1"})"));
}

}  // namespace
