#include "engine/base/log.h"

#include <array>
#include <cstdint>
#include <mutex>
#include <string>
#include <utility>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include "engine/reactive/event.h"

namespace Engine::Log {
namespace {

struct Output {
    Output() { printer.set_pattern("%H:%M:%S.%e %l: %v"); }
    ~Output() { TellRepeats(); }
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    /// A line that comes again and again, as one for each of many bad entries alike, is printed once, and then how many
    /// more times it came, when another line comes or the game ends: it must not bury the lines around it.
    void Print(Level level, std::string_view line) {
        if (level == lastLevel && line == lastLine && printer.should_log(ToPrinter(level))) {
            ++repeats;
            return;
        }
        TellRepeats();
        printer.log(ToPrinter(level), spdlog::string_view_t(line.data(), line.size()));
        lastLevel = level;
        lastLine = line;
    }

    void TellRepeats() {
        if (repeats == 0) return;
        printer.log(ToPrinter(lastLevel), "the line above came {} more time{}", repeats, repeats == 1 ? "" : "s");
        repeats = 0;
    }

    static spdlog::level::level_enum ToPrinter(Level level) {
        static constexpr std::array kLevels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                            spdlog::level::err};
        return kLevels[static_cast<std::size_t>(level)];
    }

    std::recursive_mutex mutex;
    spdlog::logger printer{"game", std::make_shared<spdlog::sinks::stderr_sink_st>()};
    Level lastLevel = Level::Debug;
    std::string lastLine;
    std::int64_t repeats = 0;
    Event<Level, const std::string&> written;
    std::optional<std::string> fatal;
};

Output& TheOutput() {
    static Output output;
    return output;
}

}  // namespace

void Write(Level level, std::string_view line) {
    Output& output = TheOutput();
    const std::scoped_lock lock(output.mutex);
    output.Print(level, line);
    output.written.Raise(level, std::string(line));
}

void SetPrintLevel(Level level) {
    TheOutput().printer.set_level(Output::ToPrinter(level));
}

Subscription Listen(std::function<void(Level, const std::string&)> listener) {
    const std::scoped_lock lock(TheOutput().mutex);
    auto inner = std::make_shared<Subscription>(TheOutput().written.Subscribe(std::move(listener)));
    return Subscription([inner] {
        const std::scoped_lock endLock(TheOutput().mutex);
        inner->End();
    });
}

void Stop(const Fatal& fault) {
    Output& output = TheOutput();
    const std::scoped_lock lock(output.mutex);
    // The same fault often reaches several callbacks of one frame; the player needs to hear of it once.
    if (output.fatal) return;
    output.fatal = fault.what();
    Error(fault.what());
}

std::optional<std::string> TakeFatal() {
    const std::scoped_lock lock(TheOutput().mutex);
    return std::exchange(TheOutput().fatal, std::nullopt);
}

}  // namespace Engine::Log
