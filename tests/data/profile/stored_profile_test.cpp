#include <nlohmann/json.hpp>

#include "data/config/paths.h"
#include "data/profile/profile_json.h"
#include "data/progress_test.h"
#include "engine/base/json_reader.h"
#include "engine/storage/content.h"

using namespace Engine;
using namespace Quarn;
using namespace Quarn::Backend;
using namespace Testing;
using enum CurrencyTypes;
using LocalService::KEY_SERVICE_PROFILE;

namespace {

/// Every record and every field, each with a value of its own.
constexpr char kFullProfile[] =
    R"({"ID":"玩家","session_index":1,"int_app_version":2,"timestamp":3,"prev_timestamp":4,"installtime":5,)"
    R"("company_mission_selected":"m","ad_counter":6,"funny_game":7,"ttl_stars":8,"can_linking":9,)"
    R"("user":{"social_nickname":"n","social_id":null},)"
    R"("daily_deals_config":{"complete_time":1,"day_index":2,"active_slots":null,)"
    R"("slots_prices":[{"ID":"s","currency":{"ID":"coins","count":3}}],"slots":[{"ID":"r","missions":["a"],)"
    R"("currencies":[],"cards":1,"stars":2,"pilot_skins":["b"],"part_packs":["c"],"part_cards_over":[],)"
    R"("part_cards":[{"ID":"d","count":4}]}]},"weekly_offer_config":{"day_index":1,"active_slots":["w"]},)"
    R"("agendas_config":{"complete_time":[1],"active_slots":["a"],"unlocked_slots":["b"],"opened_slots":["c"],)"
    R"("rewards_road":"d","opened_rewards":[2]},"active_pilot_skin":["a"],"available_pilot_skins":["b"],)"
    R"("tutorial_steps":[1],"inapps":["c"],"opened_stars_rewards":[2],"opened_stars_prem_rewards":[3],)"
    R"("active_events":null,"opened_pack_history":["d"],"seemed_parts":["e"],"opened_update_rewards":[4],)"
    R"("opened_hints":["f"],"viewed_hints":["g"],"update_time":[{"name":"u","time":5}],)"
    R"("watched_time":[{"name":"w","time":6}],"wallet":[{"ID":"coins","count":-7}],)"
    R"("garage_1":[{"ID":"p","name":"q","position":{"x":-1,"y":2},"rotation":90}],)"
    R"("company_missions":[{"ID":"m","completed":true,"stars":3,"total_time":4,"total_mileage":5,"total_coins":6,)"
    R"("last_positions":[{"x":7,"y":8}],"record_position":{"x":9,"y":10},"best_times":[11],"seed":-9007199254740993}],)"
    R"("rover_parts":[{"ID":"p","level":1,"count":2,"extra":true}],"part_cards":[{"ID":"p","count":3}],)"
    R"("ad_block_shop":[{"ID":"a","stars":1,"active":true,"chest_id":"c","starting_time":2,"coins":3,"crystals":4,)"
    R"("keycards":5,"special_cards":6,"cards":{"common":7,"rare":8,"epic":9,"legendary":10}}],"shop_config":null,)"
    R"("available_part_packs":[{"ID":"k","complete_time":1}]})";

TEST(ProfileJson, KeepsEveryKeyInItsOrder) {
    EXPECT_EQ(ProfileJson::Write(ProfileJson::Read(kFullProfile, "full")), kFullProfile);
}

TEST(ProfileJson, AbsentAndNullFieldsTakeTheirDefaults) {
    const Profile profile = ProfileJson::Read(R"({"wallet":null,"user":null,"surplus":1})", "sparse");
    EXPECT_EQ(ProfileJson::Write(profile), ProfileJson::Write({}));
    EXPECT_THAT(ProfileJson::Write(profile), testing::HasSubstr(R"("can_linking":0,"user":null,)"));
}

TEST(ProfileJson, RefusesWhatIsNoProfile) {
    for (const char* text : {"", "null", "[]", "{\"ID\":", R"({"wallet":7})", R"({"wallet":[{"count":"many"}]})",
                             R"({"company_missions":[{"seed":9223372036854775808}]})"}) {
        EXPECT_THROW(ProfileJson::Read(text, "bad"), DocumentError) << text;
    }
}

using StoredProfileTest = ProgressTest;

TEST_F(StoredProfileTest, TheFirstStartStoresTheShippedProfile) {
    EXPECT_EQ(StoredText(), Content::ReadJson(Paths::profile_json).dump());
}

TEST_F(StoredProfileTest, AnUnreadableOneIsKeptAsideAndTheBackupTakesOver) {
    log.ExpectError("stored profile");
    Progress().SetCurrency({77, COINS});
    Restart();

    for (const std::string number : {"1", "2"}) {
        Preferences::SetString(KEY_SERVICE_PROFILE, "{broken " + number);
        Restart();
        EXPECT_EQ(Balance(COINS), 77);
        EXPECT_EQ(Preferences::GetString(KEY_SERVICE_PROFILE + ("_damaged_" + number)), "{broken " + number);
    }
}

TEST_F(StoredProfileTest, WithoutAReadableBackupThePlayerStartsAnew) {
    log.ExpectError("stored profile");
    log.ExpectError("backup profile");
    const std::string first = StoredText();
    Preferences::SetString(KEY_SERVICE_PROFILE, "{broken");
    Preferences::RenewBackup();
    Restart();
    EXPECT_EQ(StoredText(), first);
}

TEST_F(StoredProfileTest, UnknownAndRepeatedEntriesAreSkippedAndStayStored) {
    Progress().SetCurrency({40, COINS});
    const auto parts = Progress().RoverParts().Value().Keys();
    const auto outfit = Progress().PilotSkin().Value();
    const StoredRover rover = Progress().Garage_1();

    Profile& profile = LocalService::ProfileService();
    profile.company_mission_selected = "gone";
    profile.company_missions.insert(profile.company_missions.begin(), LocalService::CreateMissionProgress("gone"));
    profile.company_missions.push_back(LocalService::CreateMissionProgress("l1_m1"));
    profile.rover_parts.push_back({"gone", 1, 1, false});
    profile.rover_parts.push_back({parts.front(), 4, 9, true});
    profile.part_cards.push_back({"gone", 1});
    profile.garage_1.push_back({"gone", "lost", {}, 0});
    profile.wallet.insert(profile.wallet.end(), {{"gone", 5}, {"coins", 999}});
    profile.active_pilot_skin.insert(profile.active_pilot_skin.end(), {"gone", "pilot_skin_hacked_helm"});
    profile.watched_time = {{"offer", 1}, {"offer", 2}};
    profile.available_part_packs = {{"part_pack_basic", 1}, {"part_pack_basic", 2}};
    LocalService::Save();
    const std::string stored = StoredText();
    Restart();

    EXPECT_EQ(StoredText(), stored);
    EXPECT_TRUE(log.Has("mission gone is unknown"));
    EXPECT_EQ(Progress().CurrentMission()->ID, "l1_m1");
    EXPECT_EQ(Progress().RoverParts().Value().Keys(), parts);
    EXPECT_EQ(Progress().GetRoverPartProgressByID(parts.front())->Level.Value(), 0);
    EXPECT_EQ(Progress().PilotSkin().Value(), outfit);
    EXPECT_EQ(Progress().Garage_1(), rover);
    EXPECT_EQ(Balance(COINS), 40);

    WinMission("l1_m1");
    EXPECT_THAT(Progress().CompanyMissions().Value().Keys(), testing::ElementsAre("l1_m1", "l1_m2"));
    EXPECT_EQ(Progress().CollectedStars().Value(), 3);
    EXPECT_NO_THROW(Progress().GetPartPacksReward({"part_pack_basic"}, true));
}

TEST_F(StoredProfileTest, ARoverStoredWithoutItsCockpitGivesWayToTheFirstRover) {
    const StoredRover first = Progress().Garage_1();
    Profile& profile = LocalService::ProfileService();
    std::erase_if(profile.garage_1,
                  [](const auto& element) { return element.ID.find("cockpit") != std::string::npos; });
    ASSERT_LT(profile.garage_1.size(), first.size());
    profile.garage_1.front().position.x += 50;
    LocalService::Save();
    Restart();

    EXPECT_TRUE(log.Has("the stored rover has no cockpit"));
    EXPECT_EQ(Progress().Garage_1(), first);
}

}  // namespace
