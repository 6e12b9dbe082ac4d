#pragma once

#include <any>

namespace Corvane::Event {

/// A global command: bound to an event id, it runs before the listeners on every notice of that id.
class ICommand {
public:
    virtual ~ICommand() = default;
    virtual void Execute(const std::any& data) = 0;
};

}  // namespace Corvane::Event
