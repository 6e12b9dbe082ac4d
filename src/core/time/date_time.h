#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Quarn {

/// A moment, the same in every time zone. The default value is 1970-01-01 00:00 UTC.
using DateTime = std::chrono::system_clock::time_point;
using TimeSpan = DateTime::duration;

/// "2025-06-10 12:00:00", in UTC.
std::string FormatDateTime(DateTime time);
/// Reads what `FormatDateTime` writes.
std::optional<DateTime> ParseDateTime(std::string_view text);

}  // namespace Quarn

namespace DateTimeExtension {

/// The whole seconds since local midnight of 1970-01-01: Unix time plus the zone's offset on that day. The periods of
/// agendas, sales and offers are all stored and compared in this form, so the offset cancels out.
double TotalSeconds(Quarn::DateTime dateTime);

}  // namespace DateTimeExtension

namespace CoreToolkit::CoreToolkitTime {

/// Milliseconds since 1970-01-01 00:00 UTC, by the device's clock.
std::int64_t CurrentTimestamp();

}  // namespace CoreToolkit::CoreToolkitTime
