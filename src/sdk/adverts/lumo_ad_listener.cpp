#include "sdk/adverts/lumo_ad_listener.h"

#include "sdk/lumo_sdk.h"

namespace Lumo {

// Writes the outcome of an advert to the log, then raises its event.
void ADResultHandler::Report(const char* what, Engine::Event<>& event) const {
    LumoSdk::Log(_name + what);
    event.Raise();
}

}  // namespace Lumo
