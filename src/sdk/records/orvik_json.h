#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/json.h"
#include "engine/base/ordered_map.h"

/// Records to and from JSON. A record lists its members in a static `Fields`:
///
///     static void Fields(auto& self, auto visit) { visit("url", self.url); }
///
/// Members may be numbers, texts, records, optionals, shared pointers, lists, maps from texts, and plain JSON.
namespace Lumo::OrvikJson {
namespace Detail {

struct IgnoreMember {
    void operator()(const char*, const auto&) const {}
};

template <class T>
concept Record = requires(T value, IgnoreMember visit) { T::Fields(value, visit); };
template <class T>
concept Optional = requires(T value) {
    value.reset();
    *value;
};
template <class T>
concept Map = requires { typename T::mapped_type; };
template <class T>
concept List = std::is_same_v<T, std::vector<typename T::value_type>>;

/// The double that is written as the float would be: 0.1 and not 0.10000000149.
double Widen(float number);
std::string Dump(const Engine::Json& json);
Engine::Json Parse(std::string_view text);
void Require(bool holds, const char* expected);

}  // namespace Detail

template <class T>
Engine::Json Write(const T& value) {
    if constexpr (std::is_same_v<T, float>) {
        return Detail::Widen(value);
    } else if constexpr (Detail::Record<T>) {
        Engine::Json object = Engine::Json::object();
        T::Fields(value, [&](const char* name, const auto& member) { object[name] = Write(member); });
        return object;
    } else if constexpr (Detail::Optional<T>) {
        return value ? Write(*value) : Engine::Json();
    } else if constexpr (Detail::Map<T>) {
        Engine::Json object = Engine::Json::object();
        for (const auto& [key, member] : value) object[key] = Write(member);
        return object;
    } else if constexpr (Detail::List<T>) {
        Engine::Json array = Engine::Json::array();
        for (const auto& element : value) array.push_back(Write(element));
        return array;
    } else if constexpr (std::is_constructible_v<Engine::Json, T>) {
        return Engine::Json(value);
    } else {
        return value.ToJson();
    }
}

/// What is absent or null keeps the value it has. A value of the wrong kind throws.
template <class T>
void Read(const Engine::Json& json, T& value) {
    if (json.is_null()) return;
    if constexpr (std::is_same_v<T, Engine::Json>) {
        value = json;
    } else if constexpr (Detail::Record<T>) {
        Detail::Require(json.is_object(), "an object");
        T::Fields(value, [&](const char* name, auto& member) {
            if (const auto found = json.find(name); found != json.end()) Read(*found, member);
        });
    } else if constexpr (requires { typename T::element_type; }) {
        value = std::make_shared<typename T::element_type>();
        Read(json, *value);
    } else if constexpr (Detail::Optional<T>) {
        Read(json, value.emplace());
    } else if constexpr (Detail::Map<T>) {
        Detail::Require(json.is_object(), "an object");
        for (const auto& [key, member] : json.items()) Read(member, value[key]);
    } else if constexpr (Detail::List<T>) {
        Detail::Require(json.is_array(), "a list");
        for (const Engine::Json& element : json) Read(element, value.emplace_back());
    } else {
        json.get_to(value);
    }
}

/// Compact.
template <class T>
std::string ToJson(const T& value) {
    return Detail::Dump(Write(value));
}

/// Throws for a text that cannot be read as a `T`.
template <class T>
T FromJson(std::string_view text) {
    T value{};
    Read(Detail::Parse(text), value);
    return value;
}

}  // namespace Lumo::OrvikJson

namespace Lumo {

/// A JSON object of any shape.
struct OrvikJsonObject : Engine::OrderedMap<std::string, Engine::Json> {
    static OrvikJsonObject FromJson(std::string_view text);
    std::string ToJson() const;
};

}  // namespace Lumo
