/*
 * Keeps reward flags, agenda counters and used gift codes in the preferences store, each under a
 * key built from a prefix and an ID. Getters and setters share the key functions, so both sides
 * meet at the same entry. Flags are stored as integers, with 1 for true.
 */
#include "data/prefs/player_pref_tools.h"

#include "engine/base/strings.h"

using namespace Engine;

namespace Quarn::PlayerPrefTools {
namespace {

// Without `save`, the value is set but not flushed, which lets a caller make several changes and
// call `Save` once.
void Store(const std::string& key, int value, bool save) {
    SetInt(key, value);
    if (save) Save();
}

}  // namespace

bool GetBool(const std::string& key, bool defaultValue) {
    // Reading can therefore write: the default is stored, though not flushed, and a different
    // default passed later has no effect.
    if (!Preferences::Has(key)) SetBool(key, defaultValue);
    return GetInt(key) == 1;
}

void SetBool(const std::string& key, bool value) {
    SetInt(key, value);
}

void Save() {
    Preferences::Flush();
}

std::string Key_MissionFirstRewardGetDone(const std::string& missionId) {
    // The ID follows without a separator: `l1_m1` ends the key as "donel1_m1". Altering a prefix
    // would orphan the flags already stored, and rewards taken would read as not taken.
    return "##mission_first_reward_get_done" + missionId;
}

std::string Key_MissionThreeStarRewardGetDone(const std::string& missionId) {
    return "##mission_three_star_reward_get_done" + missionId;
}

std::string Key_AgendaComplete(int agendaId) {
    return "##agenda_complete_" + std::to_string(agendaId);
}

// Uses the code as given; the two callers below lower its case first, and another caller would
// have to do the same to reach the same entry.
std::string GetGiftCodeKey(const std::string& code) {
    return "##custom_gift_code_" + code;
}

bool MissionFirstWinRewardGetDone(const std::string& missionId) {
    return GetBool(Key_MissionFirstRewardGetDone(missionId), false);
}

void SetMissionFirstWinRewardGetDone(const std::string& missionId, bool isTrue, bool save) {
    Store(Key_MissionFirstRewardGetDone(missionId), isTrue, save);
}

bool MissionThreeStarRewardGetDone(const std::string& missionId) {
    return GetBool(Key_MissionThreeStarRewardGetDone(missionId), false);
}

void SetMissionThreeStarRewardGetDone(const std::string& missionId, bool isTrue, bool save) {
    Store(Key_MissionThreeStarRewardGetDone(missionId), isTrue, save);
}

int GetAgendaCompleteTimes(int agendaId) {
    return GetInt(Key_AgendaComplete(agendaId));
}

void CompleteAgenda(int agendaId, bool save) {
    // Reads, adds one and writes back, so each call counts: two completions followed by a third
    // store 3.
    Store(Key_AgendaComplete(agendaId), GetAgendaCompleteTimes(agendaId) + 1, save);
}

bool GiftCodeIsUsed(const std::string& code) {
    return GetBool(GetGiftCodeKey(ToLower(code)), false);
}

void MarkGiftCodeUsed(const std::string& code, bool save) {
    Store(GetGiftCodeKey(ToLower(code)), true, save);
}

}  // namespace Quarn::PlayerPrefTools
