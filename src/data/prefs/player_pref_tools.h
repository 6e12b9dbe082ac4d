#pragma once

#include <string>

#include "engine/storage/preferences.h"

/// The flags and counters whose keys are made from an id. `save` flushes the store at once.
namespace Quarn::PlayerPrefTools {

using Engine::Preferences::GetFloat;
using Engine::Preferences::GetInt;
using Engine::Preferences::GetString;
using Engine::Preferences::SetFloat;
using Engine::Preferences::SetInt;
using Engine::Preferences::SetString;

/// A missing key is created with the default.
bool GetBool(const std::string& key, bool defaultValue);
void SetBool(const std::string& key, bool value);
void Save();

std::string Key_MissionFirstRewardGetDone(const std::string& missionId);
std::string Key_MissionThreeStarRewardGetDone(const std::string& missionId);
std::string Key_AgendaComplete(int agendaId);
std::string GetGiftCodeKey(const std::string& code);

bool MissionFirstWinRewardGetDone(const std::string& missionId);
void SetMissionFirstWinRewardGetDone(const std::string& missionId, bool isTrue, bool save);
bool MissionThreeStarRewardGetDone(const std::string& missionId);
void SetMissionThreeStarRewardGetDone(const std::string& missionId, bool isTrue, bool save);

/// Over all periods.
int GetAgendaCompleteTimes(int agendaId);
void CompleteAgenda(int agendaId, bool save);

/// The letter case of a code does not count.
bool GiftCodeIsUsed(const std::string& code);
void MarkGiftCodeUsed(const std::string& code, bool save);

}  // namespace Quarn::PlayerPrefTools
