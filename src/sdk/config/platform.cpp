/*
 * Looks for files on the device and picks bundle names out of a list, treating folders that cannot
 * be opened as empty.
 */
#include "sdk/config/platform.h"

#include <set>

#include "engine/storage/content.h"

namespace Lumo::Platform {

namespace fs = std::filesystem;

bool HasDebugMarker(DeviceType device, const fs::path& dataFolder) {
    constexpr const char* kMarker = "lumosdk_debug.bin";
    // The top of the shared storage, where a tester can reach.
    const fs::path storage = (dataFolder / "../../../..").lexically_normal();
    // With an error code, `exists` returns false for an unreadable path instead of throwing.
    std::error_code unreadable;
    return device == DeviceType::Android &&
           (fs::exists(storage / kMarker, unreadable) || fs::exists(dataFolder / kMarker, unreadable));
}

std::vector<std::string> AndroidAssetsFiles(DeviceType device, const std::string& dir) {
    if (device != DeviceType::Android) return {};
    std::vector<std::string> names;
    std::error_code missing;
    // If the folder cannot be opened, the iterator equals the end and the list stays empty.
    for (const auto& entry : fs::directory_iterator(Engine::Content::PathOf(dir, ""), missing)) {
        names.push_back(entry.path().filename());
    }
    return names;
}

std::vector<std::string> BundleFiles(const std::vector<std::string>& entries) {
    // The set sorts the names and drops duplicates: "b/x.bundle", "a/x.bundle" and "c.txt" give
    // just "x.bundle".
    std::set<std::string> names;
    for (const std::string& entry : entries) {
        if (entry.ends_with(".bundle")) names.insert(fs::path(entry).filename());
    }
    return {names.begin(), names.end()};
}

}  // namespace Lumo::Platform
