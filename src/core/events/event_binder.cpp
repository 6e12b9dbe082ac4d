/*
 * Binds two event ids to commands, one that does nothing and one that hands the data on to a port.
 */
#include "core/events/event_binder.h"

#include "core/events/event_center.h"
#include "core/ports.h"

namespace Corvane::Event {
namespace {

class SimpleCommand final : public ICommand {
    void Execute(const std::any&) override {}
};

class PopUpPackRelay final : public ICommand {
    // The port is looked up on each notice, so it may be wired after the binding.
    void Execute(const std::any& data) override { Quarn::PopUpPackCommandPort->Execute(data); }
};

}  // namespace

void EventBinder::BindGlobalCommand() {
    EventCenter::BindGlobalCommand<SimpleCommand>(EventID::SimpleCmd);
    EventCenter::BindGlobalCommand<PopUpPackRelay>(EventID::PopUpPackWindowBackMenu);
}

}  // namespace Corvane::Event
