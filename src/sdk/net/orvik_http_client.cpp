/*
 * Runs each request of the client as a routine on a component, so the answer reaches the callbacks
 * in a later frame, while `HttpUtil::Post` blocks instead. The client's `Get` and `Post` share
 * `Exchange`, which waits for the response and calls just one of `success` and `fail`.
 */
#include "sdk/net/orvik_http_client.h"

#include <stdexcept>

#include "engine/base/log.h"
#include "engine/scene/object.h"

namespace Lumo {

using namespace Engine;

namespace {

// The parameters are taken by value because the routine outlives the call that started it.
template <class Result>
Routine Exchange(Http::Request request, ActionOf<Result> success, FailAction fail) {
    std::optional<Http::Response> answer;
    // Declared after `answer`, so it is destroyed first, while the variable that its callback
    // writes to still exists.
    const Subscription sending =
        Http::Send(std::move(request), [&answer](const Http::Response& response) { answer = response; });
    co_await Until([&answer] { return answer.has_value(); });
    if (answer->Succeeded()) {
        Call(success, Result{std::move(answer->body), std::move(answer->headers), answer->status});
    } else {
        Call(fail, answer->error);
    }
}

}  // namespace

OrvikHttpClient& OrvikHttpClient::CreateInstance() {
    Object& object = Object::Create("OrvikHttpClient");
    object.KeepAcrossScenes();
    return object.Add<OrvikHttpClient>();
}

void OrvikHttpClient::Get(const std::string& url, const ActionOf<HttpGetSuccessResult>& success, const FailAction& fail,
                          const HttpHeaders& header, int timeOut) {
    StartRoutine(Exchange({.url = url, .headers = header, .timeOut = static_cast<float>(timeOut)}, success, fail));
}

void OrvikHttpClient::Post(const std::string& url, const std::string& postData,
                           const ActionOf<HttpPostSuccessResult>& success, const FailAction& fail,
                           const HttpHeaders& header, int timeOut) {
    StartRoutine(Exchange({url, postData, header, static_cast<float>(timeOut)}, success, fail));
}

std::optional<std::string> HttpUtil::Post(const std::string& url, const std::string& json, int timeOut) {
    Http::Response response = Http::SendAndWait({.url = url, .body = json, .timeOut = static_cast<float>(timeOut)});
    if (response.Succeeded()) return std::move(response.body);
    // Tested after success: only a request that never left throws, while one that was sent and
    // failed is logged and gives nullopt.
    if (!response.requestSent) throw std::runtime_error(response.error);
    Log::Info("error : " + response.error);
    return std::nullopt;
}

}  // namespace Lumo
