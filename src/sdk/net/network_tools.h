#pragma once

#include <vector>

#include "sdk/net/orvik_http_client.h"

namespace Lumo {

/// The HTTP client of the facade or of a channel SDK, and the look-ups of time, address and area that both offer. The
/// addresses are the section "sdk" of the settings; where one is empty, the look-up fails without a request.
class NetworkTools {
public:
    /// The look-ups go through the owner's own operations, which a channel may have replaced.
    template <class Owner>
    explicit NetworkTools(Owner& owner)
        : _httpGet(std::bind_front(&Owner::HttpGet, &owner)),
          _getIp(std::bind_front(&Owner::GetIp, &owner)),
          _isSeaApp(std::bind_front(&Owner::IsSeaApp, &owner)) {}
    NetworkTools(const NetworkTools&) = delete;
    NetworkTools& operator=(const NetworkTools&) = delete;

    /// Made on first use.
    OrvikHttpClient& Client();

    void GetNTP(const ActionOf<std::int64_t>& success, const FailAction& fail);
    /// The first address that is learned is kept.
    void GetIp(const ActionOf<std::string>& success, const FailAction& fail);
    void GetArea(const ActionOf<AreaData>& success, const FailAction& fail);

private:
    void Get(const std::string& url, const ActionOf<HttpGetSuccessResult>& success, const FailAction& fail) const;
    /// Asks the publisher for the time, and learns the public address on the way.
    void AskInfo(const ActionOf<std::int64_t>& success, const FailAction& fail);
    /// Asks one after another until one tells its date.
    void AskSites(std::vector<std::string> sites, const ActionOf<std::int64_t>& success, const FailAction& fail,
                  const std::string& lastError);

    std::function<void(const std::string&, const ActionOf<HttpGetSuccessResult>&, const FailAction&, const HttpHeaders&,
                       int)>
        _httpGet;
    std::function<void(const ActionOf<std::string>&, const FailAction&)> _getIp;
    std::function<bool()> _isSeaApp;
    Engine::Ref<OrvikHttpClient> _client;
    std::optional<std::string> _ip;
};

}  // namespace Lumo
