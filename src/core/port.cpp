/*
 * Keeps a list that each port joins when constructed and leaves when destroyed, so one call can
 * name the ports a run has left unwired.
 */
#include "core/port.h"

#include <stdexcept>

#include "engine/base/strings.h"

namespace Quarn {
namespace {

// Filled before `main`, and the same for every run.
std::vector<const PortBase*>& DeclaredPorts() {
    // Made on first use, so ports in different source files can join in whatever order they are
    // initialised.
    static std::vector<const PortBase*> ports;
    return ports;
}

}  // namespace

PortBase::PortBase(const char* name) : _name(name) {
    DeclaredPorts().push_back(this);
}

PortBase::~PortBase() {
    std::erase(DeclaredPorts(), this);
}

void PortBase::ThrowUnwired() const {
    throw std::logic_error(std::string("The port ") + _name + " is not wired");
}

std::vector<std::string> UnwiredPorts() {
    std::vector<std::string> names;
    for (const PortBase* port : DeclaredPorts()) {
        if (!port->IsWired()) names.emplace_back(port->Name());
    }
    return names;
}

void RequireAllPortsWired() {
    const std::vector<std::string> names = UnwiredPorts();
    if (!names.empty()) throw std::logic_error("These ports are not wired: " + Engine::Join(names, ", "));
}

}  // namespace Quarn
