#pragma once

#include <optional>
#include <string>

/// Secrets in the desktop's keyring. Where there is none they are held in memory until the game quits, and never
/// written to disk. A call may wait while the desktop asks the user to unlock the keyring.
namespace Engine::Keyring {

std::optional<std::string> Get(const std::string& key);
void Set(const std::string& key, const std::string& secret);
void Delete(const std::string& key);

}  // namespace Engine::Keyring
