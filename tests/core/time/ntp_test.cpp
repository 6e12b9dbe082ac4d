/*
 * Sets the game's clock from the Date header of a local HTTP server and checks how it runs on,
 * what a failed request leaves behind and which date forms are read. Synchronise sends a request
 * to the address in "ntp.url" and waits for a callback, so the setting must be overridden first.
 * Tests move wallClock, the device's time, apart from engine time to show which of the two an
 * answer follows.
 */
#include "core/time/ntp.h"

#include "core/settings.h"
#include "core/time/http_date.h"
#include "engine/scene/time.h"
#include "support/engine_test.h"
#include "support/http_server.h"

using namespace std::chrono_literals;
using Quarn::FormatDateTime;

namespace {

class NtpTest : public Testing::EngineTest {
protected:
    NtpTest() {
        options.zoneOffset = 8h;
        // The zone is an engine option, so a restart is needed to apply it.
        RestartEngine();
    }

    std::string Synchronise(bool errorUseLocal) {
        // Callbacks append, so a call to both would read "completefail" and match neither
        // expectation. They refer to this local string, hence the wait before returning.
        std::string outcome;
        NTP::Instance().SynchronizationTime([&] { outcome += "complete"; }, [&] { outcome += "fail"; }, errorUseLocal);
        EXPECT_TRUE(AwaitUntil([&] { return !outcome.empty(); }));
        return outcome;
    }

    Testing::HttpServer server;
};

TEST_F(NtpTest, TakesTheServersTimeAndThenFollowsOnlyRealTime) {
    server.Serve("/", {.headers = {{"date", "Tue, 04 Mar 2031 20:00:00 GMT"}}});
    Quarn::Settings::Override("ntp.url", server.Url("/"));
    // Time that passes before the answer must not be added to the server's time.
    RunFor(5);
    ASSERT_EQ(Synchronise(false), "complete");

    // Neither the device's jump of 100 hours nor the stopped game time counts; the 2.5 real
    // seconds do, giving 20:00:02. At +8 hours that is 04:00 on 5 March, and the local day began
    // at 16:00 UTC on the 4th, which Today() returns.
    wallClock += 100h;
    Engine::Time::SetScale(0);
    RunFor(2.5);
    EXPECT_EQ(FormatDateTime(NTP::Instance().Now()), "2031-03-04 20:00:02");
    EXPECT_EQ(FormatDateTime(NTP::Instance().Today()), "2031-03-04 16:00:00");
}

TEST_F(NtpTest, AFailureKeepsTheEarlierTimeUnlessTheDeviceMayStandIn) {
    log.ExpectError("Not a date: soon");
    log.ExpectError("时间转换错误...");
    server.Serve("/garbled", {.headers = {{"Date", "soon"}}});
    server.Serve("/dateless", {});
    for (const char* path : {"/missing", "/garbled", "/dateless"}) {
        SCOPED_TRACE(path);
        Quarn::Settings::Override("ntp.url", server.Url(path));
        const Quarn::DateTime base = NTP::Instance().SynchronizationDateTime();
        // Moves the device away from the last base, so that keeping the earlier time and falling
        // back to the device give different results.
        wallClock += 1h;
        EXPECT_EQ(Synchronise(false), "fail");
        EXPECT_EQ(NTP::Instance().SynchronizationDateTime(), base);
        EXPECT_EQ(Synchronise(true), "complete");
        EXPECT_LT(std::chrono::abs(NTP::Instance().Now() - wallClock), 1s);
    }
}

TEST_F(NtpTest, WithoutAnAddressTheDeviceClockAnswersAtOnce) {
    NTP& ntp = NTP::Instance();
    wallClock += 1h;
    bool completed = false;
    // No waiting here: the callback has to run before the call returns.
    ntp.SynchronizationTime([&] { completed = true; }, nullptr, false);
    EXPECT_TRUE(completed);
    EXPECT_EQ(ntp.Now(), wallClock);
}

TEST_F(NtpTest, ReadsTheFormsOfADateHeader) {
    // A stated offset is subtracted: 12:00 at +02:00 is 10:00 UTC, and at -0500 it is 17:00. A
    // time without a zone is read in the fixture's zone, so 12:00 becomes 04:00. Impossible days,
    // the last day of year 9999 and trailing words give no time.
    const std::pair<const char*, const char*> cases[] = {
        {"Tue, 10 Jun 2025 12:00:00 gmt", "2025-06-10 12:00:00"},
        {"Tue, 10 Jun 2025 12:00:00 GMT+02:00", "2025-06-10 10:00:00"},
        {"Tue, 10 Jun 2025 12:00:00 -0500", "2025-06-10 17:00:00"},
        {"2025-06-10 12:00:00", "2025-06-10 04:00:00"},
        {"Mon, 31 Feb 2025 12:00:00 GMT", "none"},
        {"Fri, 31 Dec 9999 12:00:00 GMT", "none"},
        {"Tue, 10 Jun 2025 12:00:00 GMT and more", "none"},
        {"", "none"},
    };
    for (const auto& [text, expected] : cases) {
        const auto time = Quarn::ParseHttpDate(text);
        EXPECT_EQ(time ? FormatDateTime(*time) : "none", expected) << text;
    }
}

}  // namespace
