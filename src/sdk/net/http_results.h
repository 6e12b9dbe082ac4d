/*
 * Plain records carry the outcome of an HTTP exchange from the client to its callbacks, and the
 * answer of the area look-up from JSON into the program.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/net/http.h"

namespace Lumo {

using HttpHeaders = Engine::Http::Headers;

// `Exchange` fills this by position with body, headers and status, so the order of the members
// must stay.
struct HttpGetSuccessResult {
    /// The body.
    std::string Data;
    HttpHeaders Header;
    std::int64_t StatusCode = 0;
};

struct HttpPostSuccessResult {
    /// The body.
    std::string Data;
    HttpHeaders Header;
    // The same status as `StatusCode` above, under another name.
    std::int64_t StateCode = 0;
};

/// Where a public address lies.
struct AreaData {
    static void Fields(auto& self, auto visit) {
        visit("country", self.country);
        visit("short_name", self.short_name);
        visit("province", self.province);
        visit("city", self.city);
        visit("area", self.area);
        visit("isp", self.isp);
        visit("net", self.net);
        visit("ip", self.ip);
        visit("code", self.code);
        visit("desc", self.desc);
    }

    std::string country;
    std::string short_name;
    std::string province;
    std::string city;
    std::string area;
    std::string isp;
    std::optional<std::string> net;
    std::string ip;
    std::int64_t code = 0;
    std::string desc;
};

}  // namespace Lumo
