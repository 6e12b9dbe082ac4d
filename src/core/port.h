#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime.h"

namespace Quarn {

/// What all ports share: a name, and a place on the list of declared ports.
class PortBase {
public:
    PortBase(const PortBase&) = delete;
    PortBase& operator=(const PortBase&) = delete;

    const char* Name() const { return _name; }
    virtual bool IsWired() const = 0;

protected:
    explicit PortBase(const char* name);
    ~PortBase();
    [[noreturn]] void ThrowUnwired() const;

private:
    const char* _name;
};

/// How a library calls one that stands above it. The lower one declares an interface and one port for it in its
/// ports.h, the higher one implements it, and app/ or a test wires the two anew for each run:
///
///     inline const Port<IGhostRecorder> GhostRecorderPort{"GhostRecorder"};
///     GhostRecorderPort.Wire<ReplayRecorder>();
///     GhostRecorderPort->StopRecording(true);
template <class Interface>
class Port final : public PortBase {
public:
    explicit Port(const char* name) : PortBase(name) {}

    void Wire(std::shared_ptr<Interface> implementation) const { Wired() = std::move(implementation); }
    /// Makes the implementation too. It lives until the run ends or the port is wired again.
    template <std::derived_from<Interface> Implementation, class... Arguments>
    Implementation& Wire(Arguments&&... arguments) const {
        const auto implementation = std::make_shared<Implementation>(std::forward<Arguments>(arguments)...);
        Wire(implementation);
        return *implementation;
    }
    bool IsWired() const override { return Wired() != nullptr; }

    /// Throws `std::logic_error` when the port is not wired.
    Interface* operator->() const {
        if (!IsWired()) ThrowUnwired();
        return Wired().get();
    }

private:
    struct Slot {
        std::shared_ptr<Interface> implementation;
    };

    static std::shared_ptr<Interface>& Wired() { return Engine::PerRun<Slot>().implementation; }
};

/// The names of the ports that the program declares and this run has not wired.
std::vector<std::string> UnwiredPorts();
/// Throws `std::logic_error` with those names, if there are any.
void RequireAllPortsWired();

}  // namespace Quarn
