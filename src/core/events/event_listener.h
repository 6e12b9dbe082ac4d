#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/events/event_id.h"

namespace Corvane::Event {

/// A receiver of several events.
class IHandleEvent {
public:
    virtual ~IHandleEvent() = default;
    /// Each id at most once.
    virtual std::vector<EventID> EventList() const = 0;
    /// `std::any_cast<Message>(&data)` gives the message, or null for an event of another kind.
    virtual void HandleEvent(EventID eventId, const std::any& data) = 0;
};

/// One listener's hold on one event id.
struct DispatchState {
    EventID EventId;
    /// The listener's slot among those of the id; -1 until it is registered.
    int OccupyIndex = -1;
    bool IsEnable = true;
};

class IEventDispatch {
public:
    virtual ~IEventDispatch() = default;
    virtual void Dispatch(EventID eventId, const std::any& data) = 0;
};

/// What the bus knows of a listener.
class IEventListener : public IEventDispatch {
public:
    virtual std::uint32_t ListenerId() const = 0;
    virtual bool IsRegister() const = 0;
    virtual void SetIsRegister(bool isRegister) = 0;
    virtual std::vector<DispatchState*> DispatchStateList() = 0;
    virtual void EnableEventHandle(EventID eventId) = 0;
    virtual void DisableEventHandle(EventID eventId) = 0;
    virtual void EnableAll() = 0;
    virtual void DisableAll() = 0;
    virtual void Dispose() = 0;
};

/// Connects a receiver to the bus until it is disposed or destroyed. The receiver owns it; a component keeps it in a
/// `Transient<std::optional<EventListener>>` and disposes it in `OnDestroy`. A disabled id keeps its place in the
/// order.
class EventListener final : public IEventListener {
public:
    /// Throws when the handler lists an id twice.
    EventListener(IHandleEvent& handler, bool registerNow);
    EventListener(const EventListener&) = delete;
    EventListener& operator=(const EventListener&) = delete;
    ~EventListener() override { UnRegister(); }

    static std::uint32_t CreateNewId();

    void Register();
    void UnRegister();

    std::uint32_t ListenerId() const override { return _listenerId; }
    bool IsRegister() const override { return _isRegister; }
    void SetIsRegister(bool isRegister) override { _isRegister = isRegister; }
    std::vector<DispatchState*> DispatchStateList() override;
    void EnableEventHandle(EventID eventId) override;
    void DisableEventHandle(EventID eventId) override;
    void EnableAll() override;
    void DisableAll() override;
    void Dispose() override;
    void Dispatch(EventID eventId, const std::any& data) override;

private:
    DispatchState* FindState(EventID eventId);

    std::uint32_t _listenerId = CreateNewId();
    bool _isRegister = false;
    IHandleEvent* _handler;
    std::vector<DispatchState> _states;
    /// Expires with the run's bus, which a listener may outlive.
    std::weak_ptr<void> _bus;
};

}  // namespace Corvane::Event
