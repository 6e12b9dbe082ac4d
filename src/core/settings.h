#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// The build's settings, from content/settings.json. A setting is named by its path in that document: "app.channel".
/// Every value is checked against what its setting may hold (`Rules`) before the game can read it. Asking for a name
/// that the document lacks, or for the wrong type, throws.
namespace Quarn::Settings {

using Value = std::variant<bool, int, double, std::string, std::vector<std::string>>;
using Values = std::map<std::string, Value, std::less<>>;

bool Bool(std::string_view name);
int Int(std::string_view name);
/// Also reads a whole number.
float Float(std::string_view name);
std::string Text(std::string_view name);
std::vector<std::string> TextList(std::string_view name);

/// Replaces one shipped value for the rest of the run. Throws `std::runtime_error` for an unknown name or a value that
/// the setting may not hold.
void Override(std::string_view name, Value value);

/// Reads the shipped file now rather than at the first use, so that its damage stops the start before anything else
/// happens. Throws `Log::Fatal` with the words for a damaged installation.
void Load();
/// Applies every entry of a file that is laid out like the shipped one, or none when one of them is refused. Throws
/// `Log::Fatal` with a message for the player that names the file and the entry at fault.
void LoadOverrides(const std::filesystem::path& file);

/// Whether a text must hold every setting, as the shipped file does, or may hold a few, as overrides do.
enum class Coverage { Every, Some };
/// The checked entries of a text laid out like the shipped file. Throws `Engine::DocumentError`, whose message starts
/// with `fileName`, for a text that is not such a document, and for an entry that is unknown, missing, given twice or
/// refused by its rule.
Values Parse(std::string_view text, const std::string& fileName, Coverage coverage);

}  // namespace Quarn::Settings
