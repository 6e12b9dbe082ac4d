/*
 * Stores single values as JSON text in the preferences, so one pair of templates serves every
 * supported type. Reading falls back on empty text, on a JSON null and on text that does not
 * convert.
 */
#include "data/prefs/player_prefs_helper.h"

#include <nlohmann/json.hpp>

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/storage/preferences.h"

using namespace Engine;

namespace Quarn::PlayerPrefsHelper {

bool HasPlayerPrefs(const std::string& id) {
    return Preferences::Has(id);
}

template <class T>
void SetPlayerPrefs(const std::string& id, const T& data) {
    // JSON keeps the quotes of a string, so an empty `std::string` is stored as two quote
    // characters and is not mistaken for the empty text that means no value.
    Preferences::SetString(id, nlohmann::json(data).dump());
    Preferences::Flush();
}

template <class T>
T GetPlayerPrefs(const std::string& id, const T& fallbackValue) {
    const std::string text = Preferences::GetString(id);
    if (text.empty()) return fallbackValue;
    try {
        const auto value = nlohmann::json::parse(text);
        return value.is_null() ? fallbackValue : value.get<T>();
    } catch (const nlohmann::json::exception& error) {
        Log::Error(Format("{0} caused error. Reseting to default value = {1}", error.what(), fallbackValue));
        // Overwriting the bad text lets the next read parse cleanly instead of logging the same
        // error again.
        SetPlayerPrefs(id, fallbackValue);
        return fallbackValue;
    }
}

// The template bodies are visible only in this source file, so another type needs its own pair of
// instantiations here.
template void SetPlayerPrefs(const std::string&, const bool&);
template void SetPlayerPrefs(const std::string&, const int&);
template void SetPlayerPrefs(const std::string&, const float&);
template void SetPlayerPrefs(const std::string&, const std::string&);
template bool GetPlayerPrefs(const std::string&, const bool&);
template int GetPlayerPrefs(const std::string&, const int&);
template float GetPlayerPrefs(const std::string&, const float&);
template std::string GetPlayerPrefs(const std::string&, const std::string&);

}  // namespace Quarn::PlayerPrefsHelper
