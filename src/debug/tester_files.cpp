/*
 * Builds tester addresses and reads the access code, looking up the setting at each call.
 */
#include "debug/tester_files.h"

#include "core/settings.h"

namespace Quarn::Cheat::TesterFiles {

std::string Url(std::string_view path) {
    std::string host = Settings::Text("testers.host");
    if (host.empty()) return {};
    // A host "h" and a path "a.txt" give "h/a.txt"; a host already ending in a slash gets no
    // second one.
    if (!host.ends_with('/')) host += '/';
    return host + std::string(path);
}

std::string AccessCode() {
    return Settings::Text("panel.accessCode");
}

}  // namespace Quarn::Cheat::TesterFiles
