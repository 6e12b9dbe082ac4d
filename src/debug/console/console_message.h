#pragma once

#include <string>

#include "engine/base/enum_names.h"

namespace Corvane {

/// What a line of the console is, which gives its colour.
NAMED_ENUM(ConsoleMessageType, Input = 0, Normal = 1, Special = 2, Error = 3);

/// One line of the console, as it is shown: a password typed before the login is already masked here.
struct ConsoleMessage {
    std::string Content;
    ConsoleMessageType Type = ConsoleMessageType::Normal;

    bool operator==(const ConsoleMessage&) const = default;
};

}  // namespace Corvane
