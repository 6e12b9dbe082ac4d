/*
 * Collects log lines through a subscription and settles the account in the destructor. Each line
 * is stored with its level as it arrives, under a lock that the counting methods share. At the
 * end, errors and expected pieces are compared in both directions, so a surprise fails the test
 * and so does a missing error.
 */
#include "support/log_watch.h"

#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "engine/base/strings.h"

namespace Testing {

using namespace Engine;

LogWatch::LogWatch()
    : _listening(Log::Listen([this](Log::Level level, const std::string& line) {
          const std::scoped_lock lock(_mutex);
          // The level is settled on arrival, so a piece added later does not change lines already
          // stored.
          const bool serious =
              std::ranges::any_of(_seriousWarnings, [&](auto& piece) { return Contains(line, piece); });
          _lines.emplace_back(level == Log::Level::Warning && serious ? Log::Level::Error : level, line);
      })) {}

LogWatch::~LogWatch() {
    // Ended first, because the loops below read the lines without the lock.
    _listening.End();
    // A set, so an error logged ten times fails the test once.
    std::set<std::string> errors;
    for (const auto& [level, line] : _lines) {
        if (level == Log::Level::Error) errors.insert(line);
    }
    for (const std::string& error : errors) {
        const bool expected = std::ranges::any_of(_expected, [&](auto& piece) { return Contains(error, piece); });
        if (!expected) ADD_FAILURE() << "Unexpected error in the log: " << error;
    }
    for (const std::string& piece : _expected) {
        const bool came = std::ranges::any_of(errors, [&](auto& error) { return Contains(error, piece); });
        if (!came) ADD_FAILURE() << "The expected error never came: " << piece;
    }
}

void LogWatch::CountAsError(std::string piece) {
    const std::scoped_lock lock(_mutex);
    _seriousWarnings.push_back(std::move(piece));
}

int LogWatch::Count(std::string_view piece) const {
    const std::scoped_lock lock(_mutex);
    return static_cast<int>(std::ranges::count_if(_lines, [&](auto& line) { return Contains(line.second, piece); }));
}

}  // namespace Testing
