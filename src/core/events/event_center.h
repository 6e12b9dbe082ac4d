#pragma once

#include <functional>
#include <map>
#include <memory>

#include "core/events/event_listener.h"
#include "core/events/global_command.h"
#include "engine/reactive/subscription.h"

namespace Corvane::Event {

/// The event bus, for notices between screens that do not know each other:
///
///     Keep(EventCenter::Instance().Listen<RepairMessage>([this](const RepairMessage& message) { ... }));
///     EventCenter::Instance().Notice(RepairMessage{.Cancel = true});
///
/// A notice runs the id's global command, then its listeners in the order of their slots, all inside the call. The
/// slots are walked live, and a new listener takes the slot that was freed last.
class EventCenter {
public:
    using ListenerMap = std::map<std::uint32_t, IEventListener*>;
    /// A free slot is null.
    using DispatchMap = std::map<EventID, std::vector<IEventDispatch*>>;
    using CommandMap = std::map<EventID, std::unique_ptr<ICommand>>;

    /// Made on first use, under a lock.
    static EventCenter& Instance();
    void Init() {}
    void Build() {}

    /// An event without data.
    void Notice(EventID eventId) { Deliver(eventId, {}); }
    template <EventMessage Message>
    void Notice(Message message) {
        Deliver(Message::kEventId, std::move(message));
    }

    Engine::Subscription Listen(EventID eventId, std::function<void()> callback);
    template <EventMessage Message>
    Engine::Subscription Listen(std::function<void(const Message&)> callback) {
        return ListenToData(Message::kEventId, [callback = std::move(callback)](const std::any& data) {
            callback(std::any_cast<const Message&>(data));
        });
    }

    /// False when it is registered already.
    bool RegisterListener(IEventListener& listener);
    /// False when it is not registered.
    bool UnRegisterListener(IEventListener& listener);
    void AddDispatch(DispatchState& state, IEventDispatch& dispatch);
    void RemoveDispatch(const DispatchState& state);

    /// The first command bound to an id stays.
    template <std::derived_from<ICommand> T>
    static void BindGlobalCommand(EventID eventId) {
        auto& command = Instance()._globalCommands[eventId];
        if (!command) command = std::make_unique<T>();
    }

    const ListenerMap& Listeners() const { return _listeners; }
    const DispatchMap& EventDispatches() const { return _eventDispatches; }
    const CommandMap& GlobalCommand() const { return _globalCommands; }
    /// Expires when the run ends.
    std::weak_ptr<void> Lifetime() const { return _lifetime; }

private:
    void Deliver(EventID eventId, const std::any& data);
    static Engine::Subscription ListenToData(EventID eventId, std::function<void(const std::any&)> callback);

    ListenerMap _listeners;
    DispatchMap _eventDispatches;
    std::map<EventID, std::vector<int>> _freeSlots;
    CommandMap _globalCommands;
    /// Made when the global commands are bound.
    std::shared_ptr<void> _lifetime;
};

}  // namespace Corvane::Event
