/*
 * Looks up a host name, and carries out a single question and answer over IPv4 UDP, both blocking.
 * The address passes from one call to the other as four bytes in network order, and a failed
 * socket call becomes an exception that carries errno.
 */
#include "engine/net/udp.h"

#include <bit>
#include <cerrno>
#include <system_error>

#include <fmt/core.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include "engine/storage/descriptor.h"

namespace Engine::Udp {
namespace {

// UDP states its length in 16 bits, so no datagram is longer. With a smaller buffer recv would cut
// the rest off without an error.
constexpr std::size_t kLargestDatagram = 65535;

template <class Result>
Result Check(Result result) {
    if (result < 0) throw std::system_error(errno, std::generic_category(), "UDP");
    return result;
}

}  // namespace

Ipv4Address Resolve(const std::string& host) {
    const addrinfo wanted{.ai_family = AF_INET, .ai_socktype = SOCK_DGRAM};
    addrinfo* found = nullptr;
    if (const int status = getaddrinfo(host.c_str(), nullptr, &wanted, &found); status != 0) {
        throw std::runtime_error(fmt::format("Cannot resolve \"{}\": {}", host, gai_strerror(status)));
    }
    const auto address = std::bit_cast<Ipv4Address>(reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr);
    freeaddrinfo(found);
    return address;
}

std::string Exchange(Ipv4Address address, std::uint16_t port, std::string_view request,
                     std::chrono::milliseconds timeOut) {
    const Descriptor link(Check(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0)));
    const sockaddr_in peer{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = std::bit_cast<in_addr>(address)};
    // A connected socket hears nobody else.
    Check(connect(link.Number(), reinterpret_cast<const sockaddr*>(&peer), sizeof peer));
    Check(send(link.Number(), request.data(), request.size(), 0));

    pollfd waiting{.fd = link.Number(), .events = POLLIN};
    if (Check(poll(&waiting, 1, static_cast<int>(timeOut.count()))) == 0) {
        throw std::system_error(std::make_error_code(std::errc::timed_out), "UDP");
    }
    std::string answer(kLargestDatagram, '\0');
    // Linux may report a datagram as ready and then discard it for a bad checksum; without
    // MSG_DONTWAIT the call would then wait beyond the time limit. An empty datagram gives an
    // empty string.
    answer.resize(static_cast<std::size_t>(Check(recv(link.Number(), answer.data(), answer.size(), MSG_DONTWAIT))));
    return answer;
}

}  // namespace Engine::Udp
