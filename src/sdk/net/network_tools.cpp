/*
 * Looks up the time, the public address and the area with asynchronous GET requests, and hands the
 * result to a callback. `_isSeaApp` picks the route: outside the sea app one info request gives
 * both time and address, and in it the time comes from the Date headers of a list of sites, while
 * address and area are fixed values. Requests go through `_httpGet`, and the address that
 * `AskInfo` stores in `_ip` is shared by later look-ups.
 */
#include "sdk/net/network_tools.h"

#include <array>

#include <arpa/inet.h>

#include "core/settings.h"
#include "core/time/http_date.h"
#include "engine/base/codec.h"
#include "engine/base/strings.h"
#include "sdk/records/orvik_json.h"

namespace Lumo {

using namespace Engine;
namespace Settings = Quarn::Settings;

namespace {

constexpr int kTimeOut = 60;
constexpr const char* kSeaIp = "127.0.0.1";

struct Info {
    std::string ip;
    std::int64_t seconds = 0;
};

/// A whole address of either version of the protocol, and nothing else: it goes into the next query.
bool IsAddress(const std::string& text) {
    std::array<unsigned char, sizeof(in6_addr)> address{};
    return inet_pton(AF_INET, text.c_str(), address.data()) == 1 ||
           inet_pton(AF_INET6, text.c_str(), address.data()) == 1;
}

/// Reads "203.0.113.7|1749556800.25".
std::optional<Info> ParseInfo(std::string_view body) {
    constexpr double kYear10000 = 253402300800;
    const std::vector<std::string> pieces = Split(Trim(body), '|');
    if (pieces.size() != 2 || !IsAddress(pieces[0])) return std::nullopt;
    // Text that is no number becomes -1 and fails the range test, which is negated so that NaN
    // fails too. The test also keeps the cast in range; 1749556800.25 is cut to 1749556800.
    const double seconds = ParseDouble(pieces[1]).value_or(-1);
    if (!(seconds >= 0 && seconds < kYear10000)) return std::nullopt;
    return Info{pieces[0], static_cast<std::int64_t>(seconds)};
}

}  // namespace

OrvikHttpClient& NetworkTools::Client() {
    if (!_client) _client = OrvikHttpClient::CreateInstance();
    return *_client;
}

void NetworkTools::Get(const std::string& url, const ActionOf<HttpGetSuccessResult>& success,
                       const FailAction& fail) const {
    _httpGet(url, success, fail, {}, kTimeOut);
}

void NetworkTools::GetNTP(const ActionOf<std::int64_t>& success, const FailAction& fail) {
    _isSeaApp() ? AskSites(Settings::TextList("sdk.timeSites"), success, fail, "") : AskInfo(success, fail);
}

void NetworkTools::AskInfo(const ActionOf<std::int64_t>& success, const FailAction& fail) {
    const auto read = [this, success, fail](const HttpGetSuccessResult& answer) {
        const std::optional<Info> info = ParseInfo(answer.Data);
        if (!info) return Call(fail, "The info endpoint's answer is malformed");
        // Stored before `success` runs, because the callback from `GetIp` reads `*_ip`.
        _ip = info->ip;
        Call(success, info->seconds);
    };
    Get(Settings::Text("sdk.infoUrl"), read, fail);
}

void NetworkTools::AskSites(std::vector<std::string> sites, const ActionOf<std::int64_t>& success,
                            const FailAction& fail, const std::string& lastError) {
    if (sites.empty()) return Call(fail, lastError);
    const std::string site = sites.front();
    sites.erase(sites.begin());
    // The list shrinks by one at each failure: with sites A and B, a bad answer from A asks B, and
    // a bad answer from B leaves the list empty and reports B's error.
    const FailAction next = [this, sites, success, fail](const std::string& error) {
        AskSites(sites, success, fail, error);
    };
    const auto read = [success, next](const HttpGetSuccessResult& answer) {
        const auto header = answer.Header.find("Date");
        if (header == answer.Header.end()) return next("header no  key:Date");
        const auto date = Quarn::ParseHttpDate(header->second);
        if (!date) return next("The Date header is malformed");
        Call(success, std::chrono::floor<std::chrono::seconds>(date->time_since_epoch()).count());
    };
    Get(site, read, next);
}

void NetworkTools::GetIp(const ActionOf<std::string>& success, const FailAction& fail) {
    // A known address wins even in the sea app. Here and on the next line the callback runs before
    // `GetIp` returns.
    if (_ip) return Call(success, *_ip);
    if (_isSeaApp()) return Call(success, kSeaIp);
    AskInfo([this, success](std::int64_t) { Call(success, *_ip); }, fail);
}

void NetworkTools::GetArea(const ActionOf<AreaData>& success, const FailAction& fail) {
    if (_isSeaApp()) return Call(success, AreaData{.country = "海外", .ip = kSeaIp, .code = 200, .desc = "success"});
    const auto read = [success, fail](const HttpGetSuccessResult& answer) {
        AreaData area;
        try {
            area = OrvikJson::FromJson<AreaData>(answer.Data);
        } catch (const std::exception& error) {
            return Call(fail, error.what());
        }
        // Outside the `try`, so an exception thrown by the callback is not taken for a malformed
        // answer.
        Call(success, area);
    };
    const auto locate = [this, read, fail](const std::string& ip) {
        // An IPv6 address holds colons, so it is encoded: "::1" becomes "%3A%3A1".
        Get(Settings::Text("sdk.areaUrl") + "/json?ip=" + Codec::PercentEncode(ip), read, fail);
    };
    _getIp(locate, fail);
}

}  // namespace Lumo
