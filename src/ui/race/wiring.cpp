#include "ui/race/wiring.h"

#include "ui/race/garage/garage_ports.h"
#include "ui/race/garage/rover_constructor_screen.h"
#include "ui/windows/ui_manager.h"

namespace Quarn {

using namespace UI;

void WireRaceUi() {
    WireGaragePorts();
}

void AddRaceUiWindows(UIManager& manager) {
    manager.AddScreen<RoverConstructorScreen>(UiScreens::Constructor);
}

}  // namespace Quarn
