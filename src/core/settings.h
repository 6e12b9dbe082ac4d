#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// The build's settings, from content/settings.json. A setting is named by its path in that document: "app.channel".
/// Asking for a name that the document lacks, or for the wrong type, throws.
namespace Quarn::Settings {

using Value = std::variant<bool, int, double, std::string, std::vector<std::string>>;

bool Bool(std::string_view name);
int Int(std::string_view name);
/// Also reads a whole number.
float Float(std::string_view name);
std::string Text(std::string_view name);
std::vector<std::string> TextList(std::string_view name);

/// Replaces one shipped value for the rest of the run. Throws for an unknown name or a value of another type.
void Override(std::string_view name, Value value);
/// The same for every entry of a file that is laid out like the shipped one.
void LoadOverrides(const std::filesystem::path& file);

}  // namespace Quarn::Settings
