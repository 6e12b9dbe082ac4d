#pragma once

#include <optional>
#include <string_view>

#include "core/time/date_time.h"

namespace Quarn {

/// Reads a server's Date header: "Tue, 10 Jun 2025 12:00:00 GMT", or the same with an offset such as "+08:00" for a
/// zone. A text that names no zone may have one of several common forms, and is local time.
std::optional<DateTime> ParseHttpDate(std::string_view text);

}  // namespace Quarn
