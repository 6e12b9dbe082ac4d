/*
 * Keeps calendar time as one stored moment plus the real time since start-up. Init fills it from
 * the device's clock, so Now has an answer before any synchronising; SynchronizationTime then
 * replaces it from a Date header or from the device again. Today and NowTimeStamp build on Now.
 */
#include "core/time/ntp.h"

#include <utility>

#include "core/settings.h"
#include "core/time/http_date.h"
#include "engine/base/log.h"
#include "engine/net/http.h"
#include "engine/scene/time.h"

using namespace Engine;
using Quarn::DateTime;

namespace {

/// Start-up waits for the answer, so a server that says nothing must count as a failure at some point.
constexpr float kTimeOut = 15;

struct TimeSource {
    bool useLocalDateTime = NTP::Url().empty();
};

Quarn::TimeSpan SinceStartUp() {
    return std::chrono::round<Quarn::TimeSpan>(std::chrono::duration<double>(Time::Real()));
}

// A failed request and a missing or unreadable header come out alike, as no time.
std::optional<DateTime> TimeOf(const Http::Response& response) {
    if (!response.Succeeded()) {
        Log::Info("网络对时失败");
        return std::nullopt;
    }
    const auto header = response.headers.find("DATE");
    DateTime time;
    if (header != response.headers.end() && NTP::TryFormattingGMT(header->second, time)) return time;
    Log::Info("对时失败！");
    return std::nullopt;
}

}  // namespace

std::string NTP::Url() {
    return Quarn::Settings::Text("ntp.url");
}

bool& NTP::UseLocalDateTime() {
    return PerRun<TimeSource>().useLocalDateTime;
}

void NTP::Init() {
    Owner().KeepAcrossScenes();
    SetNow(Time::UtcNow());
}

void NTP::SynchronizationTime(std::function<void()> complete, std::function<void()> fail, bool errorUseLocal) {
    const auto succeed = [this, complete = std::move(complete)](DateTime now) {
        SetNow(now);
        if (complete) complete();
    };
    // This path sends no request, and complete runs before the call returns.
    if (UseLocalDateTime()) return succeed(Time::UtcNow());

    Keep(Http::Send({.url = Url(), .timeOut = kTimeOut}, [=, fail = std::move(fail)](const Http::Response& response) {
        if (const auto time = TimeOf(response)) {
            succeed(*time);
            Log::Info("互联网时间：" + Quarn::FormatDateTime(*time));
        } else if (errorUseLocal) {
            succeed(Time::UtcNow());
        } else if (fail) {
            fail();
        }
    }));
}

DateTime NTP::Now() const {
    return _synchronizationDateTime + SinceStartUp();
}

DateTime NTP::Today() const {
    // With the offset added, the floor falls on the local day: at +8, 20:00 UTC on Monday is 04:00
    // on Tuesday, which gives Tuesday 00:00 written as if in UTC.
    const DateTime midnight = std::chrono::floor<std::chrono::days>(Now() + Time::ZoneOffsetAt(Now()));
    // Taking the offset off again gives Monday 16:00 UTC. It is looked up at midnight itself,
    // since on a day when the clocks change it may differ from the present one.
    return midnight - Time::ZoneOffsetAt(midnight - Time::ZoneOffsetAt(Now()));
}

double NTP::NowTimeStamp() const {
    return DateTimeExtension::TotalSeconds(Now());
}

bool NTP::TryFormattingGMT(std::string_view gmt, DateTime& localTime) {
    const std::optional<DateTime> time = Quarn::ParseHttpDate(gmt);
    localTime = time.value_or(DateTime::min());
    if (!time) {
        Log::Error("Not a date: " + std::string(gmt));
        Log::Error("时间转换错误...");
    }
    return time.has_value();
}

void NTP::SetNow(DateTime now) {
    // Counting back to start-up lets Now add the whole elapsed time: 12:00:10 received 10 seconds
    // in is stored as 12:00:00, and at 60 seconds Now gives 12:01:00.
    _synchronizationDateTime = now - SinceStartUp();
}
