#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "engine/reactive/subscription.h"

/// Plain lines on stderr. Any thread may write.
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
/// Hears every line, printed or not, on the thread that wrote it.
[[nodiscard]] Subscription Listen(std::function<void(Level, const std::string&)> listener);

/// Runs a callback of the game. An exception that leaves it is logged as an error, and the game goes on.
template <class Callback>
void Guard(Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        Error(std::string("Exception: ") + error.what());
    } catch (...) {
        Error("Exception of an unknown kind");
    }
}

}  // namespace Engine::Log
