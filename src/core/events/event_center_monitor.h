#pragma once

#include "core/events/event_center.h"
#include "core/tools/component_builder.h"

namespace Corvane::Event {

/// Shows the bus's live tables to somebody who inspects the scene in a debugger. Add it with `BuildBind`.
class EventCenterMonitor : public Engine::Component, public IBuildBind<> {
public:
    void OnBuildBindSuccess() override {
        const EventCenter& bus = EventCenter::Instance();
        Listeners = &bus.Listeners();
        EventDispatches = &bus.EventDispatches();
        GlobalCommand = &bus.GlobalCommand();
    }

    const EventCenter::ListenerMap* Listeners = nullptr;
    const EventCenter::DispatchMap* EventDispatches = nullptr;
    const EventCenter::CommandMap* GlobalCommand = nullptr;
};

}  // namespace Corvane::Event
