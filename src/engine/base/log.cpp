#include "engine/base/log.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <mutex>
#include <utility>

#include <fcntl.h>
#include <fmt/core.h>
#include <spdlog/logger.h>
#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <sys/file.h>

#include "engine/reactive/event.h"
#include "engine/storage/descriptor.h"

namespace Engine::Log {
namespace {

/// The lines of a run held back until its file is named: those of a start, which are few.
constexpr std::size_t kHeldLines = 4000;
constexpr const char* kPattern = "%H:%M:%S.%e %l: %v";

struct Output {
    Output() {
        printer.set_pattern(kPattern);
        // A file is read after a crash as well, so each line goes to the disk as it is written.
        printer.flush_on(spdlog::level::trace);
    }

    std::recursive_mutex mutex;
    std::shared_ptr<spdlog::sinks::ringbuffer_sink_st> held =
        std::make_shared<spdlog::sinks::ringbuffer_sink_st>(kHeldLines);
    spdlog::logger printer{"game", {std::make_shared<spdlog::sinks::stderr_sink_st>(), held}};
    Event<Level, const std::string&> written;
    std::optional<std::string> fatal;
    /// Open on this run's file, and locked, for as long as it writes there.
    std::optional<Descriptor> file;
};

Output& TheOutput() {
    static Output output;
    return output;
}

spdlog::level::level_enum ToPrinter(Level level) {
    static constexpr std::array kLevels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                        spdlog::level::err};
    return kLevels[static_cast<std::size_t>(level)];
}

}  // namespace

void Write(Level level, std::string_view line) {
    Output& output = TheOutput();
    const std::scoped_lock lock(output.mutex);
    output.printer.log(ToPrinter(level), spdlog::string_view_t(line.data(), line.size()));
    output.written.Raise(level, std::string(line));
}

std::optional<std::filesystem::path> KeepIn(const std::filesystem::path& folder, const std::string& name) {
    namespace fs = std::filesystem;
    Output& output = TheOutput();
    const std::scoped_lock lock(output.mutex);
    const auto file = [&](int age) {
        return folder / (age == 0 ? name + ".log" : fmt::format("{}.{}.log", name, age));
    };
    // A game that is still running, as on saves that a second start is refused, keeps its file where it is.
    if (const Descriptor current(open(file(0).c_str(), O_RDONLY | O_CLOEXEC));
        current.IsOpen() && flock(current.Number(), LOCK_EX | LOCK_NB) != 0) {
        Warning(fmt::format("The log is not kept in {}, as another game is writing its own there", folder.string()));
        return std::nullopt;
    }
    std::shared_ptr<spdlog::sinks::basic_file_sink_st> sink;
    try {
        fs::create_directories(folder);
        std::error_code ignored;
        fs::remove(file(kKeptRuns - 1), ignored);
        for (int age = kKeptRuns - 1; age > 0; --age) fs::rename(file(age - 1), file(age), ignored);
        {
            // The held lines are formatted already.
            std::ofstream head(file(0), std::ios::binary | std::ios::trunc);
            for (const std::string& line : output.held ? output.held->last_formatted() : std::vector<std::string>{}) {
                head << line;
            }
            if (!head.flush()) throw std::runtime_error(std::strerror(errno));
        }
        sink = std::make_shared<spdlog::sinks::basic_file_sink_st>(file(0).string(), false);
    } catch (const std::exception& error) {
        Warning(fmt::format("The log cannot be kept in {}: {}", folder.string(), error.what()));
        return std::nullopt;
    }
    sink->set_pattern(kPattern);
    auto& sinks = output.printer.sinks();
    // The terminal stays; a file of an earlier call gives way to this one.
    sinks.resize(1);
    output.held.reset();
    sinks.push_back(sink);
    output.file.emplace(open(file(0).c_str(), O_RDONLY | O_CLOEXEC));
    if (output.file->IsOpen()) flock(output.file->Number(), LOCK_EX | LOCK_NB);
    return file(0);
}

void SetPrintLevel(Level level) {
    TheOutput().printer.set_level(ToPrinter(level));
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
