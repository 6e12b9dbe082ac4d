/*
 * Registers two SDK classes, each under its text name, and wires the manager port to its local
 * implementation.
 */
#include "sdk/wiring.h"

#include "sdk/channels/class_registry.h"
#include "sdk/channels/dovik_sdk.h"
#include "sdk/channels/local_dovik_manager.h"
#include "sdk/channels/lumo_test_sdk.h"

namespace Quarn {

void WireSdk() {
    Lumo::ClassRegistry::AddSdk<Lumo::DovikSdk>("Lumo.DovikSdk");
    Lumo::ClassRegistry::AddSdk<Lumo::LumoTestSdk>("Lumo.LumoTestSdk");
    Lumo::DovikManagerPort.Wire<Lumo::LocalDovikManager>();
}

}  // namespace Quarn
