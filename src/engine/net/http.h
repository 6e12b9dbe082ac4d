#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/reactive/subscription.h"

/// Requests to http and https addresses. Certificates are verified, and redirects followed.
namespace Engine::Http {

/// Header names compare without regard to case.
struct HeaderOrder {
    bool operator()(const std::string& a, const std::string& b) const;
};
using Headers = std::map<std::string, std::string, HeaderOrder>;

struct Request {
    std::string url;
    /// With a body, even an empty one, the request is a POST of those bytes; otherwise it is a GET.
    std::optional<std::string> body;
    Headers headers;
    /// Seconds on the machine's clock for the whole exchange; 0 or less is no limit.
    float timeOut = 0;
    /// A longer answer is an error.
    std::size_t sizeLimit = 32 * 1024 * 1024;
};

struct Response {
    bool Succeeded() const { return error.empty(); }

    /// What went wrong, on the network or as a status of 400 and above.
    std::string error;
    /// 0 when no answer came.
    long status = 0;
    Headers headers;
    std::string body;
    /// Whether all of the request went out, whatever became of the answer.
    bool requestSent = false;
};

/// Answers once, on the main thread in a later frame. Ending the token cancels the request.
Subscription Send(Request request, std::function<void(const Response&)> onAnswer);
/// Holds up the calling thread until the exchange is over.
Response SendAndWait(Request request);

/// Whether the text begins with "http://" or "https://".
bool IsWebAddress(std::string_view url);

}  // namespace Engine::Http
