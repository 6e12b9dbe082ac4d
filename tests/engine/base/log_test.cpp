/*
 * Checks what a LogWatch makes of the errors and warnings that reach it, and what the log prints
 * when lines repeat. The failures of the watch are themselves caught with gtest's
 * EXPECT_NONFATAL_FAILURE, so the watches that must fail live in inner blocks.
 */
#include "engine/base/log.h"

#include <string>
#include <vector>

#include <gtest/gtest-spi.h>

#include "support/log_watch.h"

namespace Engine {
namespace {

TEST(LogWatch, FailsOnErrorsThatNobodyExpectedAndOnWarningsThatCountAsErrors) {
    // The macro wants exactly one failure, so the second warning, which matches no CountAsError,
    // must not add another.
    EXPECT_NONFATAL_FAILURE(
        {
            Testing::LogWatch log;
            log.CountAsError("has no entry");
            Log::Warning("the key OK has no entry");
            Log::Warning("a warning of another kind");
        },
        "Unexpected error in the log: the key OK has no entry");
    EXPECT_NONFATAL_FAILURE(
        {
            const Testing::LogWatch log;
            Log::Error("the disk is full");
        },
        "the disk is full");
    // That an error is missing is known only when the watch goes, so the block must end inside the
    // macro.
    EXPECT_NONFATAL_FAILURE(
        {
            Testing::LogWatch log;
            log.ExpectError("the disk is full");
        },
        "never came");

    Testing::LogWatch log;
    log.CountAsError("has no entry");
    log.ExpectError("has no entry");
    Log::Warning("the key NO has no entry");
}

TEST(Log, ALineThatComesAgainAndAgainIsPrintedOnceAndThenCounted) {
    int heard = 0;
    const Subscription listening = Log::Listen([&](Log::Level, const std::string&) { ++heard; });
    testing::internal::CaptureStderr();
    for (int i = 0; i < 100000; ++i) Log::Error("hint_box already exists");
    // A different line ends the run and brings out the count: 100000 less the one printed leaves
    // 99999. The same text after it is printed anew.
    Log::Error("another line");
    Log::Error("hint_box already exists");
    Log::Error("another line");
    const std::string printed = testing::internal::GetCapturedStderr();

    std::vector<std::string> lines;
    for (std::size_t at = 0, end = 0; (end = printed.find('\n', at)) != std::string::npos; at = end + 1) {
        // Without the time that each line starts with.
        lines.push_back(printed.substr(printed.find(' ', at) + 1, end - printed.find(' ', at) - 1));
    }
    const std::vector<std::string> expected = {
        "error: hint_box already exists",
        "error: the line above came 99999 more times",
        "error: another line",
        "error: hint_box already exists",
        "error: another line",
    };
    EXPECT_EQ(lines, expected);
    // Whoever listens still hears each of them.
    EXPECT_EQ(heard, 100003);
}

}  // namespace
}  // namespace Engine
