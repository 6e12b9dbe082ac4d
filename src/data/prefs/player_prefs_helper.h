#pragma once

#include <string>

/// Values kept as JSON under keys of the preferences store. `T` is bool, int, float or `std::string`.
namespace Quarn::PlayerPrefsHelper {

bool HasPlayerPrefs(const std::string& id);
/// Flushes the store.
template <class T>
void SetPlayerPrefs(const std::string& id, const T& data);
/// A stored text that is no `T` is logged and replaced by the fallback.
template <class T>
T GetPlayerPrefs(const std::string& id, const T& fallbackValue);

}  // namespace Quarn::PlayerPrefsHelper
