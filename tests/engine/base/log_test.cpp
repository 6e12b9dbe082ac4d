#include "engine/base/log.h"

#include <gtest/gtest-spi.h>

#include "support/log_watch.h"

namespace Engine {
namespace {

TEST(LogWatch, FailsOnErrorsThatNobodyExpectedAndOnWarningsThatCountAsErrors) {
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

}  // namespace
}  // namespace Engine
