#pragma once

#include <exception>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/reactive/subscription.h"

/// Plain lines on stderr, and in a file once `KeepIn` names one. Any thread may write.
namespace Engine::Log {

enum class Level { Debug, Info, Warning, Error };

void Write(Level level, std::string_view line);
inline void Debug(std::string_view line) {
    Write(Level::Debug, line);
}
inline void Info(std::string_view line) {
    Write(Level::Info, line);
}
inline void Warning(std::string_view line) {
    Write(Level::Warning, line);
}
inline void Error(std::string_view line) {
    Write(Level::Error, line);
}

/// Lines below `level` are not printed. The default is `Info`.
void SetPrintLevel(Level level);
/// From now on also writes the printed lines to `folder/<name>.log`, which begins with those of this run printed so
/// far. The files of the last few runs before are kept beside it, the one before as `<name>.1.log` and so on, so that a
/// player can send what went wrong a start or two ago; older ones are removed. Where the file cannot be made the log
/// says why, and goes on in the terminal alone. Returns the file, or nothing then.
std::optional<std::filesystem::path> KeepIn(const std::filesystem::path& folder, const std::string& name);
/// How many runs' files `KeepIn` keeps, its own among them.
inline constexpr int kKeptRuns = 5;

/// Hears every line, printed or not, on the thread that wrote it.
[[nodiscard]] Subscription Listen(std::function<void(Level, const std::string&)> listener);

/// A fault that leaves the game unable to go on, such as a file missing from the installation. Its message is for the
/// player, and says what to do.
struct Fatal : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Logs the fault once, and keeps the first for `TakeFatal`: a frame runs on to its end, and the application stops.
void Stop(const Fatal& fault);
/// The first fault that `Stop` kept since the last call, if any.
std::optional<std::string> TakeFatal();

/// Runs a callback of the game. An exception that leaves it is logged as an error, and the game goes on, unless it is
/// `Fatal`.
template <class Callback>
void Guard(Callback&& callback) {
    try {
        callback();
    } catch (const Fatal& fault) {
        Stop(fault);
    } catch (const std::exception& error) {
        Error(std::string("Exception: ") + error.what());
    } catch (...) {
        Error("Exception of an unknown kind");
    }
}

}  // namespace Engine::Log
