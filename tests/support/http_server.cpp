/*
 * Runs a local HTTP or HTTPS server that answers from a table of replies by path and records each
 * request. The handler runs on the server's threads while the test calls Serve, Requests and
 * Release, so one mutex guards the table, the record and the release flag. Construction returns
 * once the server is running, and destruction frees held replies before it stops the server.
 */
#include "support/http_server.h"

#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

namespace Testing {
namespace {

constexpr long kCertificateSeconds = 3600;

/// A server that presents a certificate signed by its own key.
std::unique_ptr<httplib::Server> MakeSelfSignedServer() {
    const std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, void (*)(X509*)> certificate(X509_new(), X509_free);
    if (!key || !certificate) throw std::runtime_error("HttpServer: cannot make a key");
    ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), 1);
    // Both times are offsets from now: the certificate is valid at once and for one hour.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), kCertificateSeconds);
    X509_set_pubkey(certificate.get(), key.get());
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // The issuer equals the subject, and the key that signs is the certificate's own. Signing
    // comes last because the signature covers the fields set above.
    X509_set_issuer_name(certificate.get(), name);
    if (X509_sign(certificate.get(), key.get(), EVP_sha256()) == 0) {
        throw std::runtime_error("HttpServer: cannot sign the certificate");
    }
    // The server takes references of its own.
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

}  // namespace

struct HttpServer::State {
    void Answer(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        // Recorded before any holding, so a test can see a request that is still waiting.
        requests.push_back(
            {request.method, request.target, {request.headers.begin(), request.headers.end()}, request.body});
        // The path has no query: "/config?=1749556800" finds the reply for "/config", while the
        // record keeps the full target.
        const auto found = replies.find(request.path);
        // A copy, because the wait below gives up the lock and Serve may replace the entry
        // meanwhile.
        const Reply reply = found == replies.end() ? Reply{.status = 404} : found->second;
        if (reply.held) releasing.wait(lock, [this] { return released; });
        response.status = reply.status;
        response.body = reply.body;
        for (const auto& [name, value] : reply.headers) response.set_header(name, value);
    }

    std::mutex mutex;
    std::condition_variable releasing;
    // Never reset: after a release, held replies go out at once.
    bool released = false;
    std::map<std::string, Reply> replies;
    std::vector<Request> requests;
    std::unique_ptr<httplib::Server> server;
    std::string scheme;
    int port = 0;
    // Declared last, so it is joined first, while the server and the tables it uses still exist.
    std::jthread thread;
};

HttpServer::HttpServer(Security security) : _state(std::make_unique<State>()) {
    // Keeps clients that honour this variable from sending local requests through a proxy.
    setenv("no_proxy", "127.0.0.1", 1);
    const auto answer = std::bind_front(&State::Answer, _state.get());
    const bool secure = security == Security::SelfSigned;
    _state->server = secure ? MakeSelfSignedServer() : std::make_unique<httplib::Server>();
    _state->scheme = secure ? "https" : "http";
    httplib::Server& server = *_state->server;
    // A connection that is kept open would hold up the server's end.
    server.Get(".*", answer).Post(".*", httplib::Server::Handler(answer)).set_keep_alive_max_count(1);
    server.set_keep_alive_timeout(1);
    // The system picks a free port, so test processes that run side by side do not collide.
    _state->port = server.bind_to_any_port("127.0.0.1");
    if (_state->port < 0) throw std::runtime_error("HttpServer: no free port");
    _state->thread = std::jthread([&server] { server.listen_after_bind(); });
    // A stop that comes before the server runs would be lost.
    while (!server.is_running()) std::this_thread::yield();
}

HttpServer::~HttpServer() {
    // A handler still waiting on a held reply would keep the server's thread from ending.
    Release();
    _state->server->stop();
}

std::string HttpServer::Url(const std::string& path) const {
    return _state->scheme + "://127.0.0.1:" + std::to_string(_state->port) + path;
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
    // A copy made under the lock; requests that come later do not change it.
    return _state->requests;
}

}  // namespace Testing
