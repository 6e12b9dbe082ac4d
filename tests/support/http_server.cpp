#include "support/http_server.h"

#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>

#include <httplib.h>

namespace Testing {

struct HttpServer::State {
    void Answer(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        requests.push_back(
            {request.method, request.target, {request.headers.begin(), request.headers.end()}, request.body});
        const auto found = replies.find(request.path);
        const Reply reply = found == replies.end() ? Reply{.status = 404} : found->second;
        if (reply.held) releasing.wait(lock, [this] { return released; });
        response.status = reply.status;
        response.body = reply.body;
        for (const auto& [name, value] : reply.headers) response.set_header(name, value);
    }

    std::mutex mutex;
    std::condition_variable releasing;
    bool released = false;
    std::map<std::string, Reply> replies;
    std::vector<Request> requests;
    httplib::Server server;
    int port = 0;
    std::jthread thread;
};

HttpServer::HttpServer() : _state(std::make_unique<State>()) {
    setenv("no_proxy", "127.0.0.1", 1);
    const auto answer = std::bind_front(&State::Answer, _state.get());
    httplib::Server& server = _state->server;
    // A connection that is kept open would hold up the server's end.
    server.Get(".*", answer).Post(".*", httplib::Server::Handler(answer)).set_keep_alive_max_count(1);
    server.set_keep_alive_timeout(1);
    _state->port = server.bind_to_any_port("127.0.0.1");
    if (_state->port < 0) throw std::runtime_error("HttpServer: no free port");
    _state->thread = std::jthread([&server] { server.listen_after_bind(); });
    // A stop that comes before the server runs would be lost.
    while (!server.is_running()) std::this_thread::yield();
}

HttpServer::~HttpServer() {
    Release();
    _state->server.stop();
}

std::string HttpServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(_state->port) + path;
}

void HttpServer::Serve(const std::string& path, Reply reply) {
    const std::scoped_lock lock(_state->mutex);
    _state->replies[path] = std::move(reply);
}

void HttpServer::Release() {
    const std::scoped_lock lock(_state->mutex);
    _state->released = true;
    _state->releasing.notify_all();
}

std::vector<HttpServer::Request> HttpServer::Requests() const {
    const std::scoped_lock lock(_state->mutex);
    return _state->requests;
}

}  // namespace Testing
