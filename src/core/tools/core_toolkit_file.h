#pragma once

#include <optional>
#include <string>

/// Whole text files, by their path inside the player's data folder.
namespace CoreToolkit::CoreToolkitFile {

/// Replaces what the file held. Throws when it cannot be written.
void WriteToFile(const std::string& data, const std::string& filePath);
/// Nothing when the file does not exist.
std::optional<std::string> LoadFile(const std::string& filePath);
void DeleteFile(const std::string& filePath);

}  // namespace CoreToolkit::CoreToolkitFile
