/*
 * Passes each setting straight to the preferences store under its own key. Nothing is cached, so a
 * getter sees whatever was set last. Switches are kept as integers and texts as strings.
 */
#include "data/progress/user_profile.h"

#include "core/presets/prefs_presets.h"
#include "engine/storage/preferences.h"

using namespace Engine::Preferences;

namespace Quarn::Data {

namespace Keys = Presets::PrefsPresets;

bool UserProfile::IsEffectsMute() const {
    // Only a stored 1 means muted; any other number reads as false.
    return GetInt(Keys::IsEffectsMute) == 1;
}

void UserProfile::SetIsEffectsMute(bool value) {
    // The bool becomes 0 or 1, which is what the getter compares with.
    SetInt(Keys::IsEffectsMute, value);
}

bool UserProfile::IsMusicMute() const {
    return GetInt(Keys::IsMusicMute) == 1;
}

void UserProfile::SetIsMusicMute(bool value) {
    SetInt(Keys::IsMusicMute, value);
}

bool UserProfile::IsReplaysOn() const {
    // The default of 1 makes a missing key read as on.
    return GetInt(Keys::IsReplaysOn, 1) == 1;
}

void UserProfile::SetIsReplaysOn(bool value) {
    // Switching off has to store a 0, since removing the key would switch replays on again.
    SetInt(Keys::IsReplaysOn, value);
}

bool UserProfile::IsVibrationActive() const {
    return GetInt(Keys::IsVibrationActive) == 1;
}

void UserProfile::SetIsVibrationActive(bool value) {
    SetInt(Keys::IsVibrationActive, value);
}

std::string UserProfile::LocalizationHash() const {
    return GetString(Keys::LocalizationHash);
}

void UserProfile::SetLocalizationHash(const std::string& value) {
    SetString(Keys::LocalizationHash, value);
}

std::string UserProfile::PrefLanguage() const {
    return GetString(Keys::PrefLanguage);
}

void UserProfile::SetPrefLanguage(const std::string& value) {
    SetString(Keys::PrefLanguage, value);
}

std::string UserProfile::GameConfigHash() const {
    return GetString(Keys::GameConfigHash);
}

// The hash and the configuration text have separate keys, and setting one leaves the other as it
// was.
void UserProfile::SetGameConfigHash(const std::string& value) {
    SetString(Keys::GameConfigHash, value);
}

std::string UserProfile::GameConfigJSON() const {
    return GetString(Keys::GameConfigJson);
}

void UserProfile::SetGameConfigJSON(const std::string& value) {
    SetString(Keys::GameConfigJson, value);
}

}  // namespace Quarn::Data
