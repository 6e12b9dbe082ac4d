/*
 * Answers a single datagram on a background thread while the test goes on. The constructor binds
 * the socket before it starts the thread, so the port is known and can receive as soon as the
 * object exists. The thread's future carries the received bytes back.
 */
#include "support/udp_server.h"

#include <netinet/in.h>
#include <sys/socket.h>

namespace Testing {

UdpServer::UdpServer(std::string answer) : _socket(socket(AF_INET, SOCK_DGRAM, 0)) {
    // The port is left at zero, so the system picks a free one, which getsockname then reads back.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* plain = reinterpret_cast<sockaddr*>(&address);
    if (bind(_socket.Number(), plain, size) != 0 || getsockname(_socket.Number(), plain, &size) != 0) {
        throw std::runtime_error("UdpServer: no free port");
    }
    _port = ntohs(address.sin_port);

    _request = std::async(std::launch::async, [link = _socket.Number(), answer = std::move(answer)] {
        char bytes[1024];
        sockaddr sender{};
        socklen_t senderSize = sizeof sender;
        const ssize_t count = recvfrom(link, bytes, sizeof bytes, 0, &sender, &senderSize);
        // An empty datagram ends here too, unanswered.
        if (count <= 0) return std::string();
        if (!answer.empty()) sendto(link, answer.data(), answer.size(), 0, &sender, senderSize);
        return std::string(bytes, static_cast<std::size_t>(count));
    });
}

UdpServer::~UdpServer() {
    // Wakes the thread if nothing came.
    shutdown(_socket.Number(), SHUT_RDWR);
}

}  // namespace Testing
