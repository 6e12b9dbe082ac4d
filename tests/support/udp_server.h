#pragma once

#include <cstdint>
#include <future>
#include <string>

#include "engine/storage/descriptor.h"

namespace Testing {

/// Waits on a free port of the loopback address for one datagram and answers it. An empty answer is not sent.
class UdpServer {
public:
    explicit UdpServer(std::string answer);
    ~UdpServer();

    std::uint16_t Port() const { return _port; }
    /// Waits for the datagram. Call it once.
    std::string Request() { return _request.get(); }

private:
    Engine::Descriptor _socket;
    std::uint16_t _port = 0;
    std::future<std::string> _request;
};

}  // namespace Testing
