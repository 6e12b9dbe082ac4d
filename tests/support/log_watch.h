#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/base/log.h"

namespace Testing {

/// Records the log, and at its end fails the test for each error that the test did not expect.
class LogWatch {
public:
    LogWatch();
    ~LogWatch();

    /// Errors that contain `piece` are allowed, before or after this call, and at least one must come.
    void ExpectError(std::string piece) { _expected.push_back(std::move(piece)); }
    /// From now on, warnings that contain `piece` count as errors, such as the one for a text that has no entry.
    void CountAsError(std::string piece);
    /// How many lines of any level contain `piece`.
    int Count(std::string_view piece) const;
    bool Has(std::string_view piece) const { return Count(piece) > 0; }

private:
    mutable std::mutex _mutex;
    std::vector<std::pair<Engine::Log::Level, std::string>> _lines;
    std::vector<std::string> _expected;
    std::vector<std::string> _seriousWarnings;
    Engine::Subscription _listening;
};

}  // namespace Testing
