#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Whole files. Failures throw `std::runtime_error` with the file's name and the reason.
namespace Engine::Files {

inline constexpr std::size_t kDefaultLimit = 64 * 1024 * 1024;

/// Nothing when there is no such file. One that is longer than `limit` bytes is a failure.
std::optional<std::string> Read(const std::filesystem::path& file, std::size_t limit = kDefaultLimit);
/// Makes the missing folders. Whenever the game dies, the file holds either all of the old or all of the new bytes.
void WriteAtomically(const std::filesystem::path& file, std::string_view bytes);

/// Where this run keeps the player's files. Throws when the run has no such folder.
const std::filesystem::path& DataFolder();
/// The folder of that name in the user's XDG data folder.
std::filesystem::path UserDataFolder(std::string_view name);
/// `relative` below `folder`. Throws when it is empty, absolute or has a ".." that could lead out.
std::filesystem::path Inside(const std::filesystem::path& folder, std::string_view relative);

}  // namespace Engine::Files
