/*
 * Pins down how player preferences are stored: the exact key names, the stored form of the values
 * and what reading a missing or unreadable one does. Values are written through the helpers and
 * read back raw from Preferences, or the other way round. The three ways of reading differ: typed
 * keys and JSON values leave a missing key missing, while a plain flag is created by being read.
 */
#include "data/prefs/player_prefs.h"

#include "data/prefs/player_pref_tools.h"
#include "data/prefs/player_prefs_helper.h"
#include "support/engine_test.h"

using namespace Engine;
using namespace Quarn;

namespace {

using PlayerPrefsTest = Testing::EngineTest;

TEST_F(PlayerPrefsTest, ValuesAreSavedUnderTheKeysThatOlderSavesUse) {
    // Only the last of these calls passes true as its final argument, yet all the values must be
    // there after the restart.
    BoolPlayerPref::Set(BoolPrefKey::CheatMode, true, false);
    IntPlayerPref::Set(static_cast<IntPrefKey>(23), 4, false);
    StringPlayerPref::Set(StringPrefKey::agenda_save_data, "{}", false);
    FloatPlayerPref::Set(static_cast<FloatPrefKey>(7), 0.5f, false);
    PlayerPrefTools::SetMissionFirstWinRewardGetDone("l1_m1", true, false);
    // Completions are counted and not merely flagged, so two calls store 2.
    PlayerPrefTools::CompleteAgenda(12, false);
    PlayerPrefTools::CompleteAgenda(12, false);
    // The code is stored in lower case, so AbC is found again as ABC.
    PlayerPrefTools::MarkGiftCodeUsed("AbC", true);
    RestartEngine();
    EXPECT_EQ(Preferences::GetInt("#key_Boolean__CheatMode"), 1);
    EXPECT_EQ(Preferences::GetInt("#key_Int32__crystals_ad_count_3"), 4);
    EXPECT_EQ(Preferences::GetString("#key_String__agenda_save_data"), "{}");
    EXPECT_EQ(Preferences::GetFloat("#key_Single__7"), 0.5f);
    EXPECT_EQ(Preferences::GetInt("##mission_first_reward_get_donel1_m1"), 1);
    EXPECT_EQ(Preferences::GetInt("##agenda_complete_12"), 2);
    EXPECT_EQ(Preferences::GetInt("##custom_gift_code_abc"), 1);
    EXPECT_TRUE(PlayerPrefTools::GiftCodeIsUsed("ABC"));
}

TEST_F(PlayerPrefsTest, ATypedKeyReadsAsItsDefaultWithoutBeingWritten) {
    EXPECT_TRUE(BoolPlayerPref::Get(BoolPrefKey::MusicOn));
    EXPECT_FALSE(BoolPlayerPref::Get(BoolPrefKey::PayStarPass));
    EXPECT_FALSE(BoolPlayerPref::HasKey(BoolPrefKey::MusicOn));

    // A stored 2 does not read as true, and a stored value wins over the default, which is true
    // for this key.
    Preferences::SetInt(BoolPlayerPref::GetKeyName(BoolPrefKey::MusicOn), 2);
    EXPECT_FALSE(BoolPlayerPref::Get(BoolPrefKey::MusicOn));
    BoolPlayerPref::Delete(BoolPrefKey::MusicOn, true);
    EXPECT_TRUE(BoolPlayerPref::Get(BoolPrefKey::MusicOn));
}

TEST_F(PlayerPrefsTest, APlainFlagIsCreatedByReadingIt) {
    EXPECT_TRUE(PlayerPrefTools::GetBool("flag", true));
    // The first read stored its fallback, so a different fallback no longer matters.
    EXPECT_TRUE(PlayerPrefTools::GetBool("flag", false));
}

TEST_F(PlayerPrefsTest, AJsonValueIsKeptAndAnUnreadableOneHealsToTheFallback) {
    EXPECT_EQ(PlayerPrefsHelper::GetPlayerPrefs<int>("level", 3), 3);
    EXPECT_FALSE(PlayerPrefsHelper::HasPlayerPrefs("level"));

    PlayerPrefsHelper::SetPlayerPrefs("seen", true);
    PlayerPrefsHelper::SetPlayerPrefs<std::string>("name", "Ada");
    RestartEngine();
    EXPECT_EQ(Preferences::GetString("seen"), "true");
    EXPECT_TRUE(PlayerPrefsHelper::GetPlayerPrefs("seen", false));
    EXPECT_EQ(PlayerPrefsHelper::GetPlayerPrefs<std::string>("name", ""), "Ada");

    // The unreadable text is replaced by the fallback 3 on the first read. The later read with
    // fallback 0 therefore returns 3 and logs no second error.
    Preferences::SetString("level", "{broken");
    log.ExpectError("Reseting to default value = 3");
    EXPECT_EQ(PlayerPrefsHelper::GetPlayerPrefs<int>("level", 3), 3);
    EXPECT_EQ(Preferences::GetString("level"), "3");
    EXPECT_EQ(PlayerPrefsHelper::GetPlayerPrefs<int>("level", 0), 3);
    EXPECT_EQ(log.Count("Reseting to default value"), 1);
}

}  // namespace
