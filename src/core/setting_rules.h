#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/settings.h"
#include "engine/base/json.h"

namespace Quarn::Settings {

enum class Kind { Truth, Whole, Number, Text, Texts };

/// What one setting may hold: its kind, the names of an enumeration (a text), the range of a number. Every entry of
/// content/settings.json has one, and a value from anywhere, the shipped file included, is checked against it before
/// the game reads it, so that a reader deep in the start-up never meets a value that it cannot use.
struct Rule {
    std::string name;
    Kind kind = Kind::Text;
    /// When not empty, the only texts allowed.
    std::vector<std::string> names;
    /// An enumeration that also takes a whole number as a text: "6". A number that no member has is a value without a
    /// name, which its reader must bear (a channel of that number has no SDK bound to it).
    bool numbered = false;
    /// Both ends are allowed.
    double least = 0;
    double most = 0;

    /// The value as the game keeps it, or nothing when the rule refuses it.
    std::optional<Value> Admit(const Engine::Json& value) const;
    /// In words that follow "it may hold".
    std::string Allowed() const;
};

/// Every setting's rule, in the order of the shipped file.
const std::vector<Rule>& Rules();
/// Null for a name that is no setting.
const Rule* FindRule(std::string_view name);

}  // namespace Quarn::Settings
