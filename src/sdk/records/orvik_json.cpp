#include "sdk/records/orvik_json.h"

#include <stdexcept>

#include <fmt/core.h>

#include "engine/base/strings.h"

namespace Lumo {

using namespace Engine;

namespace OrvikJson::Detail {

double Widen(float number) {
    return ParseDouble(fmt::format("{}", number)).value_or(number);
}

std::string Dump(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json Parse(std::string_view text) {
    // These texts come from the network, and copying a value recurses as deep as it is nested.
    constexpr int kMaxDepth = 64;
    return Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
        Require(depth <= kMaxDepth, "less nesting");
        return true;
    });
}

void Require(bool holds, const char* expected) {
    if (!holds) throw std::runtime_error(fmt::format("JSON: expected {}", expected));
}

}  // namespace OrvikJson::Detail

OrvikJsonObject OrvikJsonObject::FromJson(std::string_view text) {
    return OrvikJson::FromJson<OrvikJsonObject>(text);
}

std::string OrvikJsonObject::ToJson() const {
    return OrvikJson::ToJson(*this);
}

}  // namespace Lumo
