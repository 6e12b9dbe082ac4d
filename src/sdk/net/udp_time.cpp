/*
 * Sends one 48-byte client packet and turns the transmit timestamp of the answer, seconds and a
 * binary fraction since 1900, into a date and time in milliseconds.
 */
#include "sdk/net/udp_time.h"

#include <bit>
#include <cstring>
#include <stdexcept>

#include "core/settings.h"
#include "engine/net/udp.h"

namespace AWS::NTP {

using namespace std::chrono;

namespace {

constexpr std::size_t kPacketSize = 48;
/// No leap second, version 3, client mode.
constexpr char kClientHeader = 0x1B;
constexpr std::size_t kTransmitSeconds = 40;
constexpr std::size_t kTransmitFraction = 44;
constexpr milliseconds kTimeOut{3000};
constexpr sys_days kEpoch = 1900y / January / 1;

// Words arrive with the high byte first. The result is 64 bits wide so that multiplying by 1000 in
// the caller does not overflow.
std::uint64_t WordAt(const std::string& packet, std::size_t offset) {
    std::uint32_t word = 0;
    std::memcpy(&word, packet.data() + offset, sizeof word);
    return std::endian::native == std::endian::little ? SwapEndianness(word) : word;
}

}  // namespace

Quarn::DateTime GetNetworkTime(std::uint16_t port) {
    const std::string host = Quarn::Settings::Text("sdk.timeServer");
    if (host.empty()) throw std::runtime_error("No time server is set");

    std::string request(kPacketSize, '\0');
    request[0] = kClientHeader;
    const std::string answer = Engine::Udp::Exchange(Engine::Udp::Resolve(host), port, request, kTimeOut);
    if (answer.size() < kPacketSize) throw std::runtime_error("The time server's answer is too short");

    // The fraction counts in units of 1/2^32 second: 0x80000000 * 1000 >> 32 gives 500 ms.
    const std::uint64_t sinceEpoch =
        WordAt(answer, kTransmitSeconds) * 1000 + (WordAt(answer, kTransmitFraction) * 1000 >> 32);
    return kEpoch + milliseconds(sinceEpoch);
}

}  // namespace AWS::NTP
