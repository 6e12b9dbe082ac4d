#pragma once

#include <string>
#include <string_view>

/// Where the testers' files are kept, and the panel's access code. Both are settings of the build ("testers.host",
/// "panel.accessCode"), shipped empty: an empty code matches nothing, and without a host every file reads as a network
/// error.
namespace Quarn::Cheat::TesterFiles {

/// The file's address on the testers' host, or empty while no host is set.
std::string Url(std::string_view path);
/// The code that sends the panel to the device list.
std::string AccessCode();

}  // namespace Quarn::Cheat::TesterFiles
