/*
 * Reads and writes files whole through POSIX calls, and works out the folders they belong in.
 * Descriptor objects hold the open files, so a throw on the way also closes them. System errors go
 * through Fail, which turns errno into an exception and so must run before another call changes
 * errno. A write goes to a draft, then to the disk, and then by rename into place.
 */
#include "engine/storage/files.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <system_error>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>

#include "engine/runtime.h"
#include "engine/storage/descriptor.h"

namespace Engine::Files {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(std::string_view action, const fs::path& file) {
    // Taken first, as building the message below may allocate and change errno.
    const int reason = errno;
    throw std::system_error(reason, std::generic_category(), fmt::format("Cannot {} {}", action, file.string()));
}

void WriteToDisk(const fs::path& file, std::string_view bytes) {
    const Descriptor output(open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (!output.IsOpen()) Fail("write", file);
    while (!bytes.empty()) {
        // One call may take fewer bytes than it was given: if it takes 60 of 100, the loop goes on
        // with the other 40.
        const ssize_t count = TEMP_FAILURE_RETRY(write(output.Number(), bytes.data(), bytes.size()));
        if (count < 0) Fail("write", file);
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
    // Has to succeed before WriteAtomically renames the draft; otherwise the new name could reach
    // the disk ahead of the bytes, and a power cut leave a short file.
    if (fsync(output.Number()) != 0) Fail("write", file);
}

}  // namespace

std::optional<std::string> Read(const fs::path& file, std::size_t limit) {
    // Without waiting, so that a pipe in the file's place, which would wait for a writer for ever, is refused below.
    const Descriptor input(open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (!input.IsOpen() && errno == ENOENT) return std::nullopt;
    if (!input.IsOpen()) Fail("read", file);
    struct stat kind{};
    if (fstat(input.Number(), &kind) != 0) Fail("read", file);
    if (S_ISDIR(kind.st_mode)) {
        errno = EISDIR;
        Fail("read", file);
    }
    // A device or a pipe could hold bytes without end, or none until something writes to it.
    if (!S_ISREG(kind.st_mode)) {
        throw std::runtime_error(fmt::format("Cannot read {}: it is a device or a pipe, not a file", file.string()));
    }

    std::string bytes;
    std::array<char, 32 * 1024> chunk;
    while (const ssize_t count = TEMP_FAILURE_RETRY(read(input.Number(), chunk.data(), chunk.size()))) {
        if (count < 0) Fail("read", file);
        bytes.append(chunk.data(), static_cast<std::size_t>(count));
        // Checked after each chunk, so the text outgrows the limit by one chunk at most. A file of
        // exactly `limit` bytes passes.
        if (bytes.size() > limit) {
            throw std::runtime_error(fmt::format("Cannot read {}: it is longer than {} bytes", file.string(), limit));
        }
    }
    return bytes;
}

void WriteAtomically(const fs::path& file, std::string_view bytes) {
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    // Beside the target, as rename cannot move a file from one file system to another.
    const fs::path draft = file.string() + ".draft";
    try {
        WriteToDisk(draft, bytes);
        // In the file's own words, such as that a folder stands in its place.
        if (rename(draft.c_str(), file.c_str()) != 0) Fail("write", file);
    } catch (const std::exception&) {
        unlink(draft.c_str());
        throw;
    }
}

const fs::path& DataFolder() {
    const fs::path& folder = Runtime::Current().Options().dataFolder;
    if (folder.empty()) throw std::runtime_error("This run has no data folder");
    return folder;
}

fs::path UserDataFolder(std::string_view name) {
    // The XDG rules say to ignore a relative path.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return fs::path(data) / name;
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share" / name;
    throw std::runtime_error("Cannot find a data folder: neither XDG_DATA_HOME nor HOME is set");
}

fs::path Inside(const fs::path& folder, std::string_view relative) {
    const fs::path below(relative);
    // Judged by the parts of the path: "a/../b" is refused although it stays inside, while "a..b"
    // passes, as no whole part of it is "..". A zero byte would cut the name short where the
    // system reads it as a C string.
    if (below.empty() || below.is_absolute() || relative.find('\0') != relative.npos ||
        std::find(below.begin(), below.end(), "..") != below.end()) {
        throw std::runtime_error(fmt::format("\"{}\" does not name a file inside {}", relative, folder.string()));
    }
    return folder / below;
}

}  // namespace Engine::Files
