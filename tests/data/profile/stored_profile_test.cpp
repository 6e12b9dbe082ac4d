/*
 * Checks the player's stored profile at two levels. The ProfileJson tests turn text into a profile
 * and back, and fix which fields may be missing and which values are refused. The
 * StoredProfileTest tests go through whole restarts: a profile is changed or damaged in the store,
 * the game starts again, and the balance, the stored text and the backup show which profile was
 * used. A damaged or missing profile gives way to the backup of the last good start, and without a
 * usable backup to the shipped one.
 */
#include <functional>
#include <set>

#include <nlohmann/json.hpp>

#include "data/config/paths.h"
#include "data/profile/profile_json.h"
#include "data/progress_test.h"
#include "engine/base/json_reader.h"
#include "engine/storage/content.h"
#include "engine/storage/preferences.h"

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
    R"("watched_time":[{"name":"w","time":6}],"wallet":[{"ID":"coins","count":7}],)"
    R"("garage_1":[{"ID":"p","name":"q","position":{"x":-1,"y":2},"rotation":90}],)"
    R"("company_missions":[{"ID":"m","completed":true,"stars":3,"total_time":4,"total_mileage":5,"total_coins":6,)"
    R"("last_positions":[{"x":7,"y":8}],"record_position":{"x":9,"y":10},"best_times":[11],"seed":-9007199254740993}],)"
    R"("rover_parts":[{"ID":"p","level":1,"count":2,"extra":true}],"part_cards":[{"ID":"p","count":3}],)"
    R"("ad_block_shop":[{"ID":"a","stars":1,"active":true,"chest_id":"c","starting_time":2,"coins":3,"crystals":4,)"
    R"("keycards":5,"special_cards":6,"cards":{"common":7,"rare":8,"epic":9,"legendary":10}}],"shop_config":null,)"
    R"("available_part_packs":[{"ID":"k","complete_time":1}]})";

// Compares the texts character by character, so a field that is lost, renamed, reordered or given
// another number format shows up. Null and empty lists must stay distinct. The seed
// -9007199254740993 lies just beyond 2 to the power of 53, where a double can no longer hold every
// integer, so it survives only if it is kept as an integer throughout.
TEST(ProfileJson, KeepsEveryKeyInItsOrder) {
    EXPECT_EQ(ProfileJson::Write(ProfileJson::Read(kFullProfile, "full")), kFullProfile);
}

TEST(ProfileJson, OnlyTheFieldsThatAreCarriedAlongMayBeMissing) {
    // These keys may be absent from a stored text. A field added to the profile belongs here only
    // if texts without it must still load; any other key of the full profile has to be present.
    const std::set<std::string> carried{
        "int_app_version",    "prev_timestamp",      "installtime",    "funny_game",    "can_linking", "user",
        "daily_deals_config", "weekly_offer_config", "agendas_config", "active_events", "update_time", "ad_block_shop",
        "shop_config"};
    const nlohmann::ordered_json full = nlohmann::ordered_json::parse(kFullProfile);
    for (const auto& [key, value] : full.items()) {
        // Starts from the full profile in each pass, so exactly one key is missing at a time.
        nlohmann::ordered_json lacking = full;
        lacking.erase(key);
        if (carried.contains(key)) {
            EXPECT_NO_THROW(ProfileJson::Read(lacking.dump(), "lacking")) << key;
        } else {
            EXPECT_THROW(ProfileJson::Read(lacking.dump(), "lacking"), DocumentError) << key;
            // A required field cannot be satisfied by null either; the key is back, but without a
            // usable value.
            lacking[key] = nullptr;
            EXPECT_THROW(ProfileJson::Read(lacking.dump(), "lacking"), DocumentError) << key << " as null";
        }
    }
    // All the optional keys are dropped together, along with a mission's seed, and an unknown key
    // is added. Reading must accept this, and writing puts the absent fields back with defaults:
    // can_linking as 0 and user as null.
    nlohmann::ordered_json sparse = full;
    for (const std::string& key : carried) sparse.erase(key);
    sparse["company_missions"][0].erase("seed");
    sparse["surplus"] = 1;
    EXPECT_THAT(ProfileJson::Write(ProfileJson::Read(sparse.dump(), "sparse")),
                testing::HasSubstr(R"("can_linking":0,"user":null,)"));
}

/// The full profile, changed.
std::string Edited(const std::function<void(nlohmann::ordered_json&)>& edit) {
    // Parses anew on each call, so one edit cannot leak into the next text.
    auto profile = nlohmann::ordered_json::parse(kFullProfile);
    edit(profile);
    return profile.dump();
}

TEST(ProfileJson, RefusesWhatIsNoProfile) {
    std::string withNaN = kFullProfile;
    // NaN is put in as text because JSON has no such value. The replaced piece is nine characters
    // long and occurs first in the wallet, as the counts before it are 3 and 4.
    withNaN.replace(withNaN.find(R"("count":7)"), 9, R"("count":NaN)");
    // The list runs from texts that are no JSON or no object, through a cut-off one, to whole
    // profiles with a single bad value. Several values sit just past a limit: a seed of
    // 9223372036854775808 is one more than a signed 64-bit integer holds, and 71 parts, x at 501
    // and y at -351 are each one beyond what is accepted further down. The position -2147483648
    // has no positive counterpart in a 32-bit int, so a range check by absolute value would go
    // wrong on it.
    const std::string damaged[] = {
        "",
        "null",
        "[]",
        "{}",
        "{\"ID\":",
        std::string(kFullProfile).substr(0, 700),
        withNaN,
        Edited([](auto& profile) { profile["wallet"] = "coins"; }),
        Edited([](auto& profile) { profile["wallet"][0]["count"] = 1e300; }),
        Edited([](auto& profile) { profile["wallet"][0]["count"] = "many"; }),
        Edited([](auto& profile) { profile["wallet"][0]["count"] = -1; }),
        Edited([](auto& profile) { profile["company_missions"] = nlohmann::ordered_json::array(); }),
        Edited([](auto& profile) { profile["company_missions"][0].erase("stars"); }),
        Edited([](auto& profile) { profile["company_missions"][0]["stars"] = -1; }),
        Edited([](auto& profile) { profile["rover_parts"][0]["level"] = -1; }),
        Edited([](auto& profile) { profile["company_missions"][0]["seed"] = 9223372036854775808u; }),
        // More parts than the garage's grid has cells, and parts off it.
        Edited([](auto& profile) { profile["garage_1"] = std::vector(71, profile["garage_1"][0]); }),
        Edited([](auto& profile) { profile["garage_1"][0]["position"]["x"] = 501; }),
        Edited([](auto& profile) { profile["garage_1"][0]["position"]["y"] = -351; }),
        Edited([](auto& profile) { profile["garage_1"][0]["position"]["x"] = -2147483648; }),
    };
    for (const std::string& text : damaged) EXPECT_THROW(ProfileJson::Read(text, "bad"), DocumentError) << text;
    // The message gives the name passed to Read, then the path to the value and then the reason,
    // so a damaged entry can be found from the log.
    EXPECT_THAT([] { ProfileJson::Read(Edited([](auto& profile) { profile["wallet"][0]["count"] = -1; }), "bad"); },
                testing::ThrowsMessage<DocumentError>("bad: wallet[0].count: a balance below zero"));

    // A full grid, with parts on its very edges, is a rover that the garage can hold.
    EXPECT_NO_THROW(ProfileJson::Read(Edited([](auto& profile) {
                                          // The copies share one position, so reading does not
                                          // refuse parts that overlap; it checks the number of
                                          // parts and the range of each position. The first two
                                          // are then moved to opposite corners to show that the
                                          // limits themselves are allowed.
                                          profile["garage_1"] = std::vector(70, profile["garage_1"][0]);
                                          profile["garage_1"][0]["position"] = {{"x", -500}, {"y", 350}};
                                          profile["garage_1"][1]["position"] = {{"x", 500}, {"y", -350}};
                                      }),
                                      "full"));
}

using StoredProfileTest = ProgressTest;

TEST_F(StoredProfileTest, TheFirstStartStoresTheShippedProfile) {
    EXPECT_EQ(StoredText(), Content::ReadJson(Paths::profile_json).dump());
}

TEST_F(StoredProfileTest, TheBackupIsRenewedOnlyOnceAStartHasWorked) {
    // Reads the backup anew at each call, so the same name can be checked before and after each
    // step.
    const auto backup = [] { return Preferences::GetStringFromBackup(KEY_SERVICE_PROFILE); };
    Progress().SetCurrency({77, COINS});
    Restart();
    EXPECT_EQ(backup(), std::nullopt);
    // Up to here a changed balance and a restart have made no backup. Only this call declares the
    // start good and copies the profile.
    LocalService::MarkStartGood();
    const std::string good = StoredText();
    EXPECT_EQ(backup(), good);

    // The balance of 88 reaches the store but not the backup: this start has already been marked
    // good, and the load in Restart does not touch the backup. It still holds the text with 77.
    Progress().SetCurrency({88, COINS});
    LocalService::MarkStartGood();
    Restart();
    EXPECT_EQ(backup(), good) << "only the first call after a load renews it, and a load never does";
}

TEST_F(StoredProfileTest, ADamagedOneIsKeptAsideAndTheBackupOfTheLastGoodStartTakesOver) {
    log.ExpectError("the stored profile is damaged");
    Progress().SetCurrency({77, COINS});
    Restart();
    LocalService::MarkStartGood();
    const std::string good = StoredText();
    // Edits begin from the good profile, so each text differs from a loadable one in a single
    // respect.
    const auto edited = [&](const std::function<void(nlohmann::json&)>& edit) {
        auto profile = nlohmann::json::parse(good);
        edit(profile);
        return profile.dump();
    };

    // The first two texts fail as JSON or for lack of fields, the others by one value. Renaming
    // the first mission to an unknown one counts as damage here, while a later test shows an
    // unknown mission being skipped when it stands beside a known one.
    const std::string damaged[] = {
        "{broken",
        "{}",
        edited([](auto& profile) { profile["wallet"] = "coins"; }),
        edited([](auto& profile) { profile["wallet"][0]["count"] = -5; }),
        edited([](auto& profile) { profile["company_missions"][0]["ID"] = "gone"; }),
        edited([](auto& profile) { profile.erase("garage_1"); }),
    };
    for (std::size_t i = 0; i < std::size(damaged); ++i) {
        Preferences::SetString(KEY_SERVICE_PROFILE, damaged[i]);
        // The steps of a start are spelled out because the listener has to be attached after the
        // engine is up again and before the progress is loaded, or it would miss the report.
        RestartEngine();
        std::optional<Preferences::Found> found;
        const Subscription listening = LocalService::Loaded().Subscribe([&](auto how) { found = how; });
        LoadShippedData();
        outlets = StartProgress();

        EXPECT_EQ(found, Preferences::Found::Backup) << damaged[i];
        EXPECT_EQ(Balance(COINS), 77) << damaged[i];
        // The damaged texts are numbered from 1 and the number grows with each pass, so an earlier
        // one is not overwritten by the next.
        EXPECT_EQ(Preferences::GetString(KEY_SERVICE_PROFILE + ("_damaged_" + std::to_string(i + 1))), damaged[i]);
        // A damaged profile must not spread to the backup, which the next pass needs again.
        EXPECT_EQ(Preferences::GetStringFromBackup(KEY_SERVICE_PROFILE), good);
    }
    EXPECT_EQ(log.Count("the stored profile is damaged"), static_cast<int>(std::size(damaged)));
}

// A store that lost its profile, with other saves still in it, is no new player's: the last good start comes back.
TEST_F(StoredProfileTest, AProfileMissingFromTheStoreIsTakenFromTheBackup) {
    log.ExpectError("the stored profile is missing, and the backup from the last good start is used");
    Progress().SetCurrency({77, COINS});
    LocalService::MarkStartGood();
    const std::string good = StoredText();
    // Only the profile is removed, while the backup made just before stays.
    Preferences::Delete(KEY_SERVICE_PROFILE);
    RestartEngine();
    std::optional<Preferences::Found> found;
    const Subscription listening = LocalService::Loaded().Subscribe([&](auto how) { found = how; });
    LoadShippedData();
    outlets = StartProgress();
    // Missing describes the store, not the outcome: the balance and the stored text below show
    // that the backup was used and written back.
    EXPECT_EQ(found, Preferences::Found::Missing);
    EXPECT_EQ(Balance(COINS), 77);
    EXPECT_EQ(StoredText(), good);
}

TEST_F(StoredProfileTest, WithoutAUsableBackupThePlayerStartsAnew) {
    // The two expected errors belong to the two halves of the test: first there is no backup at
    // all, then there is one that is damaged as well.
    log.ExpectError("as there is no backup, the game starts afresh");
    log.ExpectError("as its backup is damaged too (backup profile");
    const std::string first = StoredText();
    Preferences::SetString(KEY_SERVICE_PROFILE, "{broken");
    Restart();
    EXPECT_EQ(StoredText(), first);

    // An empty object is valid JSON but lacks the required fields. Renewing the backup now makes
    // store and backup equally unusable, so the start falls through to the shipped profile once
    // more.
    Preferences::SetString(KEY_SERVICE_PROFILE, "{}");
    Preferences::RenewBackup();
    Restart();
    EXPECT_EQ(StoredText(), first);
}

TEST_F(StoredProfileTest, UnknownAndRepeatedEntriesAreSkippedAndStayStored) {
    Progress().SetCurrency({40, COINS});
    // Taken before the profile is tampered with, as the state that must come back after the
    // restart.
    const auto parts = Progress().RoverParts().Value().Keys();
    const auto outfit = Progress().PilotSkin().Value();
    const StoredRover rover = Progress().Garage_1();

    // A reference to the live profile, so the entries below bypass the checks of Progress and
    // reach the store with Save.
    Profile& profile = LocalService::ProfileService();
    profile.company_mission_selected = "gone";
    // Placed at the front, so taking simply the first mission would give the unknown one.
    profile.company_missions.insert(profile.company_missions.begin(), LocalService::CreateMissionProgress("gone"));
    profile.company_missions.push_back(LocalService::CreateMissionProgress("l1_m1"));
    profile.rover_parts.push_back({"gone", 1, 1, false});
    // Repeats a part that is already owned with another level and count. The first entry counts:
    // the level is still 0 after the restart, just as the second coins entry of 999 leaves the
    // balance at 40.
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

    // Skipping happens only in memory. The entries stay in the store unchanged, so a load does not
    // delete what it does not know.
    EXPECT_EQ(StoredText(), stored);
    EXPECT_TRUE(log.Has("mission gone is unknown"));
    // The selected mission was unknown too, so the selection falls back to l1_m1.
    EXPECT_EQ(Progress().CurrentMission()->ID, "l1_m1");
    EXPECT_EQ(Progress().RoverParts().Value().Keys(), parts);
    EXPECT_EQ(Progress().GetRoverPartProgressByID(parts.front())->Level.Value(), 0);
    EXPECT_EQ(Progress().PilotSkin().Value(), outfit);
    EXPECT_EQ(Progress().Garage_1(), rover);
    EXPECT_EQ(Balance(COINS), 40);

    // Goes on playing with the odd entries still stored: the win must reach the one known l1_m1,
    // open l1_m2 and count three stars, and a pack recorded twice must not make its reward throw.
    WinMission("l1_m1");
    EXPECT_THAT(Progress().CompanyMissions().Value().Keys(), testing::ElementsAre("l1_m1", "l1_m2"));
    EXPECT_EQ(Progress().CollectedStars().Value(), 3);
    EXPECT_NO_THROW(Progress().GetPartPacksReward({"part_pack_basic"}, true));
}

TEST_F(StoredProfileTest, ARoverStoredWithoutItsCockpitGivesWayToTheFirstRover) {
    const StoredRover first = Progress().Garage_1();
    Profile& profile = LocalService::ProfileService();
    // Removes the cockpit by a part of its ID; the assertion below makes sure that something was
    // removed, as the test would otherwise prove nothing.
    std::erase_if(profile.garage_1,
                  [](const auto& element) { return element.ID.find("cockpit") != std::string::npos; });
    ASSERT_LT(profile.garage_1.size(), first.size());
    // Shifts a remaining part as well. The rover can then equal the first one only if it is
    // replaced as a whole, and not if merely the cockpit is put back.
    profile.garage_1.front().position.x += 50;
    LocalService::Save();
    Restart();

    EXPECT_TRUE(log.Has("the stored rover has no cockpit"));
    EXPECT_EQ(Progress().Garage_1(), first);
}

}  // namespace
