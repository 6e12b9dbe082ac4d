#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/http.h"

namespace Testing {

/// A real HTTP server on a free port of the loopback address, plain or over TLS. A path without a reply answers 404.
/// Wait for its answers with `EngineTest::AwaitUntil`.
class HttpServer {
public:
    struct Request {
        std::string method;
        /// The path and the query, as they were sent.
        std::string target;
        Engine::Http::Headers headers;
        std::string body;
    };
    struct Reply {
        std::string body;
        int status = 200;
        Engine::Http::Headers headers;
        /// Keeps the client waiting until `Release` is called or the server ends.
        bool held = false;
    };

    enum class Security {
        Plain,
        /// Over TLS, with a certificate that it made itself and that nobody vouches for.
        SelfSigned,
    };

    explicit HttpServer(Security security = Security::Plain);
    ~HttpServer();

    /// An address at which nobody listens.
    static std::string DeadUrl() { return "http://127.0.0.1:1/"; }
    std::string Url(const std::string& path = "") const;

    /// For both GET and POST, whatever the query. Replaces the path's earlier reply.
    void Serve(const std::string& path, Reply reply);
    /// Lets the held replies go, now and from now on.
    void Release();
    /// All that have come, oldest first.
    std::vector<Request> Requests() const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace Testing
