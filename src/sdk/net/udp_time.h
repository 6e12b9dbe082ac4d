#pragma once

#include <cstdint>

#include "core/time/date_time.h"

/// The time by the Simple Network Time Protocol (RFC 4330).
namespace AWS::NTP {

inline constexpr std::uint16_t kPort = 123;

/// Asks the host in the setting "sdk.timeServer", and holds up the calling thread for up to three seconds. Throws when
/// there is no such host, or no whole answer.
Quarn::DateTime GetNetworkTime(std::uint16_t port = kPort);

/// The lower four bytes in reverse order.
constexpr std::uint32_t SwapEndianness(std::uint64_t x) {
    return static_cast<std::uint32_t>((x & 0xff) << 24 | (x & 0xff00) << 8 | (x >> 8 & 0xff00) | (x >> 24 & 0xff));
}

}  // namespace AWS::NTP
