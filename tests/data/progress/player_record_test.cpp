/*
 * Plays two sessions on one device, with a restart before each, and checks which furthest mission
 * the SDK is told of and that the count of watched videos carries over.
 */
#include "data/data_test.h"
#include "data/prefs/player_prefs.h"
#include "data/wiring.h"
#include "sdk/lumo_sdk_extension.h"
#include "sdk/start_sdk.h"

namespace {

using namespace Lumo;
using namespace Quarn;
using testing::ElementsAre;
using PlayerRecordTest = Testing::DataTest;

TEST_F(PlayerRecordTest, WatchedVideosAndTheFurthestMissionSurviveARestart) {
    const auto playRun = [this](std::initializer_list<const char*> missions) {
        Restart();
        const Testing::SdkReports& reports = Testing::StartSdk();
        WireData();
        LumoSdkExtension::TryShowVideo(LumoSdk::Instance(), VideoScene::coin, {});
        RunFor(Testing::kVideoSeconds);
        for (const char* id : missions) LumoSdkExtension::TrySetUserProperty_max_level_id(LumoSdk::Instance(), id);
        return reports.properties;
    };
    EXPECT_THAT(playRun({"l1_m3", "l1_m2", "no_such_mission"}), ElementsAre(R"({"max_level_id":"l1_m3"})"));
    // l2_m1 is further than l1_m3, kept from the first run, so it is reported; l1_m4 then falls
    // behind it and is not.
    EXPECT_THAT(playRun({"l1_m3", "l2_m1", "l1_m4"}), ElementsAre(R"({"max_level_id":"l2_m1"})"));
    // One video in each run.
    EXPECT_EQ(IntPlayerPref::Get(IntPrefKey::total_reward_time), 2);
}

}  // namespace
