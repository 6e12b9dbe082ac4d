#pragma once

#include "engine/scene/component.h"
#include "sdk/callbacks.h"
#include "sdk/net/http_results.h"

namespace Lumo {

/// Requests that answer in a later frame. A network error or an error status goes to `fail`, and nothing is retried.
/// Time-outs are seconds; 0 or less is none. Destroying the client cancels its requests.
class OrvikHttpClient : public Engine::Component {
public:
    /// On a new object that survives scene changes.
    static OrvikHttpClient& CreateInstance();

    void Get(const std::string& url, const ActionOf<HttpGetSuccessResult>& success, const FailAction& fail,
             const HttpHeaders& header, int timeOut);
    /// The body is sent as it is.
    void Post(const std::string& url, const std::string& postData, const ActionOf<HttpPostSuccessResult>& success,
              const FailAction& fail, const HttpHeaders& header, int timeOut);
};

namespace HttpUtil {

/// Holds up the calling thread. Throws when the request cannot be sent; a failed answer is logged and gives nothing.
std::optional<std::string> Post(const std::string& url, const std::string& json, int timeOut);

}  // namespace HttpUtil
}  // namespace Lumo
