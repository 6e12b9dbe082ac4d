#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

/// Both calls hold up the calling thread, and throw `std::runtime_error` when they fail.
namespace Engine::Udp {

using Ipv4Address = std::array<std::uint8_t, 4>;

/// The host's first IPv4 address.
Ipv4Address Resolve(const std::string& host);
/// Sends one datagram, and returns the first that comes back from that address and port.
std::string Exchange(Ipv4Address address, std::uint16_t port, std::string_view request,
                     std::chrono::milliseconds timeOut);

}  // namespace Engine::Udp
