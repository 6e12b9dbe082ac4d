#include "engine/device/device.h"

#include <cstdlib>
#include <optional>
#include <random>

#include <SDL_clipboard.h>
#include <SDL_error.h>
#include <SDL_misc.h>
#include <SDL_video.h>
#include <fmt/core.h>
#include <ifaddrs.h>
#include <net/if.h>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/net/http.h"
#include "engine/runtime.h"
#include "engine/storage/files.h"

namespace Engine::Device {
namespace {

constexpr std::size_t kIdLength = 32;

/// Describes the process and not a run, so it outlasts runs.
bool detached = false;

struct DeviceState {
    std::string id;
    std::string clipboard;
    Event<const std::string&> urlOpened;
};

// Not from the game's random source: two players with the same seed are still two devices.
std::string NewId() {
    std::random_device random;
    std::string id;
    while (id.size() < kIdLength) id += fmt::format("{:08x}", random());
    return id;
}

/// An id with a line end fits many times over; a longer file is no id, and no more of it than this is read.
constexpr std::size_t kLongestIdFile = 256;

/// The id in `file`, or nothing when there is none, or none that can be used: a file that cannot be read, is too
/// long or holds something else is taken for a missing one, and the log says what was wrong with it.
std::optional<std::string> ReadId(const std::filesystem::path& file) {
    // A folder in its place is said of once, when the new id cannot be written there.
    std::error_code ignored;
    if (std::filesystem::is_directory(file, ignored)) return std::nullopt;
    std::optional<std::string> bytes;
    try {
        bytes = Files::Read(file, kLongestIdFile);
    } catch (const std::exception& error) {
        Log::Warning(fmt::format("Device: {}; a new id takes its place", error.what()));
        return std::nullopt;
    }
    if (!bytes) return std::nullopt;
    std::string stored(Trim(*bytes));
    if (stored.size() == kIdLength && stored.find_first_not_of("0123456789abcdef") == stored.npos) return stored;
    Log::Warning(fmt::format("Device: {} holds no id; a new id takes its place", file.string()));
    return std::nullopt;
}

// A file of its own, so that wiping the preferences does not make this another device. A new id is kept at once, so
// that the next run is the same device; where it cannot be, as when the player made a folder of that name, which is
// theirs to keep, this run says so once and goes on with its own id.
void KeepId(std::string& id) {
    const std::filesystem::path file = Files::DataFolder() / "device_id";
    if (std::optional<std::string> stored = ReadId(file)) {
        id = std::move(*stored);
        return;
    }
    try {
        Files::WriteAtomically(file, id);
    } catch (const std::exception& error) {
        Log::Warning(
            fmt::format("Device: the new id cannot be kept: {}. The next start will be another device.", error.what()));
    }
}

bool HasSystemClipboard() {
    return !detached && SDL_GetCurrentVideoDriver() != nullptr;
}

}  // namespace

const std::string& UniqueId() {
    std::string& id = PerRun<DeviceState>().id;
    if (id.empty()) {
        id = NewId();
        if (!Runtime::Current().Options().dataFolder.empty()) KeepId(id);
    }
    return id;
}

std::string SystemLanguage() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        const std::string_view locale = value;
        const std::string code = ToLower(locale.substr(0, locale.find_first_of("_-.@:")));
        return code.empty() || code == "c" || code == "posix" ? "en" : code;
    }
    return "en";
}

bool IsNetworkReachable() {
    ifaddrs* links = nullptr;
    if (getifaddrs(&links) != 0) return false;
    bool reachable = false;
    for (const ifaddrs* link = links; link && !reachable; link = link->ifa_next) {
        reachable = (link->ifa_flags & IFF_RUNNING) && !(link->ifa_flags & IFF_LOOPBACK);
    }
    freeifaddrs(links);
    return reachable;
}

std::string ClipboardText() {
    if (!HasSystemClipboard()) return PerRun<DeviceState>().clipboard;
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void SetClipboardText(std::string_view text) {
    const std::string& kept = PerRun<DeviceState>().clipboard = text;
    if (HasSystemClipboard() && SDL_SetClipboardText(kept.c_str()) != 0) {
        Log::Warning(fmt::format("Cannot copy to the clipboard: {}", SDL_GetError()));
    }
}

bool OpenUrl(const std::string& url) {
    if (!Http::IsWebAddress(url)) {
        Log::Warning(fmt::format("Cannot open \"{}\": it is not a web address", url));
        return false;
    }
    PerRun<DeviceState>().urlOpened.Raise(url);
    if (detached || SDL_OpenURL(url.c_str()) == 0) return true;
    Log::Warning(fmt::format("Cannot open \"{}\": {}", url, SDL_GetError()));
    return false;
}

const Event<const std::string&>& UrlOpened() {
    return PerRun<DeviceState>().urlOpened;
}

void DetachFromDesktop() {
    detached = true;
}

bool IsDetachedFromDesktop() {
    return detached;
}

}  // namespace Engine::Device
