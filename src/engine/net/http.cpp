/*
 * Sends web requests through libcurl, either in the background or blocking. Both ways build a
 * Transfer, which sets up the curl handle, collects the body in Receive() and turns the outcome
 * into a Response in Finish(). Send() gives it to the run's Client, whose Advance() moves all jobs
 * along at Phase::Deliveries and calls the handlers there; SendAndWait() runs it on the spot,
 * without the Client. A request that cannot be sent is reported through the same Response as a
 * failed one.
 */
#include "engine/net/http.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <list>
#include <memory>

#include <curl/curl.h>
#include <fmt/core.h>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/runtime.h"

namespace Engine::Http {
namespace {

constexpr long kMaxRedirects = 8;
constexpr long kFirstErrorStatus = 400;

/// One request and what has come of its answer.
class Transfer {
public:
    // Curl keeps plain pointers to the body, the header lines, the error buffer and this object,
    // so all of them have to stay in place until the handle is gone. That is also why a Transfer
    // cannot be copied.
    explicit Transfer(Request request) : _request(std::move(request)) {
        if (!_handle) throw std::bad_alloc();
        Set(CURLOPT_URL, _request.url.c_str());
        // A redirect may not take a protected request into the open.
        Set(CURLOPT_PROTOCOLS_STR, ToLower(_request.url).starts_with("https:") ? "https" : "http,https");
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, kMaxRedirects);
        Set(CURLOPT_ACCEPT_ENCODING, "");
        Set(CURLOPT_NOSIGNAL, 1L);
        // Cancelling must not wait for a name look-up that hangs.
        Set(CURLOPT_QUICK_EXIT, 1L);
        Set(CURLOPT_ERRORBUFFER, _errorText.data());
        Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        Set(CURLOPT_WRITEDATA, this);
        // Rounded up because 0 means no limit to curl: 0.0004 seconds becomes 1 ms.
        if (_request.timeOut > 0) Set(CURLOPT_TIMEOUT_MS, static_cast<long>(std::ceil(_request.timeOut * 1000)));
        if (_request.body) {
            // With the size given, a zero byte inside the body does not end it.
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.body->size()));
            Set(CURLOPT_POSTFIELDS, _request.body->data());
            _request.headers.try_emplace("Content-Type", "application/octet-stream");
        }
        SetHeaders();
        if (!IsWebAddress(_request.url)) _response.error = fmt::format("\"{}\" is not a web address", _request.url);
    }
    Transfer(const Transfer&) = delete;

    CURL* Handle() const { return _handle.get(); }
    /// True for a request that cannot be sent at all.
    bool IsRefused() const { return !_response.Succeeded(); }

    Response Finish(CURLcode result) {
        curl_off_t uploaded = 0;
        long requestSize = 0;
        curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &_response.status);
        curl_easy_getinfo(Handle(), CURLINFO_SIZE_UPLOAD_T, &uploaded);
        curl_easy_getinfo(Handle(), CURLINFO_REQUEST_SIZE, &requestSize);
        const auto bodySize = static_cast<curl_off_t>(_request.body ? _request.body->size() : 0);
        // Tells a request that may have reached the server from one that did not. Any status
        // proves that it did; without one, the whole body must have gone out: 60 of 100 bytes do
        // not count as sent.
        _response.requestSent = _response.status != 0 || (requestSize > 0 && uploaded >= bodySize);

        // Reads the headers of the last answer in a chain of redirects. Where a name is repeated,
        // the last value stays.
        for (curl_header* header = nullptr; (header = curl_easy_nextheader(Handle(), CURLH_HEADER, -1, header));) {
            _response.headers[header->name] = header->value;
        }
        // An error noted earlier, such as a body over the limit, says more than curl's code for
        // the abort and is kept. The status is looked at only when the transfer itself went well,
        // so a 404 ends as "HTTP status 404" with its body still there.
        if (_response.Succeeded() && result != CURLE_OK) {
            _response.error = _errorText[0] ? _errorText.data() : curl_easy_strerror(result);
        } else if (_response.Succeeded() && _response.status >= kFirstErrorStatus) {
            _response.error = fmt::format("HTTP status {}", _response.status);
        }
        return std::move(_response);
    }

private:
    template <class Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(Handle(), option, value);
    }

    void SetHeaders() {
        for (const auto& [name, value] : _request.headers) {
            std::string line = name;
            // Curl takes "Name:" as an order to leave the header out; "Name;" sends it with an
            // empty value.
            if (value.empty()) {
                line += ';';
            } else {
                line += ": ";
                line += value;
            }
            if (line.find_first_of("\r\n") != line.npos) _response.error = "A request header holds a line break";
            _headerLines.reset(curl_slist_append(_headerLines.release(), line.c_str()));
        }
        Set(CURLOPT_HTTPHEADER, _headerLines.get());
    }

    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* transfer) {
        auto& self = *static_cast<Transfer*>(transfer);
        // Checked before appending, so the body never grows past the limit. The return value makes
        // curl abort the transfer.
        if (self._response.body.size() + count > self._request.sizeLimit) {
            self._response.error = fmt::format("The answer is longer than {} bytes", self._request.sizeLimit);
            return CURL_WRITEFUNC_ERROR;
        }
        self._response.body.append(bytes, count);
        return count;
    }

    Request _request;
    Response _response;
    std::array<char, CURL_ERROR_SIZE> _errorText{};
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> _headerLines{nullptr, curl_slist_free_all};
    // Declared last so that it is destroyed first, while the buffers and header lines it points to
    // still exist.
    std::unique_ptr<CURL, void (*)(CURL*)> _handle{curl_easy_init(), curl_easy_cleanup};
};

/// Moves all running requests along once a frame, without ever waiting.
class Client {
public:
    Subscription Start(Request request, std::function<void(const Response&)> onAnswer) {
        const auto job = _jobs.emplace_back(std::make_shared<Job>(_multi.get(), std::move(request)));
        job->onAnswer = std::move(onAnswer);
        // Cancelling only sets a flag, and the next Advance() drops the job. A handler can
        // therefore let go of its own token while it runs, and a token that outlives its job does
        // nothing.
        return Subscription([weak = std::weak_ptr(job)] {
            if (const auto cancelled = weak.lock()) cancelled->cancelled = true;
        });
    }

private:
    struct Job {
        Job(CURLM* multi, Request request) : multi(multi), transfer(std::move(request)) {
            // A refused request is never given to curl. As it has a result from the start, the
            // next Advance() answers it like a finished one, and the handler does not run inside
            // Start().
            if (transfer.IsRefused() || curl_multi_add_handle(multi, transfer.Handle()) != CURLM_OK) {
                result = CURLE_FAILED_INIT;
            }
        }
        ~Job() { curl_multi_remove_handle(multi, transfer.Handle()); }

        CURLM* multi;
        Transfer transfer;
        std::function<void(const Response&)> onAnswer;
        std::optional<CURLcode> result;
        bool cancelled = false;
    };

    void Advance() {
        _jobs.remove_if([](const auto& job) { return job->cancelled; });
        if (_jobs.empty()) return;
        int count = 0;
        curl_multi_perform(_multi.get(), &count);
        while (const CURLMsg* message = curl_multi_info_read(_multi.get(), &count)) {
            for (const auto& job : _jobs) {
                if (job->transfer.Handle() == message->easy_handle) job->result = message->data.result;
            }
        }

        // Taken out first, because an answer's handler may start and cancel requests.
        std::vector<std::shared_ptr<Job>> finished;
        std::ranges::copy_if(_jobs, std::back_inserter(finished), [](const auto& job) { return !!job->result; });
        _jobs.remove_if([](const auto& job) { return !!job->result; });
        for (const auto& job : finished) {
            // Asked again because a handler earlier in this batch may have cancelled this job.
            if (!job->cancelled) Log::Guard([&] { job->onAnswer(job->transfer.Finish(*job->result)); });
        }
    }

    // Declared before the jobs so that it outlives them: each one takes its handle out of it when
    // destroyed.
    std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> _multi{curl_multi_init(), curl_multi_cleanup};
    std::list<std::shared_ptr<Job>> _jobs;
    Subscription _everyFrame = Runtime::Current().On(Phase::Deliveries, [this] { Advance(); });
};

}  // namespace

// Names that differ only in case count as the same key, since header names ignore it.
bool HeaderOrder::operator()(const std::string& a, const std::string& b) const {
    return ToLower(a) < ToLower(b);
}

Subscription Send(Request request, std::function<void(const Response&)> onAnswer) {
    return PerRun<Client>().Start(std::move(request), std::move(onAnswer));
}

Response SendAndWait(Request request) {
    Transfer transfer(std::move(request));
    // Blocks the calling thread until the answer is in or the request has failed.
    return transfer.Finish(transfer.IsRefused() ? CURLE_FAILED_INIT : curl_easy_perform(transfer.Handle()));
}

bool IsWebAddress(std::string_view url) {
    const std::string lower = ToLower(url);
    return lower.starts_with("http://") || lower.starts_with("https://");
}

}  // namespace Engine::Http
